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
    // press position in game-area pixels, origin bottom-left; true when it consumed the press.
    std::function<bool(Vector2)> interceptPress;
    // Off: the pointer does not reach the game (a bot plays); presses still reach interceptPress.
    bool pointerToGame = true;
    // Keys that belong to the front end (the game switch), by the engine's key name.
    std::function<void(const std::string&)> onKey;
    // The window was uncovered, resized or shown again: what it showed may be lost.
    std::function<void()> onExposed;

private:
    // Window units (origin top left) to drawable pixels (origin top left).
    Vector2 ToPixels(float windowX, float windowY) const;
    // A press or release at a drawable pixel. The game area takes the presses inside it; a press in
    // the letterbox bars is dropped with its release, while a finger already down follows onto the
    // nearest edge, so a chop dragged past the edge keeps chopping and always ends.
    void Press(bool down, Vector2 pixel);
    void Move(Engine& engine, Vector2 pixel);

    SdlWindow& window_;
    // The finger that is the game's finger: the first one down, until it lifts; others are ignored.
    bool fingerDown_ = false;
    long long finger_ = 0;
    bool intercepted_ = false;  // the current press belongs to the front end
    bool inBars_ = false;       // the current press began outside the game area
};

// The engine's name for an SDL key ("p", "space", "escape", "f1", "return"); empty when unknown.
std::string EngineKeyName(int sdlKeycode);

}  // namespace platform
