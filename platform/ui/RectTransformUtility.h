// RectTransformUtility: conversions between screen pixels and the rectangles of a canvas.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point (pixels, origin bottom-left) as a point of the rectangle's own local space,
    // relative to its pivot. False (out untouched) when the rectangle's plane is edge-on to the
    // screen. Canvases are drawn without a camera; a camera argument is accepted and ignored.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera = nullptr);
    // The screen pixel of a world point of the canvas that rect belongs to.
    static Vector2 WorldToScreenPoint(const RectTransform& context, Vector3 worldPoint);
    // The root canvas above (or on) rect, or null.
    static Canvas* RootCanvasOf(const RectTransform& rect);
    // Screen pixels per canvas unit for rect (1 outside every canvas).
    static float ScaleFactorOf(const RectTransform& rect);
};

}  // namespace platform
