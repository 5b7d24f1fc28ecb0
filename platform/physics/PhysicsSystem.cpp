/*
 * Runs the physics step and keeps the lists it works from. Step moves the bodies, brings the
 * cached boxes up to date, finds the overlapping pairs and then sends the enters; each stage reads
 * what the one before it wrote, so their order matters. colliders_, proxies_ and boxes_ share one
 * index, held in the collider's slot, so Add and Remove must change all three alike. A body that
 * comes or goes marks the colliders below it as fresh, and the next step's RefreshProxies reads
 * them again. touching_ carries the overlapping pairs from one step to the next, and a pair not
 * yet in it is an enter.
 */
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
    // Zero is skipped when the counter wraps: after 4294967295 the next serial handed out is 1.
    if (nextSerial == 0) nextSerial = 1;
    list.push_back(&item);
}

// Swap-remove; the moved item learns its new index through slotOf.
template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, PhysicsSlot& slot, SlotOf slotOf) {
    if (!slot.registered()) return;
    size_t i = static_cast<size_t>(slot.index);
    // With five entries, removing index 1 moves entry 4 into place 1 and sets that item's slot to
    // 1. The last entry needs no move and is simply popped.
    if (i + 1 != list.size()) {
        list[i] = list.back();
        slotOf(*list[i]).index = static_cast<int>(i);
    }
    list.pop_back();
    slot.index = -1;
}

}  // namespace

void PhysicsSystem::Add(Collider& c) {
    // AddTo has the same guard, but without this one a second Add would still push a proxy and a
    // box, and the arrays would no longer line up with colliders_.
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
    broad_.Added();
    p.transform->Watch();
    // It has no shape yet: it joins the sweep list when its first read finds one.
    anyFresh_ = true;
}
void PhysicsSystem::Remove(Collider& c) {
    if (!c.slot_.registered()) return;
    const size_t i = static_cast<size_t>(c.slot_.index);
    const size_t last = proxies_.size() - 1;
    proxies_[i].transform->Unwatch();
    // LoseShape reads the box's centre, and the broad phase hears of the removal while boxes_
    // still has its old layout, so both calls come before the swap below overwrites entry i.
    if (boxes_[i].hasShape) LoseShape(i);
    broad_.Removing(i);
    RemoveFrom(colliders_, c.slot_, [](Collider& x) -> PhysicsSlot& { return x.slot_; });
    // The same swap as the collider list, so a proxy stays at its collider's index.
    if (i != last) {
        proxies_[i] = proxies_[last];
        boxes_[i] = boxes_[last];
    }
    proxies_.pop_back();
    boxes_.pop_back();
}
void PhysicsSystem::Add(Rigidbody& b) {
    // This only sets marks; the search for a body runs in the next step, so it does not matter
    // that bodyByObject_ is filled afterwards. Of several bodies on one object, the last one added
    // is the one found.
    if (!b.slot_.registered()) ForgetBodies(b.gameObject());
    AddTo(bodies_, b, b.slot_, nextSerial_);
    bodyByObject_[&b.gameObject()] = &b;
}
void PhysicsSystem::Remove(Rigidbody& b) {
    if (!b.slot_.registered()) return;
    ForgetBodies(b.gameObject());
    // The body leaves bodies_ first, so the search below for a successor cannot find it again.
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
            // The fresh flag brings the collider to a full Refresh, and the cleared bodyKnown
            // makes that Refresh walk the parents again. A collider under a nearer body is marked
            // too; its walk just ends at the same body as before.
            boxes_[i].fresh = true;
            anyFresh_ = true;
        }
    });
}

void PhysicsSystem::FixedStep() { Step(Time::fixedDeltaTime()); }

