// PointerEventData: what the event system tells handlers about one pointer (the mouse or a finger).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Camera;

struct PointerEventData {
    int button = 0;
    // Screen pixels, origin bottom-left.
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    // The topmost target under the pointer now, and the one hit when it went down.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    // The object that took the press (the first with a down or click handler, from the hit upwards).
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;
    // UI canvases are drawn without a camera; kept so conversions read like their 3D counterparts.
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

}  // namespace platform
