#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ShapeField.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

template <class T>
void AddTo(std::vector<T*>& list, T& item, PhysicsSlot& slot, uint32_t& nextSerial) {
    if (slot.registered()) return;
    slot.index = static_cast<int>(list.size());
    slot.serial = nextSerial++;
    if (nextSerial == 0) nextSerial = 1;
    list.push_back(&item);
}

// Swap-remove; the moved item learns its new index through slotOf.
template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, PhysicsSlot& slot, SlotOf slotOf) {
    if (!slot.registered()) return;
    size_t i = static_cast<size_t>(slot.index);
    if (i + 1 != list.size()) {
        list[i] = list.back();
        slotOf(*list[i]).index = static_cast<int>(i);
    }
    list.pop_back();
    slot.index = -1;
}

}  // namespace

void PhysicsSystem::Add(Collider& c) {
    if (c.slot_.registered()) return;
    AddTo(colliders_, c, c.slot_, nextSerial_);
    Proxy p;
    p.collider = &c;
    p.transform = &c.transform();
    p.serial = c.slot_.serial;
    proxies_.push_back(p);
    ProxyBox box;
    box.object = &c.gameObject();
    box.fresh = true;
    boxes_.push_back(box);
    p.transform->Watch();
    sweepKept_ = false;
    anyFresh_ = true;
}
void PhysicsSystem::Remove(Collider& c) {
    if (!c.slot_.registered()) return;
    const size_t i = static_cast<size_t>(c.slot_.index);
    proxies_[i].transform->Unwatch();
    RemoveFrom(colliders_, c.slot_, [](Collider& x) -> PhysicsSlot& { return x.slot_; });
    // The same swap as the collider list, so a proxy stays at its collider's index.
    if (i + 1 != proxies_.size()) {
        proxies_[i] = proxies_.back();
        boxes_[i] = boxes_.back();
    }
    proxies_.pop_back();
    boxes_.pop_back();
    sweepKept_ = false;
}
void PhysicsSystem::Add(Rigidbody& b) {
    if (!b.slot_.registered()) ForgetBodies(b.gameObject());
    AddTo(bodies_, b, b.slot_, nextSerial_);
    bodyByObject_[&b.gameObject()] = &b;
}
void PhysicsSystem::Remove(Rigidbody& b) {
    if (!b.slot_.registered()) return;
    ForgetBodies(b.gameObject());
    RemoveFrom(bodies_, b.slot_, [](Rigidbody& x) -> PhysicsSlot& { return x.slot_; });
    auto it = bodyByObject_.find(&b.gameObject());
    if (it != bodyByObject_.end() && it->second == &b) {
        bodyByObject_.erase(it);
        // A second enabled body on the same object takes over.
        for (Rigidbody* other : bodies_) {
            if (&other->gameObject() == &b.gameObject()) bodyByObject_[&b.gameObject()] = other;
        }
    }
}

const Rigidbody* PhysicsSystem::BodyOf(const GameObject& object) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto it = bodyByObject_.find(&t->gameObject());
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsSystem::ForgetBodies(GameObject& object) {
    object.ForEachInHierarchy([this](GameObject& g) {
        for (const auto& comp : g.components()) {
            Collider* c = comp->As<Collider>();
            if (!c || !c->slot_.registered()) continue;
            const auto i = static_cast<size_t>(c->slot_.index);
            proxies_[i].bodyKnown = false;
            boxes_[i].fresh = true;
            anyFresh_ = true;
        }
    });
}

void PhysicsSystem::FixedStep() { Step(Time::fixedDeltaTime()); }

void PhysicsSystem::Step(float dt) {
    if (stepping_) {
        Debug::LogWarning("physics step requested from inside a physics step; ignored");
        return;
    }
    stepping_ = true;
    stats_ = {};
    Integrate(dt);
    RefreshProxies();
    FindOverlaps();
    SendEnters();
    stepping_ = false;
}

