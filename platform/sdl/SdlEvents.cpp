#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

std::string EngineKeyName(int sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

Vector2 SdlEvents::ToPixels(int windowX, int windowY) const {
    // Window coordinates run down from the top in window units; the engine wants drawable pixels
    // from the bottom (they differ on high-density displays).
    // Headless there is no window: event coordinates are surface pixels already.
    int ww = window_.pixelWidth(), wh = window_.pixelHeight();
    if (window_.window()) SDL_GetWindowSize(window_.window(), &ww, &wh);
    float sx = static_cast<float>(window_.pixelWidth()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(window_.pixelHeight()) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(windowX) * sx, static_cast<float>(window_.pixelHeight()) - static_cast<float>(windowY) * sy};
}

void SdlEvents::Press(bool down, Vector2 at) {
    if (down && interceptPress && interceptPress(at)) {
        intercepted_ = true;
        return;
    }
    if (!down && intercepted_) {
        intercepted_ = false;
        return;
    }
    if (intercepted_) return;
    Input::SetPointer(down, at);
}

bool SdlEvents::Pump(Engine& engine) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    Press(e.type == SDL_MOUSEBUTTONDOWN, ToPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && !intercepted_) {
                    Input::SetPointer(engine.input().pointerDown, ToPixels(e.motion.x, e.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touch positions are normalised to the window.
                Vector2 at{e.tfinger.x * static_cast<float>(window_.pixelWidth()),
                           (1.0f - e.tfinger.y) * static_cast<float>(window_.pixelHeight())};
                if (e.type == SDL_FINGERMOTION) {
                    if (!intercepted_) Input::SetPointer(engine.input().pointerDown, at);
                } else {
                    Press(e.type == SDL_FINGERDOWN, at);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                std::string name = EngineKeyName(e.key.keysym.sym);
                if (name.empty()) break;
                Input::SetKey(name, e.type == SDL_KEYDOWN);
                if (e.type == SDL_KEYDOWN && onKey) onKey(name);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    engine.SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    engine.SetPaused(false);
                }
                break;
            default: break;
        }
    }
    return open;
}

}  // namespace platform
