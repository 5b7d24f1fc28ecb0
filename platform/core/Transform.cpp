/*
 * Keeps an object's local pose, derives its world pose on demand, and moves objects between
 * parents, sibling places and scenes. A write marks the transform and its clean descendants dirty;
 * the next read climbs through the parents and recomputes just the dirty poses. World setters
 * convert through the parent and end in the local setters, so marking happens on one path. An
 * object is owned by its parent's child list or its scene's roots, and hierarchy edits carry the
 * owning pointer from one to the other.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// Shared by all transforms, so no two recomputed poses get the same version; the first gets 1,
// leaving 0 for a pose not yet computed.
uint64_t poseCounter = 0;
}

// The watcher count and list place stay at their defaults, because they describe the original; the
// copy also starts dirty.
Transform::Transform(const Transform& other)
    : ComponentOf<Transform>(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      isLayout_(other.isLayout_) {}

Transform::~Transform() {
    // Nulled rather than erased: erasing would shift later entries and make their listedAt_ wrong.
    if (listedAt_ >= 0) movedWatched_[static_cast<size_t>(listedAt_)] = nullptr;
}

void Transform::Unwatch() const {
    if (watchers_ > 0 && --watchers_ == 0 && listedAt_ >= 0) {
        movedWatched_[static_cast<size_t>(listedAt_)] = nullptr;
        listedAt_ = -1;
    }
}

void Transform::ClearMovedWatched() {
    for (const Transform* t : movedWatched_) {
        // Without this reset a transform would look listed for good, and its later moves would not
        // be recorded.
        if (t) t->listedAt_ = -1;
    }
    movedWatched_.clear();
}

// Relies on a dirty transform having only dirty descendants: refreshing a child refreshes its
// parents first, so a clean child never sits under a dirty parent. That is why the descent can
// stop at a dirty child.
void Transform::MarkMoved() {
    dirty_ = true;
    if (isLayout_) LayoutChanged();
    if (watchers_ && listedAt_ < 0) {
        listedAt_ = static_cast<int32_t>(movedWatched_.size());
        movedWatched_.push_back(this);
    }
    const GameObject* g = owner();
    if (!g) return;
    for (const auto& child : g->children_) {
        Transform& t = *child->transform_;
        if (!t.dirty_) t.MarkMoved();
    }
}

void Transform::Refresh() const {
    const GameObject* g = owner();
    const GameObject* p = g ? g->parent_ : nullptr;
    if (p) {
        // This read refreshes a dirty parent first, recursing towards the root. With an unrotated
        // parent at x = 10 and scale 2, a local x of 1 becomes 10 + 2 * 1 = 12.
        const WorldPose& up = p->transform_->worldPose();
        world_.position = up.position + up.rotation * (up.scale * localPosition_);
        world_.rotation = up.rotation * localRotation_;
        world_.scale = up.scale * localScale_;
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    poseVersion_ = ++poseCounter;
    dirty_ = false;
}

bool Transform::InLayout(const GameObject& obj) {
    for (const GameObject* g = &obj; g; g = g->parent_) {
        if (g->transform_ && g->transform_->isLayout_) return true;
    }
    return false;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children_;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw NullReference("child index " + std::to_string(index) + " out of range under " + gameObject().name());
    }
    return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& g = gameObject();
    if (g.parent_) {
        const auto& siblings = g.parent_->children_;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == &g) return static_cast<int>(i);
        }
    } else if (g.scene_) {
        return g.scene_->RootIndex(g);
    }
    // An object with neither parent nor scene has no siblings to count, so it reports 0.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& g = gameObject();
    if (g.parent_) {
        auto& siblings = g.parent_->children_;
        int from = GetSiblingIndex();
        // Ownership is taken out before the erase, which would otherwise destroy the object.
        auto owned = std::move(siblings[from]);
        siblings.erase(siblings.begin() + from);
        // Clamped after the removal, so the index counts among the remaining siblings: moving A to
        // 1 in A, B, C leaves B, C and gives B, A, C.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, std::move(owned));
    } else if (g.scene_) {
        Scene* s = g.scene_;
        auto owned = s->TakeRoot(g);
        s->AddRoot(std::move(owned), index);
    }
    // Later siblings draw and take the pointer over earlier ones.
    LayoutTreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as its own child here, which is how SetParent also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

// Takes one name per level: "a/b" looks for "a" here, then "b" under it. The first child that
// matches is followed with no way back, so a second child named "a" is not searched. An empty
// part, as after a trailing slash, matches only a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().children_) {
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& g = gameObject();
    Transform* oldParent = parent();
    if (newParent == oldParent) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogWarning("cannot parent " + g.name() + " under its own descendant");
        return;
    }
    // Read before any link changes; afterwards the same calls would compose the local pose with
    // the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (g.parent_) {
        auto& siblings = g.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &g; });
        owned = std::move(*it);
        siblings.erase(it);
    } else if (g.scene_) {
        owned = g.scene_->TakeRoot(g);
    } else {
        Debug::LogWarning("cannot reparent the root of a template: " + g.name());
        return;
    }

    if (newParent) {
        GameObject& p = newParent->gameObject();
        g.parent_ = &p;
        p.children_.push_back(std::move(owned));
        g.SetSceneRecursive(p.scene_);
    } else {
        g.parent_ = nullptr;
        // A child taken out of a template has no scene of its own, so it joins the active one.
        Scene* target = g.scene_ ? g.scene_ : &Engine::Current().scenes().Active();
        target->AddRoot(std::move(owned));
        g.SetSceneRecursive(target);
    }

    ++hierarchyVersion_;
    // Always: canvas groups above and rectangles below may both change with a new parent.
    LayoutTreeChanged();
    StructureChanged();
    // Needed even when the local pose is kept, since the same local pose under another parent
    // gives another world pose.
    Moved();
    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1, 1, 1);
        // Divided per axis: a world scale of 6 under a parent scale of 2 becomes a local scale of
        // 3.
        localScale(worldScale / parentScale);
    }
    // Left until the links, scene and pose are settled. A root has no parent to ask, so being in a
    // scene stands in for an active parent.
    bool parentActive = g.parent_ ? g.parent_->activeInHierarchy_ : g.scene_ != nullptr;
    g.RecomputeActive(parentActive, !Lifecycle::Suspended());
}

void Transform::position(const Vector3& world) {
    Transform* p = parent();
    localPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::rotation(const Quaternion& world) {
    Transform* p = parent();
    localRotation(p ? glm::normalize(glm::inverse(p->rotation()) * world) : world);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const WorldPose& w = worldPose();
    return w.position + w.rotation * (w.scale * local);
}

// Undoes TransformPoint in reverse order: subtract the position, unrotate, then divide by the
// scale. An axis with zero scale is divided by 1 instead, which keeps the result finite.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 s = lossyScale();
    Vector3 safe(s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y, s.z == 0 ? 1 : s.z);
    return (glm::inverse(rotation()) * (world - position())) / safe;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World) {
        position(position() + delta);
    } else {
        // The delta is turned by the rotation but not scaled, so its length in world units is
        // kept.
        position(position() + rotation() * delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left. Normalizing stops rounding from building up over repeated turns.
        localRotation(glm::normalize(localRotation_ * q));
    } else {
        rotation(glm::normalize(q * rotation()));
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A point this close gives no usable direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    rotation(Quat::LookRotation(dir, worldUp));
}

}  // namespace platform