void PhysicsSystem::Integrate(float dt) {
    for (Rigidbody* body : bodies_) {
        Rigidbody& b = *body;
        if (b.isKinematic) {
            b.pendingAcceleration_ = Vector3(0);
            continue;
        }
        Vector3 acceleration = b.pendingAcceleration_;
        if (b.useGravity) acceleration += gravity;
        b.pendingAcceleration_ = Vector3(0);
        // Semi-implicit Euler: the new velocity moves the body.
        b.velocity += acceleration * dt;
        if (b.drag > 0) b.velocity *= 1.0f / (1.0f + b.drag * dt);
        if (b.angularDrag > 0) b.angularVelocity *= 1.0f / (1.0f + b.angularDrag * dt);

        Transform& t = b.transform();
        if (b.velocity != Vector3(0)) t.position(t.position() + b.velocity * dt);
        float speed = glm::length(b.angularVelocity);
        if (speed > 1e-7f) {
            Quaternion turn = glm::angleAxis(speed * dt, b.angularVelocity / speed);
            t.rotation(glm::normalize(turn * t.rotation()));
        }
        ++stats_.bodiesMoved;
    }
}

void PhysicsSystem::RefreshProxies() {
    const uint64_t hierarchy = Transform::HierarchyVersion();
    const uint64_t shapes = ShapeVersion::Current();
    if (shapes != shapeVersion_ || hierarchy != hierarchyVersion_) {
        // Something a box may be built from changed somewhere: read every collider again.
        shapeVersion_ = shapes;
        hierarchyVersion_ = hierarchy;
        Transform::ClearMovedWatched();
        for (size_t i = 0; i < proxies_.size(); ++i) {
            boxes_[i].fresh = false;
            Refresh(i, true);
        }
    } else {
        // Colliders added since the last step, and those whose body may have changed.
        if (anyFresh_) {
            for (size_t i = 0; i < boxes_.size(); ++i) {
                if (!boxes_[i].fresh) continue;
                boxes_[i].fresh = false;
                Refresh(i, true);
            }
        }
        // Only the colliders whose transforms moved.
        for (const Transform* t : Transform::MovedWatched()) {
            if (!t) continue;
            for (const auto& comp : t->gameObject().components()) {
                const Collider* c = comp->As<Collider>();
                if (!c || !c->slot_.registered()) continue;
                const auto i = static_cast<size_t>(c->slot_.index);
                if (proxies_[i].collider == c && boxes_[i].hasShape) Refresh(i, false);
            }
        }
        Transform::ClearMovedWatched();
    }
    anyFresh_ = false;
    // In locals: members would be written back on every turn of the loop.
    size_t shaped = 0;
    Vector3 low(0), high(0);
    for (const ProxyBox& p : boxes_) {
        if (!p.hasShape) continue;
        if (shaped == 0) low = high = p.aabb.center;
        low = glm::min(low, p.aabb.center);
        high = glm::max(high, p.aabb.center);
        ++shaped;
    }
    shaped_ = shaped;
    centreLow_ = low;
    centreHigh_ = high;
    stats_.colliders = shaped;
}

void PhysicsSystem::Refresh(size_t index, bool readShape) {
    Proxy& p = proxies_[index];
    ProxyBox& hot = boxes_[index];
    Vector3 center = p.center, size = p.size;
    if (readShape) {
        const bool shaped = p.collider->LocalShape(center, size);
        if (shaped != hot.hasShape) {
            hot.hasShape = shaped;
            sweepKept_ = false;
        }
        if (!shaped) return;
        hot.trigger = p.collider->isTrigger;
    }
    ++stats_.boxesRead;
    const uint64_t pose = p.transform->poseVersion();
    if (pose != p.poseVersion || center != p.center || size != p.size) {
        p.poseVersion = pose;
        p.center = center;
        p.size = size;
        p.box = OrientedBox::FromLocal(p.transform->worldPose(), center, size);
        hot.aabb = p.box.AxisAligned();
    }
    if (!p.bodyKnown || p.hierarchyVersion != hierarchyVersion_) {
        hot.body = BodyOf(*hot.object);
        p.hierarchyVersion = hierarchyVersion_;
        p.bodyKnown = true;
    }
}

