// RectTransform: a transform laid out as a rectangle inside its parent's rectangle (anchors, pivot,
// anchored position, size), in canvas units.
#pragma once

#include <array>

#include "platform/core/Transform.h"
#include "platform/ui/Rect.h"

namespace platform {

// Layout of a UI object. The rectangle's pivot sits at the anchor reference point (the anchors'
// rectangle in the parent, interpolated by the pivot) plus anchoredPosition; its size is the
// anchors' span plus sizeDelta.
//
// The local position of the Transform is kept equal to the pivot's place in the parent's local
// space, so world positions, TransformPoint and everything built on the plain Transform see the
// laid-out rectangle. Writing the local (or world) position through the Transform is honoured too:
// the next read of any layout value notices that the local position is not the one layout last
// wrote and takes it over as the new anchored position. Tweens of localPosition or position
// therefore move UI objects as they move any other object.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { MarkAsLayout(); }

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 v);
    // Both anchors at once (a point when min equals max).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 v);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative
    // to the upper-right anchor (the insets of a stretched rectangle).
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);
    // Makes the rectangle this wide (or tall) whatever the anchors, keeping the pivot in place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this object's own local space, relative to the pivot.
    Rect rect() const;
    // Corners in world space (canvas units): lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Brings the local position up to date with the layout (and takes over a local position written
    // from outside). Reading any layout value does this; call it after reparenting through the
    // plain Transform if world positions are read before any layout value.
    void SyncLayout() const;
    // SyncLayout for this object and every RectTransform above it, so world positions read right.
    void SyncLayoutWithParents() const;
    // SyncLayout for this object and everything below it whose anchors depend on a changed rect.
    void SyncLayoutTree() const;

private:
    // Where the anchor reference point lies in the parent's local space.
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    // Wraps a change of this rectangle's geometry so the children keep their anchored positions.
    template <class F>
    void ChangeGeometry(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    // The local position layout last wrote; any other value was written from outside.
    mutable Vector2 writtenLocal_{0, 0};
    // rect() as of layout version `version` - 1 (0: not computed); a copy computes its own.
    struct RectCache {
        Rect rect;
        uint64_t version = 0;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) { return *this; }
    };
    mutable RectCache rectCache_;
};

}  // namespace platform
