#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace platform {

namespace {

const RectTransform* ParentRectTransform(const Transform& t) {
    Transform* p = t.parent();
    return p ? p->As<RectTransform>() : nullptr;
}

// A child whose anchors are split takes its size from this rectangle, so its own children move too.
bool Stretched(const RectTransform& rt) {
    return rt.anchorMin() != rt.anchorMax();
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const RectTransform* p = ParentRectTransform(*this);
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 lo = pr.min() + anchorMin_ * pr.size();
    Vector2 hi = pr.min() + anchorMax_ * pr.size();
    return lo + (hi - lo) * pivot_;
}

void RectTransform::SyncLayout() const {
    auto& self = const_cast<RectTransform&>(*this);
    Vector3 local = self.localPosition();
    Vector2 ref = AnchorReference();
    if (Vector2(local.x, local.y) != writtenLocal_) anchoredPosition_ = Vector2(local.x, local.y) - ref;
    Vector2 want = ref + anchoredPosition_;
    if (want.x != local.x || want.y != local.y) self.localPosition(Vector3(want, local.z));
    writtenLocal_ = want;
}

void RectTransform::SyncLayoutTree() const {
    SyncLayout();
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = GetChild(i).As<RectTransform>()) {
            child->SyncLayout();
            if (Stretched(*child)) child->SyncLayoutTree();
        }
    }
}

template <class F>
void RectTransform::ChangeGeometry(F&& change) {
    // Children take over outside writes against the old rectangle, then follow the new one.
    SyncLayoutTree();
    change();
    LayoutChanged();
    SyncLayoutTree();
}

void RectTransform::anchorMin(Vector2 v) {
    ChangeGeometry([&] { anchorMin_ = v; });
}
void RectTransform::anchorMax(Vector2 v) {
    ChangeGeometry([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::pivot(Vector2 v) {
    ChangeGeometry([&] { pivot_ = v; });
}
void RectTransform::sizeDelta(Vector2 v) {
    ChangeGeometry([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncLayout();
    return anchoredPosition_;
}

void RectTransform::anchoredPosition(Vector2 v) {
    // Moving the pivot leaves every child's offset from it unchanged.
    SyncLayout();
    anchoredPosition_ = v;
    SyncLayout();
}

Rect RectTransform::rect() const {
    // A rectangle depends on its own geometry and its parents' rectangles only, and every change
    // to those is a layout change: one computation per layout version instead of one walk up the
    // parents per read.
    const uint64_t version = LayoutVersion();
    if (rectCache_.version == version + 1) return rectCache_.rect;
    Rect pr = ParentRect();
    Vector2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    rectCache_.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectCache_.version = version + 1;
    return rectCache_.rect;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

void RectTransform::offsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    Vector2 pos = anchoredPosition();
    ChangeGeometry([&] { sizeDelta_ -= delta; });
    anchoredPosition(pos + delta * (Vector2(1, 1) - pivot_));
}

void RectTransform::offsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    Vector2 pos = anchoredPosition();
    ChangeGeometry([&] { sizeDelta_ += delta; });
    anchoredPosition(pos + delta * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Rect pr = ParentRect();
    float span = (anchorMax_[i] - anchorMin_[i]) * pr.size()[i];
    Vector2 d = sizeDelta_;
    d[i] = size - span;
    sizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.y, 0)};
}

void RectTransform::SyncLayoutWithParents() const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (auto* rt = t->As<RectTransform>()) rt->SyncLayout();
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Every ancestor's local position must be current before the chain is multiplied out.
    SyncLayoutWithParents();
    // One walk up the hierarchy for the pose, not one per corner.
    Vector3 origin = position();
    Quaternion turn = rotation();
    Vector3 scale = lossyScale();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = origin + turn * (scale * c);
    return corners;
}

}  // namespace platform
