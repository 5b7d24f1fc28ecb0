/*
 * Drains SDL's event queue and passes it on as one pointer, named keys and pause changes. Mouse
 * and finger positions are first brought to drawable pixels, then Press and Move map them through
 * the window's game area. A press that starts in the bars or is taken by interceptPress is
 * remembered in a flag until its release, so the game sees neither its moves nor its end.
 */
#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// SDL's name in lower case, so the Left Shift key becomes "left shift". A keycode SDL has no name
// for gives an empty string, which Pump skips. The unsigned char matters because tolower is
// undefined for negative values, which bytes of non-ASCII names can be.
std::string EngineKeyName(int sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

Vector2 SdlEvents::ToPixels(float windowX, float windowY) const {
    // Window units and drawable pixels differ on high-density displays. Headless there is no window:
    // event coordinates are surface pixels already.
    int ww = window_.pixelWidth(), wh = window_.pixelHeight();
    // Without a window both sizes stay equal and the scale is 1. With a window 400 units wide
    // drawn at 800 pixels, x = 100 becomes 200.
    if (window_.window()) SDL_GetWindowSize(window_.window(), &ww, &wh);
    float sx = static_cast<float>(window_.pixelWidth()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(window_.pixelHeight()) / static_cast<float>(std::max(wh, 1));
    return {windowX * sx, windowY * sy};
}

void SdlEvents::Press(bool down, Vector2 pixel) {
    const Letterbox area = window_.gameArea();
    if (down) {
        std::optional<Vector2> at = area.ToGame(pixel);
        if (!at) {
            inBars_ = true;
            return;
        }
        inBars_ = false;
        // Asked before the game and regardless of pointerToGame, with the point already in game
        // coordinates.
        if (interceptPress && interceptPress(*at)) {
            intercepted_ = true;
            return;
        }
        intercepted_ = false;
        if (pointerToGame) Input::SetPointer(true, *at);
        return;
    }
    // The release belongs to a press the game was never told about, so it ends here and clears the
    // flags for the next one.
    if (inBars_ || intercepted_) {
        inBars_ = false;
        intercepted_ = false;
        return;
    }
    // Clamped rather than dropped: a drag that ends in the bars must still release, or the game's
    // pointer would stay down.
    if (pointerToGame) Input::SetPointer(false, area.ToGameClamped(pixel));
}

void SdlEvents::Move(Engine& engine, Vector2 pixel) {
    if (intercepted_ || inBars_ || !pointerToGame) return;
    const Letterbox area = window_.gameArea();
    // A drag follows the nearest edge when it leaves the game area, while hovering over the bars
    // leaves the pointer where it last was.
    const bool down = engine.input().pointerDown;
    if (down) {
        Input::SetPointer(true, area.ToGameClamped(pixel));
    } else if (std::optional<Vector2> at = area.ToGame(pixel)) {
        Input::SetPointer(false, *at);
    }
}

// Returns false once a quit was seen, but still handles the events queued behind it.
bool SdlEvents::Pump(Engine& engine) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL can also report touches as mouse events. Those are skipped, since the finger
                // events below already deliver the same press.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    Press(e.type == SDL_MOUSEBUTTONDOWN,
                          ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    Move(engine, ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // One finger plays: the first one down counts until it lifts.
                const long long id = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    // A second finger is ignored for its whole stay: its down stops here, and its
                    // moves and lift fail the id check.
                    if (fingerDown_) break;
                    fingerDown_ = true;
                    finger_ = id;
                } else if (!fingerDown_ || id != finger_) {
                    break;
                }
                if (e.type == SDL_FINGERUP) fingerDown_ = false;
                // Touch positions are normalised to the window.
                Vector2 at{e.tfinger.x * static_cast<float>(window_.pixelWidth()),
                           e.tfinger.y * static_cast<float>(window_.pixelHeight())};
                if (e.type == SDL_FINGERMOTION) {
                    Move(engine, at);
                } else {
                    Press(e.type == SDL_FINGERDOWN, at);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Held keys repeat their down event; dropping repeats makes onKey fire once per
                // press.
                if (e.key.repeat) break;
                std::string name = EngineKeyName(e.key.keysym.sym);
                if (name.empty()) break;
                Input::SetKey(name, e.type == SDL_KEYDOWN);
                if (e.type == SDL_KEYDOWN && onKey) onKey(name);
                break;
            }
            case SDL_WINDOWEVENT:
                // Separate from the pause check below, because a restored window needs both:
                // onExposed and the end of the pause.
                if (onExposed && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                  e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                  e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                    onExposed();
                }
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
