/*
 * Converts between screen pixels and canvas space in steps that build on one another. A screen
 * point is divided by the root canvas's scale factor, projected onto the rectangle's plane,
 * brought into the rectangle's local space and there tested against its bounds. The root canvas is
 * looked up again on each call by walking up the parents.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Canvas* RectTransformUtility::RootCanvasOf(const RectTransform& rect) {
    Canvas* found = nullptr;
    for (const Transform* t = &rect; t; t = t->parent()) {
        // The walk does not stop at the first canvas: a later hit replaces an earlier one, so
        // nested canvases yield the outermost.
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    }
    return found;
}

float RectTransformUtility::ScaleFactorOf(const RectTransform& rect) {
    Canvas* c = RootCanvasOf(rect);
    if (!c) return 1;
    c->Refresh();
    return c->scaleFactor();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* /*camera*/, Vector3& worldPoint) {
    // The screen looks down the world z axis onto the canvas; intersect that ray with the plane
    // the rectangle lies in.
    float scale = ScaleFactorOf(rect);
    // position() and rotation() come from the plain transform, so pending layout has to be written
    // into it first.
    rect.SyncLayoutWithParents();
    Vector3 onPlane = rect.position();
    Vector3 origin(screenPoint / scale, 0);
    Vector3 normal = rect.rotation() * Vector3(0, 0, 1);
    Vector3 dir(0, 0, 1);
    float denom = glm::dot(normal, dir);
    // A rectangle facing the screen gives a denom of 1; near 0 the ray runs along the plane and
    // the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = glm::dot(onPlane - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform& context, Vector3 worldPoint) {
    return Vector2(worldPoint.x, worldPoint.y) * ScaleFactorOf(context);
}

}  // namespace platform
