/*
 * Sets up SDL video and a renderer over one of two targets: an in-memory surface when headless, or
 * a desktop window. The constructor reports failure through error_ and a null renderer_ instead of
 * throwing, and the other methods test the pointers they need. Sizes are asked of the renderer
 * each time, so the game area follows a resized window. Screenshots go from the renderer into an
 * RGBA buffer, which SavePng wraps in a surface and writes out.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/sdl/SdlPngSprites.h"

namespace platform {

bool SdlWindow::NoDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as absent, so either of the two must hold some text
    // for a display to be assumed.
    return (!x || !*x) && (!wl || !*wl);
}

SdlWindow::SdlWindow(SdlWindowOptions options) : options_(std::move(options)) {
    if (options_.width < 1 || options_.height < 1) {
        Debug::LogWarning("SdlWindow: size " + std::to_string(options_.width) + " x " + std::to_string(options_.height) +
                          " is not drawable; using 540 x 960");
        options_.width = 540;
        options_.height = 960;
    }
    // Any other driver may want a display or EGL that a build machine does not have.
    if (options_.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        Debug::LogError(error_);
        return;
    }
    // Set only after a successful start, so that the destructor's SDL_QuitSubSystem matches an
    // SDL_InitSubSystem that took effect.
    videoUp_ = true;
    if (options_.headless) {
        // The pixel format of a desktop window's surface: SDL's software renderer has fast blended
        // fills and copies into it, where an RGBA target takes its generic per-pixel path (two to
        // three times the cost of every dimmer and translucent panel).
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGB888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        // With sizeInPixels the high-density flag is left off, so the requested size is not
        // multiplied by the display's density.
        const Uint32 flags = options_.sizeInPixels ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                   options_.height, flags);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            // Falls back to software rendering where no accelerated driver can be had.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    // Also reached when the surface or the window could not be made, since renderer_ is then still
    // null.
    if (!renderer_) {
        error_ = std::string("SDL renderer: ") + SDL_GetError();
        Debug::LogError(error_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer goes first because it draws into the surface or window, and video shuts down last.
// The null checks let a constructor that stopped halfway be cleaned up as well.
SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Before there is a renderer this is the requested size, corrected by the constructor if it was
// below 1.
int SdlWindow::pixelWidth() const {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Letterbox SdlWindow::gameArea() const {
    return Letterbox::Fit(pixelWidth(), pixelHeight(), options_.aspectWidth, options_.aspectHeight);
}

void SdlWindow::Resize(int width, int height) {
    if (window_ && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

uint32_t SdlWindow::pixelFormat() const {
    if (surface_) return surface_->format->format;
    const Uint32 format = window_ ? SDL_GetWindowPixelFormat(window_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

void SdlWindow::Present() {
    if (renderer_ && !options_.headless) SDL_RenderPresent(renderer_);
}

// Leaves the renderer's viewport covering the whole target, so code that draws into a smaller area
// must set its viewport again afterwards. In a window, read before Present: SDL does not keep the
// back buffer's contents defined after it.
std::vector<uint8_t> SdlWindow::ReadPixels() const {
    std::vector<uint8_t> out;
    if (!renderer_) return out;
    // The whole window, bars included, whatever viewport a frame left set.
    SDL_RenderSetViewport(renderer_, nullptr);
    int w = pixelWidth(), h = pixelHeight();
    // Four bytes a pixel, widened before multiplying: 540 x 960 takes 2073600 bytes.
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0) {
        Debug::LogError(std::string("SdlWindow: reading pixels failed: ") + SDL_GetError());
        out.clear();
    }
    return out;
}

bool SdlWindow::SavePng(const std::string& path) const {
    std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    int w = pixelWidth(), h = pixelHeight();
    // The surface borrows the vector's memory without copying it, so pixels must outlive s.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Debug::LogError(std::string("SdlWindow: no surface for the screenshot: ") + SDL_GetError());
        return false;
    }
    std::string error;
    // The qualified name is needed because the member SavePng hides the free function here.
    const bool saved = platform::SavePng(s, path, error);
    if (!saved) Debug::LogError("SdlWindow: the screenshot is not written: " + error);
    SDL_FreeSurface(s);
    return saved;
}

}  // namespace platform
