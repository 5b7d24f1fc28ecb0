// Pointer (mouse or one finger) and key queries; the back end or the test harness feeds the state.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// Keys by name: "p", "space", "escape", "f1", "a".."z", "0".."9", "return", "backspace".
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // In window pixels, origin at the bottom left.
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);

    // Fed by the back end or the harness before a frame.
    static void SetPointer(bool down, Vector2 position);
    static void SetKey(const std::string& key, bool down);
    // The screen size in pixels, for conversions.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
};

struct InputState {
    bool pointerDown = false;
    bool pointerWasDown = false;
    bool pointerDownThisFrame = false;
    bool pointerUpThisFrame = false;
    bool pressedSinceLastFrame = false;
    bool releasedSinceLastFrame = false;
    Vector2 pointer{0, 0};
    Vector2 lastPointer{0, 0};
    std::set<std::string> keys;
    std::set<std::string> keysDown;
    std::set<std::string> keysUp;
    std::set<std::string> pendingDown;
    std::set<std::string> pendingUp;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Told every SetPointer and SetKey call as it is fed, before it takes effect (input recording);
    // empty when nobody listens.
    std::function<void(bool down, Vector2 at)> pointerFed;
    std::function<void(const std::string& key, bool down)> keyFed;

    // Turns what was fed since the last frame into this frame's edges.
    void BeginFrame();
};

}  // namespace platform
