// SdlWindow: the surface frames are drawn on: a resizable desktop window, or headless an RGBA image
// in memory drawn by SDL's software renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

struct SdlWindowOptions {
    int width = 540;
    int height = 960;
    // No display: the dummy video driver and a software renderer on an in-memory surface.
    bool headless = true;
    std::string title = "fingertip";
    // The games are laid out for a portrait screen of this shape: a window of any other shape shows
    // that area centred with bars beside or above it. 0 uses the whole window.
    int aspectWidth = 9;
    int aspectHeight = 16;
    // width and height are the drawable's pixels, whatever the display's density: a browser canvas
    // whose drawing size the page picks (Resize sets it) while the page's style sets its size on
    // screen.
    bool sizeInPixels = false;
};

class SdlWindow {
public:
    // Opens the window (or the headless surface); check ok() and error().
    explicit SdlWindow(SdlWindowOptions options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    bool headless() const { return options_.headless; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The pixel format (an SDL_PixelFormatEnum) of what the renderer draws into: the headless
    // surface's, or the window's.
    uint32_t pixelFormat() const;
    SDL_Window* window() const { return window_; }

    // The drawable size in pixels (follows the window when the player resizes it).
    int pixelWidth() const;
    int pixelHeight() const;
    // Where the game is drawn in the drawable pixels, and what its screen size is.
    Letterbox gameArea() const;

    // A desktop window or a browser canvas takes this size in window units (the drawable follows at
    // the display's pixel density, or is this size with sizeInPixels); no effect headless.
    void Resize(int width, int height);
    // Shows what was drawn (a no-op headless: the surface is the result).
    void Present();
    // The drawn pixels, RGBA8, row-major, top row first; empty on failure.
    std::vector<uint8_t> ReadPixels() const;
    // Writes the drawn pixels as a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path) const;

    // True when the environment offers no display to open a window on.
    static bool NoDisplay();

private:
    SdlWindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    bool videoUp_ = false;
};

}  // namespace platform
