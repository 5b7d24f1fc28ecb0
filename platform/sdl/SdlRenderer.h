// SdlRenderer: draws a frame into an SdlWindow: the scene, then the UI canvases on top; reads the
// result back and writes the screenshots the game asks for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/DrawList.h"

struct SDL_Renderer;

struct SDL_Texture;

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
    // The bars show the game's own background beside it: the frame (the scene and the canvases,
    // not the overlays) mirrored across the game area's edges and blurred soft, fading away from
    // the edge into each row's (or column's) mean colour near that edge, and dimmed by barShade (barColor's
    // alpha-blended veil), instead of barColor alone.
    bool barArt = true;
    float barShade = 0.45f;
    // Drawn over the canvases each frame (simulated ads, haptic flashes), in game-area pixels.
    std::function<std::vector<DrawList>(const Letterbox& area)> overlay;

    explicit SdlRenderer(SdlWindow& window);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // One frame of the running engine: tells Input the game area's size, clears, draws the scene, the
    // canvases and the overlay into that area, presents, then writes the screenshots asked for during
    // the frame (of the whole window, bars included).
    void DrawFrame();
    // The same, only when the frame would not look like the one on screen: the scene's triangles,
    // the canvases, the overlay, the window's size and colours are compared with what was drawn
    // last (a render texture on a canvas or a camera drawing off screen always counts as a
    // change). True when it drew. A window sitting on a still screen so draws nothing.
    bool DrawFrameIfChanged();
    // The next DrawFrameIfChanged draws in any case (the window was uncovered or its contents lost).
    void Invalidate() { invalid_ = true; }
    // The canvases' draw list alone, over whatever is drawn already, in game-area pixels.
    void DrawUI(const DrawList& list);
    // The game area of the frame being drawn (or last drawn).
    const Letterbox& gameArea() const { return area_; }
    // Routes ScreenCapture requests of the running engine to this renderer (PNG files).
    void InstallScreenCapture();
    // Replaces the scene's cameras; a frame with a step of its own always counts as changed.
    void SetSceneStep(SceneStep step);

    SdlWindow& window() { return window_; }
    // Lays texts out as they are drawn (for checks of what a screen shows).
    SdlTextRenderer& text() { return *text_; }

private:
    // What a frame shows, as far as the comparison goes.
    struct Shown {
        Letterbox area;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Color clear;
        Color bar;
        DrawList ui;
        std::vector<DrawList> overlays;
        std::vector<Color> tints;  // of the sprites, item by item over ui and overlays
    };
    // Builds the frame into next_; true when it differs from shown_.
    bool Prepare();
    // Draws and presents next_, which becomes shown_.
    void Render();
    // Clears the window (the bars) and, unless something opaque covers it all, the game area.
    void Clear(bool areaShows);
    // The scene's cameras, or the picture of them kept from an earlier frame when their triangles
    // have not changed since: a popup over a paused run copies the run instead of rasterising
    // its ten thousand triangles again each frame.
    void DrawScene();
    void DropKeptScene();
    void DrawMesh(const DrawItem& item, int targetHeight);
    void SetClip(const DrawItem& item, int targetHeight);
    // The pixels (SDL rows, in the game area) an item surely covers with opaque pixels, if any.
    struct Cover {
        int x0, y0, x1, y1;
    };
    std::optional<Cover> OpaqueCover(const DrawItem& item, int targetHeight);
    // Marks, over the frame's canvases and overlays in draw order, the items a later opaque one
    // covers entirely, and whether one covers the scene.
    void FindHidden();
    // The list's items numbered from first in the frame's draw order.
    void DrawUI(const DrawList& list, size_t first);
    void WritePendingScreenshots();
    // The game's frame mirrored, blurred and veiled over the bars (barArt).
    void DrawBarArt();

    SdlWindow& window_;
    Letterbox area_;
    std::unique_ptr<SdlSpriteTextures> sprites_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<SdlSceneRenderer> scene_;
    SceneStep sceneStep_;
    bool ownSceneStep_ = true;  // the scene's cameras, which Prepare collects
    bool sceneChanged_ = true;  // since the frame on screen, as Prepare found
    SDL_Texture* keptScene_ = nullptr;  // the clear and the scene, of the game area's size
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool sceneKept_ = false;
    Shown shown_;
    Shown next_;
    bool invalid_ = true;
    std::vector<bool> hidden_;
    bool sceneHidden_ = false;
    std::vector<std::string> pendingShots_;
    bool captureInstalled_ = false;
    // The bars' small blurred pictures (before or after the game area), drawn scaled up smoothly.
    struct BarTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    BarTexture barTextures_[2];
    std::vector<uint8_t> barPixels_;  // the game area read back
    std::vector<float> barCells_;     // the same in cells, averaged and blurred (RGB)
    std::vector<float> barLines_;     // each line of cells, averaged near one bar's edge (RGB)
    std::vector<uint8_t> barSmall_;   // one bar's cells, RGBA
};

}  // namespace platform