int PhysicsSystem::SweepAxis() {
    const size_t n = shaped_;
    if (n < 8) {
        axisCount_ = 0;
        return 0;
    }
    const Vector3 spread = centreHigh_ - centreLow_;
    // Half as many more or fewer colliders, or half as wide again or narrower on some axis (spreads
    // under a unit count as a unit).
    auto far = [](float now, float then) { return std::fabs(now - then) > 0.5f * std::max(then, 1.0f); };
    const bool changed = axisCount_ == 0 || far(float(n), float(axisCount_)) || far(spread.x, axisSpread_.x) ||
                         far(spread.y, axisSpread_.y) || far(spread.z, axisSpread_.z);
    if (changed) {
        axis_ = ChooseSweepAxis();
        axisCount_ = n;
        axisSpread_ = spread;
    }
    return axis_;
}

int PhysicsSystem::ChooseSweepAxis() {
    const size_t n = shaped_;
    if (n < 8) return 0;
    for (auto& column : scratch_) column.clear();
    Vector3 meanSize(0);
    for (const ProxyBox& p : boxes_) {
        if (!p.hasShape) continue;
        for (int axis = 0; axis < 3; ++axis) scratch_[axis].push_back(p.aabb.center[axis]);
        meanSize += p.aabb.extents * 2.0f;
    }
    meanSize /= float(n);
    int best = 0;
    float bestScore = -1;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float>& c = scratch_[axis];
        auto q1 = c.begin() + static_cast<long>(n / 4);
        auto q3 = c.begin() + static_cast<long>(3 * n / 4);
        std::nth_element(c.begin(), q1, c.end());
        // Everything after the lower quartile is no smaller than it: the upper one is in there.
        std::nth_element(q1 + 1, q3, c.end());
        float score = (*q3 - *q1) / (meanSize[axis] + 1e-3f);
        if (score > bestScore) {
            bestScore = score;
            best = axis;
        }
    }
    return best;
}

void PhysicsSystem::SortSweep(int axis) {
    if (sweepKept_ && axis == sweepAxis_ && sweep_.size() == shaped_) {
        SweepItem* items = sweep_.data();
        const ProxyBox* boxes = boxes_.data();
        const size_t n = sweep_.size();
        for (size_t i = 0; i < n; ++i) {
            SweepItem& item = items[i];
            const ProxyBox& p = boxes[item.proxy];
            item.min = p.aabb.center[axis] - p.aabb.extents[axis];
            item.max = p.aabb.center[axis] + p.aabb.extents[axis];
            item.body = p.body;
            item.trigger = p.trigger;
        }
        // Most colliders stand still between steps: an insertion sort of last step's order is
        // nearly linear, and gives the same order as a full sort.
        for (size_t i = 1; i < n; ++i) {
            if (!(items[i] < items[i - 1])) continue;
            const SweepItem item = items[i];
            size_t j = i;
            do {
                items[j] = items[j - 1];
                --j;
            } while (j > 0 && item < items[j - 1]);
            items[j] = item;
        }
        return;
    }
    sweep_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const ProxyBox& p = boxes_[i];
        if (!p.hasShape) continue;
        sweep_.push_back({p.aabb.min()[axis], p.aabb.max()[axis], p.object, p.body, static_cast<uint32_t>(i), p.trigger});
    }
    std::sort(sweep_.begin(), sweep_.end());
    sweepKept_ = true;
    sweepAxis_ = axis;
}

