// SdlRenderer: draws a frame into an SdlWindow: the scene, then the UI canvases on top; reads the
// result back and writes the screenshots the game asks for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/DrawList.h"

struct SDL_Renderer;

namespace platform {

class SdlSceneRenderer;
class SdlSpriteTextures;
class SdlTextRenderer;
class SdlWindow;

class SdlRenderer {
public:
    // Draws the 3D world into the renderer's target of width x height pixels, after the clear and
    // before the canvases; by default the scene's cameras (SdlSceneRenderer).
    using SceneStep = std::function<void(SDL_Renderer* renderer, int width, int height)>;

    Color clearColor = Color::Black();
    // The bars beside (or above and below) the game area when the window is not of the game's shape.
    Color barColor = Color{0.04f, 0.04f, 0.06f, 1};
    // Drawn over the canvases each frame (simulated ads, haptic flashes); usually calls DrawUI.
    std::function<void(SdlRenderer&)> overlay;

    explicit SdlRenderer(SdlWindow& window);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // One frame of the running engine: tells Input the game area's size, clears, draws the scene, the
    // canvases and the overlay into that area, presents, then writes the screenshots asked for during
    // the frame (of the whole window, bars included).
    void DrawFrame();
    // The canvases' draw list alone, over whatever is drawn already, in game-area pixels.
    void DrawUI(const DrawList& list);
    // The game area of the frame being drawn (or last drawn).
    const Letterbox& gameArea() const { return area_; }
    // Routes ScreenCapture requests of the running engine to this renderer (PNG files).
    void InstallScreenCapture();
    void SetSceneStep(SceneStep step) { sceneStep_ = std::move(step); }

    SdlWindow& window() { return window_; }
    // Lays texts out as they are drawn (for checks of what a screen shows).
    SdlTextRenderer& text() { return *text_; }

private:
    void Clear();
    void DrawScene();
    void DrawMesh(const DrawItem& item, int targetHeight);
    void SetClip(const DrawItem& item, int targetHeight);
    void WritePendingScreenshots();

    SdlWindow& window_;
    Letterbox area_;
    std::unique_ptr<SdlSpriteTextures> sprites_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<SdlSceneRenderer> scene_;
    SceneStep sceneStep_;
    std::vector<std::string> pendingShots_;
    bool captureInstalled_ = false;
};

}  // namespace platform
