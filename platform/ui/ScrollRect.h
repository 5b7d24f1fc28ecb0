// ScrollRect: a scroll view; dragging the pointer moves its content inside its viewport.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"

namespace platform {

class RectTransform;

// The normalised position runs from 0 (content's left or bottom edge at the viewport's) to 1 (its
// right or top edge at the viewport's). The content is expected to be a child of the viewport.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible window; this object's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic view takes to spring back inside its bounds.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of velocity left after one second.
    float decelerationRate = 0.135f;
    // Raised with normalizedPosition() in the frame the content moved.
    Event<Vector2> onValueChanged;

    ScrollRect() = default;

    Vector2 normalizedPosition() const;
    void normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    // The view and the content in the viewport's local space; content smaller than the view is
    // widened about its pivot so it has nowhere to scroll.
    bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // How far the content must move to come back inside the view (0 when inside).
    Vector2 OffsetToBounds(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);

    Vector2 velocity_{0, 0};
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Vector2 lastReported_{-1, -1};
    bool dragging_ = false;
    bool havePrev_ = false;
};

}  // namespace platform