void PhysicsSystem::Step(float dt) {
    // OnTriggerEnter callbacks run inside the step. A nested step would clear and refill enters_
    // and targets_ while SendEnters and SendEnter are still looping over them.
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
            // Dropped rather than kept, so acceleration gathered while kinematic does not take
            // effect all at once when the body is released.
            b.pendingAcceleration_ = Vector3(0);
            continue;
        }
        Vector3 acceleration = b.pendingAcceleration_;
        if (b.useGravity) acceleration += gravity;
        b.pendingAcceleration_ = Vector3(0);
        // Semi-implicit Euler: the new velocity moves the body.
        b.velocity += acceleration * dt;
        // Dividing keeps the factor between 0 and 1 however large drag * dt gets, so drag slows
        // the body but never reverses it. With drag 2 and dt 0.02 the velocity is scaled by 1 /
        // 1.04, about 0.96.
        if (b.drag > 0) b.velocity *= 1.0f / (1.0f + b.drag * dt);
        if (b.angularDrag > 0) b.angularVelocity *= 1.0f / (1.0f + b.angularDrag * dt);

        Transform& t = b.transform();
        if (b.velocity != Vector3(0)) t.position(t.position() + b.velocity * dt);
        float speed = glm::length(b.angularVelocity);
        // Below this speed the division for the turn axis would be by almost zero. Otherwise the
        // angle is in radians: a speed of 3 over 0.02 s turns the body by 0.06.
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
        // Every collider is read below, so the list of moved transforms has nothing to add.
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
                // A collider without a shape has no box to move; if it gains one later, Refresh
                // compares pose versions and catches up on the movement missed here.
                if (proxies_[i].collider == c && boxes_[i].hasShape) Refresh(i, false);
            }
        }
        Transform::ClearMovedWatched();
    }
    anyFresh_ = false;
    broad_.MeasureCentres();
    stats_.colliders = broad_.shaped();
}

void PhysicsSystem::GainShape(size_t index) {
    boxes_[index].hasShape = true;
    broad_.GainedShape(index);
}

void PhysicsSystem::LoseShape(size_t index) {
    boxes_[index].hasShape = false;
    broad_.LostShape(index, boxes_[index].aabb.center);
}

void PhysicsSystem::Refresh(size_t index, bool readShape) {
    Proxy& p = proxies_[index];
    ProxyBox& hot = boxes_[index];
    // LocalShape writes to these copies, so a failed read leaves the proxy's stored values as they
    // were. When readShape is false the stored shape is used again and only the pose can differ.
    Vector3 center = p.center, size = p.size;
    const bool had = hot.hasShape;
    if (readShape) {
        if (!p.collider->LocalShape(center, size)) {
            if (had) LoseShape(index);
            return;
        }
        const bool trigger = p.collider->isTrigger;
        if (trigger != hot.trigger && had) broad_.Changed(index);
        hot.trigger = trigger;
    }
    ++stats_.boxesRead;
    const uint64_t pose = p.transform->poseVersion();
    // A collider that lost its shape keeps its last box, so if it returns with the same pose,
    // centre and size nothing is rebuilt.
    if (pose != p.poseVersion || center != p.center || size != p.size) {
        p.poseVersion = pose;
        p.center = center;
        p.size = size;
        p.box = OrientedBox::FromLocal(p.transform->worldPose(), center, size);
        // Saved before the box is overwritten, because the broad phase is told which centre the
        // collider moved from.
        const Vector3 before = hot.aabb.center;
        hot.aabb = p.box.AxisAligned();
        if (had) broad_.Moved(index, before);
    }
    // Comes after the rebuild, so the broad phase first hears of the shape when its box is
    // current.
    if (!had) GainShape(index);
    // The version is kept per proxy because a shapeless collider returns above without looking for
    // its body; the mismatch makes it look once it has a shape.
    if (!p.bodyKnown || p.hierarchyVersion != hierarchyVersion_) {
        const Rigidbody* body = BodyOf(*hot.object);
        if (body != hot.body && had) broad_.Changed(index);
        hot.body = body;
        p.hierarchyVersion = hierarchyVersion_;
        p.bodyKnown = true;
    }
}

