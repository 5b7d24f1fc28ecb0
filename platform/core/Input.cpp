/*
 * Answers pointer and key queries from the InputState of the current engine. SetPointer and SetKey
 * change the held state at once and note each press or release; BeginFrame then turns those notes
 * into down and up edges that last until the next BeginFrame.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
InputState& S() { return Engine::Current().input(); }
}  // namespace

void InputState::BeginFrame() {
    // A press and release between two frames still shows as one frame of "down".
    pointerDownThisFrame = pressedSinceLastFrame || (pointerDown && !pointerWasDown);
    // A tap fed entirely between two frames sets both flags, so down and up are true in the same
    // frame.
    pointerUpThisFrame = releasedSinceLastFrame || (!pointerDown && pointerWasDown);
    pressedSinceLastFrame = false;
    releasedSinceLastFrame = false;
    pointerWasDown = pointerDown;
    lastPointer = pointer;
    keysDown = std::move(pendingDown);
    keysUp = std::move(pendingUp);
    // A moved-from set has unspecified contents, so it is emptied explicitly.
    pendingDown.clear();
    pendingUp.clear();
}

// The second test lets a tap already released count as held for its one frame.
bool Input::GetMouseButton(int button) { return button == 0 && (S().pointerDown || S().pointerDownThisFrame); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDownThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUpThisFrame; }
Vector2 Input::mousePosition() { return S().pointer; }

// The release frame still counts one touch, so callers can read its Ended phase.
int Input::touchCount() { return S().pointerDown || S().pointerUpThisFrame ? 1 : 0; }

Touch Input::GetTouch(int /*index*/) {
    const InputState& s = S();
    Touch t;
    t.position = s.pointer;
    if (s.pointerDownThisFrame) {
        t.phase = TouchPhase::Began;
    } else if (s.pointerUpThisFrame) {
        t.phase = TouchPhase::Ended;
    } else {
        t.phase = s.pointer == s.lastPointer ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return t;
}

bool Input::GetKey(const std::string& key) { return S().keys.count(key) > 0; }
bool Input::GetKeyDown(const std::string& key) { return S().keysDown.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return S().keysUp.count(key) > 0; }

void Input::SetPointer(bool down, Vector2 position) {
    InputState& s = S();
    if (s.pointerFed) s.pointerFed(down, position);
    s.pointer = position;
    // Compared before pointerDown is overwritten; feeding the same state again makes no edge.
    if (down && !s.pointerDown) s.pressedSinceLastFrame = true;
    if (!down && s.pointerDown) s.releasedSinceLastFrame = true;
    s.pointerDown = down;
}

void Input::SetKey(const std::string& key, bool down) {
    InputState& s = S();
    if (s.keyFed) s.keyFed(key, down);
    bool was = s.keys.count(key) > 0;
    // Key repeat adds nothing, because only a change from up to down is queued.
    if (down && !was) {
        s.keys.insert(key);
        s.pendingDown.insert(key);
    } else if (!down && was) {
        s.keys.erase(key);
        s.pendingUp.insert(key);
    }
}

void Input::SetScreenSize(int width, int height) {
    S().screenWidth = width;
    S().screenHeight = height;
}
int Input::screenWidth() { return S().screenWidth; }
int Input::screenHeight() { return S().screenHeight; }

}  // namespace platform
