// Transform: an object's place in the hierarchy and its local and world pose.
#pragma once

#include <string>
#include <vector>

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WorldPose.h"

namespace platform {

enum class Space { World, Self };

// The world pose is cached: writing a local pose marks this transform and everything below it as
// moved, and the next read recomputes only the moved chain (the parent's cached pose composed with
// the local one, the same arithmetic as a walk from the root).
class Transform : public ComponentOf<Transform> {
public:
    Transform() = default;
    // A copy takes the local pose; its world pose is computed where it is placed.
    Transform(const Transform& other);
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const;
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'; inactive children count.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;
    Transform& root();

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void localPosition(const Vector3& p) {
        localPosition_ = p;
        Moved();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& q) {
        localRotation_ = q;
        Moved();
    }
    const Vector3& localScale() const { return localScale_; }
    void localScale(const Vector3& s) {
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
    void localEulerAngles(const Vector3& e) { localRotation(Quat::Euler(e)); }

    // World pose.
    const WorldPose& worldPose() const {
        if (dirty_) Refresh();
        return world_;
    }
    // New each time the world pose is recomputed: a cache built from this pose stays good while
    // the version it saw is the current one.
    uint64_t poseVersion() const {
        if (dirty_) Refresh();
        return poseVersion_;
    }
    Vector3 position() const { return worldPose().position; }
    void position(const Vector3& p);
    Quaternion rotation() const { return worldPose().rotation; }
    void rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void eulerAngles(const Vector3& e) { rotation(Quat::Euler(e)); }
    Vector3 lossyScale() const { return worldPose().scale; }

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    // Changes whenever any object anywhere changes parent: what caches a walk up the parents
    // (a collider's body) walks again when it moves on.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }
    // Changes whenever something that can change what the pointer hits changes: a rectangle moved
    // or resized, an object under a rectangle activated or deactivated, a component there enabled,
    // disabled, added or removed, a raycast target or canvas group flag set, the order of siblings.
    static uint64_t LayoutVersion() { return layoutVersion_; }
    static void LayoutChanged() { ++layoutVersion_; }
    // Changes with the layout whenever what could take the pointer changes, as opposed to where it
    // is: an object on a canvas created, destroyed, activated, deactivated, reparented or moved
    // among its siblings, a component there added, removed, enabled or disabled, a raycast target,
    // canvas group or canvas order flag set. Rectangles moving or resizing leave it as it is.
    static uint64_t LayoutTreeVersion() { return layoutTreeVersion_; }
    static void LayoutTreeChanged() {
        ++layoutVersion_;
        ++layoutTreeVersion_;
    }
    // Changes whenever any component anywhere is added, removed, enabled or disabled, any object
    // changes parent, or a canvas group's flags change: what the groups above an object decide
    // stays the same while it does (rectangles moving do not change it).
    static uint64_t StructureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }
    // True when this object or one above it is laid out by a RectTransform (it sits on a canvas).
    static bool InLayout(const GameObject& obj);

    // Something built from this transform's world pose (a collider's box) asks to hear of moves:
    // a watched transform that moves, itself or through a parent, joins MovedWatched() once,
    // until the list is cleared; one that is destroyed or no longer watched leaves a null in its
    // place. The physics system is the one reader: it clears the list each step.
    void Watch() const { ++watchers_; }
    void Unwatch() const;
    static const std::vector<const Transform*>& MovedWatched() { return movedWatched_; }
    static void ClearMovedWatched();

protected:
    // Set by RectTransform: a moved rectangle is a layout change.
    void MarkAsLayout() { isLayout_ = true; }

private:
    void Moved() {
        if (isLayout_) LayoutChanged();
        if (!dirty_) MarkMoved();
    }
    // Marks this transform and the clean ones below it (a moved transform's children are moved).
    void MarkMoved();
    void Refresh() const;

    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t layoutVersion_ = 0;
    static inline uint64_t layoutTreeVersion_ = 0;
    static inline uint64_t structureVersion_ = 0;
    static inline std::vector<const Transform*> movedWatched_;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable WorldPose world_;
    mutable uint64_t poseVersion_ = 0;
    mutable bool dirty_ = true;
    bool isLayout_ = false;
    mutable int32_t listedAt_ = -1;  // its place in movedWatched_, or -1
    mutable uint32_t watchers_ = 0;
};

}  // namespace platform