void PhysicsSystem::FindOverlaps() {
    nextTouching_.clear();
    enters_.clear();
    stats_.sweepAxis = broad_.Sort();
    size_t boxTests = 0;
    stats_.sweepPairs = broad_.ForEachPair(
        [&](const BroadPhase::Item& a, const BroadPhase::Item& b) { TestPair(a, b, boxTests); });
    stats_.boxTests = boxTests;
    // Pairs of colliders that were disabled, deactivated or destroyed are simply not found again,
    // and a re-enabled collider comes back under a new serial: it enters afresh.
    touching_.swap(nextTouching_);
    stats_.overlaps = touching_.size();
    stats_.enters = enters_.size();
}

void PhysicsSystem::TestPair(const BroadPhase::Item& sa, const BroadPhase::Item& sb, size_t& boxTests) {
    if (!sa.body && !sb.body) return;
    if (sa.object == sb.object || (sa.body && sa.body == sb.body)) return;
    // The sweep compared extents on one axis only; this cheap check covers all three before the
    // costlier oriented test.
    if (!boxes_[sa.box].aabb.Intersects(boxes_[sb.box].aabb)) return;
    const Proxy& a = proxies_[sa.box];
    const Proxy& b = proxies_[sb.box];
    ++boxTests;
    if (!OrientedBox::Overlap(a.box, b.box)) return;
    // The key is the same whichever collider comes first: serials 7 and 3 both give 3 in the high
    // half and 7 in the low half.
    uint64_t key = PairKey(a.serial, b.serial);
    nextTouching_.insert(key);
    // touching_ still holds the previous step's pairs here; FindOverlaps swaps the sets only after
    // all pairs are tested.
    if (!touching_.contains(key)) enters_.push_back({a.collider, b.collider, a.serial, b.serial});
}

void PhysicsSystem::SendEnters() {
    // Callbacks may disable, destroy or create colliders. A contact whose collider was switched off
    // by an earlier contact's callback is dropped; the two halves of one contact are delivered
    // together (the blade switches itself off on entering a slice, and the slice still hears of it).
    for (size_t i = 0; i < enters_.size(); ++i) {
        Contact c = enters_[i];
        // Being registered is not enough: a collider switched off and on again by a callback has a
        // new serial, and this contact belonged to the old one.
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
    // Looked up now rather than taken from the proxy, so body changes made by earlier callbacks
    // count.
    if (const Rigidbody* body = BodyOf(self.gameObject())) {
        // When the body is on the collider's own object the second entry stays null, so its
        // components are not called twice.
        if (&body->gameObject() != objects[0].first) objects[1] = {&body->gameObject(), body->gameObject().Token()};
    }
    std::shared_ptr<LifeToken> otherToken = other.Token();
    for (auto& [obj, objToken] : objects) {
        if (!obj || !objToken->alive) continue;
        // Snapshot: a callback may add or remove components of this object. The buffer is the
        // system's own (steps do not nest), so a contact allocates nothing once it has grown.
        targets_.clear();
        for (const auto& comp : obj->components()) {
            // Only classes that override it hear of the contact.
            if (comp->type().callbacks() & kCallTriggerEnter) targets_.emplace_back(comp.get(), comp->Token());
        }
        for (size_t k = 0; k < targets_.size(); ++k) {
            // Checked again before each call, since the callback just before may have destroyed or
            // disabled this component or destroyed the other collider.
            if (!targets_[k].second->alive || !otherToken->alive || !targets_[k].first->isActiveAndEnabled()) continue;
            Component* comp = targets_[k].first;
            Engine::Guard("OnTriggerEnter", [&] { comp->OnTriggerEnter(other); });
        }
    }
    targets_.clear();
}

bool PhysicsSystem::IsTouching(const Collider& a, const Collider& b) const {
    if (!a.slot_.registered() || !b.slot_.registered()) return false;
    // The sets are swapped before the enters go out, so a callback that asks already sees this
    // step's pairs.
    return touching_.contains(PairKey(a.slot_.serial, b.slot_.serial));
}

}  // namespace platform
