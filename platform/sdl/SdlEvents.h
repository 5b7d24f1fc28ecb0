// SdlEvents: turns the window's events into the engine's input (the mouse is the finger), pause and
// resume on focus changes, and a quit request.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Engine;
class SdlWindow;

class SdlEvents {
public:
    explicit SdlEvents(SdlWindow& window) : window_(window) {}

    // Handles every pending event; false once the player closed the window.
    bool Pump(Engine& engine);

    // A press the front end takes before the game sees it (the ad overlay's close button). Gets the
    // press position in drawable pixels, origin bottom-left; true when it consumed the press.
    std::function<bool(Vector2)> interceptPress;
    // Keys that belong to the front end (the game switch), by the engine's key name.
    std::function<void(const std::string&)> onKey;

private:
    Vector2 ToPixels(int windowX, int windowY) const;
    void Press(bool down, Vector2 at);

    SdlWindow& window_;
    bool intercepted_ = false;  // the current press belongs to the front end
};

// The engine's name for an SDL key ("p", "space", "escape", "f1", "return"); empty when unknown.
std::string EngineKeyName(int sdlKeycode);

}  // namespace platform