void PhysicsSystem::FindOverlaps() {
    const size_t n = shaped_;
    nextTouching_.clear();
    enters_.clear();

    SortSweep(SweepAxis());
    size_t sweepPairs = 0, boxTests = 0;
    const SweepItem* items = sweep_.data();
    for (size_t i = 0; i < n; ++i) {
        const SweepItem& sa = items[i];
        const float aMax = sa.max;
        for (size_t j = i + 1; j < n; ++j) {
            const SweepItem& sb = items[j];
            if (sb.min > aMax) break;
            ++sweepPairs;
            if (!sa.trigger && !sb.trigger) continue;
            if (!sa.body && !sb.body) continue;
            if (sa.object == sb.object || (sa.body && sa.body == sb.body)) continue;
            if (!boxes_[sa.proxy].aabb.Intersects(boxes_[sb.proxy].aabb)) continue;
            const Proxy& a = proxies_[sa.proxy];
            const Proxy& b = proxies_[sb.proxy];
            ++boxTests;
            if (!OrientedBox::Overlap(a.box, b.box)) continue;
            uint64_t key = PairKey(a.serial, b.serial);
            nextTouching_.insert(key);
            if (!touching_.contains(key)) enters_.push_back({a.collider, b.collider, a.serial, b.serial});
        }
    }
    stats_.sweepPairs = sweepPairs;
    stats_.boxTests = boxTests;
    // Pairs of colliders that were disabled, deactivated or destroyed are simply not found again,
    // and a re-enabled collider comes back under a new serial: it enters afresh.
    touching_.swap(nextTouching_);
    stats_.overlaps = touching_.size();
    stats_.enters = enters_.size();
}

void PhysicsSystem::SendEnters() {
    // Callbacks may disable, destroy or create colliders. A contact whose collider was switched off
    // by an earlier contact's callback is dropped; the two halves of one contact are delivered
    // together (the blade switches itself off on entering a slice, and the slice still hears of it).
    for (size_t i = 0; i < enters_.size(); ++i) {
        Contact c = enters_[i];
        auto live = [](Collider* col, uint32_t serial) {
            return col->slot_.registered() && col->slot_.serial == serial;
        };
        std::shared_ptr<LifeToken> ta = c.a->Token();
        std::shared_ptr<LifeToken> tb = c.b->Token();
        if (!ta->alive || !tb->alive || !live(c.a, c.serialA) || !live(c.b, c.serialB)) continue;
        SendEnter(*c.a, *c.b);
        if (!ta->alive || !tb->alive) continue;
        SendEnter(*c.b, *c.a);
    }
    enters_.clear();
}

void PhysicsSystem::SendEnter(Collider& self, Collider& other) {
    std::pair<GameObject*, std::shared_ptr<LifeToken>> objects[2];
    objects[0] = {&self.gameObject(), self.gameObject().Token()};
    if (const Rigidbody* body = BodyOf(self.gameObject())) {
        if (&body->gameObject() != objects[0].first) objects[1] = {&body->gameObject(), body->gameObject().Token()};
    }
    std::shared_ptr<LifeToken> otherToken = other.Token();
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> targets;
    for (auto& [obj, objToken] : objects) {
        if (!obj || !objToken->alive) continue;
        // Snapshot: a callback may add or remove components of this object.
        targets.clear();
        for (const auto& comp : obj->components()) {
            // Only classes that override it hear of the contact.
            if (comp->type().callbacks() & kCallTriggerEnter) targets.emplace_back(comp.get(), comp->Token());
        }
        for (auto& [target, token] : targets) {
            if (!token->alive || !otherToken->alive || !target->isActiveAndEnabled()) continue;
            // A named copy: some compilers do not let a lambda capture a structured binding.
            Component* comp = target;
            Engine::Guard("OnTriggerEnter", [&] { comp->OnTriggerEnter(other); });
        }
    }
}

bool PhysicsSystem::IsTouching(const Collider& a, const Collider& b) const {
    if (!a.slot_.registered() || !b.slot_.registered()) return false;
    return touching_.contains(PairKey(a.slot_.serial, b.slot_.serial));
}

}  // namespace platform
