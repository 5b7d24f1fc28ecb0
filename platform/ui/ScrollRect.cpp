/*
 * Moves a content rectangle inside a viewport by dragging, spring-back and inertia. A drag records
 * where pointer and content started, and each drag event places the content relative to those
 * starts. LateUpdate moves it once released, and during a drag measures the velocity that the
 * coasting starts from. ComputeBounds supplies the geometry for all of this in the viewport's
 * local space. LateUpdate finishes by comparing normalized positions between frames, so moves made
 * through the setters are reported there too.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {

// The result grows with the overstretch but stays below viewSize, and keeps the sign.
// Overstretching a view of 100 by 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped approach to target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // If the step reached or passed the target, it stops there with no speed left, so the approach
    // does not swing past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return transform().As<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
    RectTransform* v = ViewRect();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    auto corners = c->GetWorldCorners();
    // Called for its side effect: it syncs the layout of the viewport and its parents, which
    // InverseTransformPoint below depends on.
    v->GetWorldCorners();
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const auto& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    Vector2 excess = view.size() - (hi - lo);
    Vector2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        // Content 60 wide in a view of 100 has an excess of 40; a pivot of 0.25 adds 10 on the
        // left and 30 on the right.
        if (excess[i] > 0) {
            lo[i] -= excess[i] * pivot[i];
            hi[i] += excess[i] * (1 - pivot[i]);
        }
    }
    contentBounds = {lo, hi};
    return true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return 0;
    float hidden = cb.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the result is one end or the other.
    if (hidden <= 0 || Mathf::Approximately(cb.size()[axis], view.size()[axis])) {
        return view.min[axis] > cb.min[axis] ? 1.0f : 0.0f;
    }
    return (view.min[axis] - cb.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    float hidden = cb.size()[axis] - view.size()[axis];
    // The inverse of NormalizedOnAxis: with a view from 0 to 100 and content 300 wide, 200 is
    // hidden, so 0.25 puts the content's low edge at -50.
    float targetMin = view.min[axis] - value * hidden;
    Vector2 pos = content->anchoredPosition();
    float next = pos[axis] + targetMin - cb.min[axis];
    if (std::fabs(next - pos[axis]) > 0.01f) {
        pos[axis] = next;
        content->anchoredPosition(pos);
        velocity_[axis] = 0;
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
void ScrollRect::normalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(0, v.x);
    SetNormalizedOnAxis(1, v.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::horizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::verticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

Vector2 ScrollRect::OffsetToBounds(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return offset;
    bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        float lo = cb.min[i] + delta[i], hi = cb.max[i] + delta[i];
        // ComputeBounds makes the content at least as large as the view, so, rounding aside, only
        // one edge can have come inside. A low edge at 20 in a view starting at 0 gives -20.
        if (lo > view.min[i]) {
            offset[i] = view.min[i] - lo;
        } else if (hi < view.max[i]) {
            offset[i] = view.max[i] - hi;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->anchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Without a previous position, the first LateUpdate neither measures a velocity nor raises
    // onValueChanged.
    havePrev_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = ViewRect();
    if (data.button != 0 || !v || !content) return;
    velocity_ = {0, 0};
    pointerStartLocal_ = {0, 0};
    // From where the finger went down, so the content stays under it past the drag threshold.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.pressPosition, nullptr, pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = ViewRect();
    if (!dragging_ || data.button != 0 || !v || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position, nullptr, local)) return;
    // Measured from the start of the drag, not the last event, so corrections at the bounds do not
    // add up over the drag.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = OffsetToBounds(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, cb;
        if (ComputeBounds(view, cb)) {
            for (int i = 0; i < 2; ++i) {
                // offset points back inside, so subtracting its damped size leaves the content
                // partly out: pulled 100 past the edge of a 100 view, it rests about 35.5 out.
                if (offset[i] != 0) position[i] -= RubberDelta(offset[i], view.size()[i]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // velocity_ is kept, so LateUpdate carries on at the speed measured during the drag.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = OffsetToBounds({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
        Vector2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = velocity_[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                velocity_[i] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, half a second
                // leaves about 0.37 of the speed. Speeds below 1 are cut to zero so the motion
                // ends.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[i]) < 1) velocity_[i] = 0;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += OffsetToBounds(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        Vector2 frameVelocity = (now - prevPosition_) / dt;
        // Smooths out jumps between frames: at a dt of 0.02 a fifth of the gap to this frame's
        // speed is closed, and from 0.1 upwards all of it.
        velocity_ = velocity_ + (frameVelocity - velocity_) * std::min(1.0f, dt * 10);
    }
    Vector2 normalized = normalizedPosition();
    if (havePrev_ && normalized != lastReported_) onValueChanged.Invoke(normalized);
    lastReported_ = normalized;
    prevPosition_ = now;
    havePrev_ = true;
}

}  // namespace platform
