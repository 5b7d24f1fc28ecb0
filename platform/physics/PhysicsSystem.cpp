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
    sweepPlace_.push_back(kGone);
    p.transform->Watch();
    // It has no shape yet: it joins the sweep list when its first read finds one.
    anyFresh_ = true;
}
void PhysicsSystem::Remove(Collider& c) {
    if (!c.slot_.registered()) return;
    const size_t i = static_cast<size_t>(c.slot_.index);
    const size_t last = proxies_.size() - 1;
    proxies_[i].transform->Unwatch();
    if (boxes_[i].hasShape) LoseShape(i);
    std::erase(joining_, static_cast<uint32_t>(i));
    RemoveFrom(colliders_, c.slot_, [](Collider& x) -> PhysicsSlot& { return x.slot_; });
    // The same swap as the collider list, so a proxy stays at its collider's index.
    if (i != last) {
        if (sweepKept_ && boxes_[last].hasShape && sweepPlace_[last] != kGone) {
            // Its new index places it differently among equal extents: it leaves the list and is
            // merged in again, so the items that stay keep an order that holds.
            DropFromSweep(last);
            joining_.push_back(static_cast<uint32_t>(last));
        }
        for (uint32_t& j : joining_) {
            if (j == last) j = static_cast<uint32_t>(i);
        }
        proxies_[i] = proxies_[last];
        boxes_[i] = boxes_[last];
        sweepPlace_[i] = sweepPlace_[last];
    }
    proxies_.pop_back();
    boxes_.pop_back();
    sweepPlace_.pop_back();
    // Past this, building the list afresh is cheaper than merging (a scene unloading).
    if (joining_.size() > 16 && joining_.size() > sweep_.size() / 2) ForgetSweep();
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
    if (spreadLost_ || spread_.size() != shaped_) RebuildSpread();
    if (!spread_.ordered()) {
        GatherCentreExtent();
    } else if (shaped_ > 0) {
        for (int axis = 0; axis < 3; ++axis) {
            centreLow_[axis] = spread_.Low(axis);
            centreHigh_[axis] = spread_.High(axis);
        }
    } else {
        centreLow_ = centreHigh_ = Vector3(0);
    }
    stats_.colliders = shaped_;
}

void PhysicsSystem::GatherCentreExtent() {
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
    centreLow_ = low;
    centreHigh_ = high;
}

void PhysicsSystem::RebuildSpread() {
    spread_.Clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].hasShape) spread_.Insert(boxes_[i].aabb.center, proxies_[i].spreadAt);
    }
    spreadLost_ = false;
}

void PhysicsSystem::GainShape(size_t index) {
    ProxyBox& hot = boxes_[index];
    hot.hasShape = true;
    ++shaped_;
    spread_.Insert(hot.aabb.center, proxies_[index].spreadAt);
    if (sweepKept_) joining_.push_back(static_cast<uint32_t>(index));
}

void PhysicsSystem::LoseShape(size_t index) {
    ProxyBox& hot = boxes_[index];
    hot.hasShape = false;
    --shaped_;
    if (!spread_.Erase(hot.aabb.center, proxies_[index].spreadAt)) spreadLost_ = true;
    DropFromSweep(index);
}

void PhysicsSystem::DropFromSweep(size_t index) {
    if (!sweepKept_) return;
    const uint32_t place = sweepPlace_[index];
    if (place == kGone) return;  // it has no item yet: it waits to be merged in
    if (place < sweep_.size() && sweep_[place].proxy == index) {
        sweep_[place].proxy = kGone;
        anyGone_ = true;
    } else {
        ForgetSweep();  // not where it should be: build the list afresh
    }
    sweepPlace_[index] = kGone;
}

void PhysicsSystem::Refresh(size_t index, bool readShape) {
    Proxy& p = proxies_[index];
    ProxyBox& hot = boxes_[index];
    Vector3 center = p.center, size = p.size;
    const bool had = hot.hasShape;
    if (readShape) {
        if (!p.collider->LocalShape(center, size)) {
            if (had) LoseShape(index);
            return;
        }
        const bool trigger = p.collider->isTrigger;
        if (trigger != hot.trigger && had) changed_.push_back(static_cast<uint32_t>(index));
        hot.trigger = trigger;
    }
    ++stats_.boxesRead;
    const uint64_t pose = p.transform->poseVersion();
    if (pose != p.poseVersion || center != p.center || size != p.size) {
        p.poseVersion = pose;
        p.center = center;
        p.size = size;
        p.box = OrientedBox::FromLocal(p.transform->worldPose(), center, size);
        const Vector3 before = hot.aabb.center;
        hot.aabb = p.box.AxisAligned();
        if (had) {
            if (!spread_.Move(before, hot.aabb.center, p.spreadAt)) spreadLost_ = true;
            changed_.push_back(static_cast<uint32_t>(index));
        }
    }
    if (!had) GainShape(index);
    if (!p.bodyKnown || p.hierarchyVersion != hierarchyVersion_) {
        const Rigidbody* body = BodyOf(*hot.object);
        if (body != hot.body && had) changed_.push_back(static_cast<uint32_t>(index));
        hot.body = body;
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
    // Summed in the boxes' order, so the same boxes give the same figure to the last bit.
    Vector3 meanSize(0);
    for (const ProxyBox& p : boxes_) {
        if (p.hasShape) meanSize += p.aabb.extents * 2.0f;
    }
    meanSize /= float(n);
    if (!spread_.ordered()) return ChooseSweepAxisByGathering(meanSize);
    int best = 0;
    float bestScore = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float q1 = spread_.Nth(axis, n / 4);
        const float q3 = spread_.Nth(axis, 3 * n / 4);
        float score = (q3 - q1) / (meanSize[axis] + 1e-3f);
        if (score > bestScore) {
            bestScore = score;
            best = axis;
        }
    }
    return best;
}

int PhysicsSystem::ChooseSweepAxisByGathering(const Vector3& meanSize) {
    const size_t n = shaped_;
    for (auto& column : scratch_) column.clear();
    for (const ProxyBox& p : boxes_) {
        if (!p.hasShape) continue;
        for (int axis = 0; axis < 3; ++axis) scratch_[axis].push_back(p.aabb.center[axis]);
    }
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
    if (!sweepKept_ || axis != sweepAxis_) {
        BuildSweep(axis);
        return;
    }
    if (anyGone_) {
        // The items of colliders gone or shapeless leave; the others keep their order.
        size_t kept = 0;
        for (size_t k = 0; k < sweep_.size(); ++k) {
            if (sweep_[k].proxy != kGone) sweep_[kept++] = sweep_[k];
        }
        sweep_.resize(kept);
        PlaceItems(0);
        anyGone_ = false;
    }
    // The others stand where last step's sort put them, so each changed item moved to its place in
    // turn leaves the list sorted as a full sort would (the order is total).
    for (uint32_t index : changed_) {
        const uint32_t place = sweepPlace_[index];
        if (place == kGone) continue;  // to be merged in
        SweepItem& item = sweep_[place];
        const ProxyBox& p = boxes_[index];
        item.min = p.aabb.center[axis] - p.aabb.extents[axis];
        item.max = p.aabb.center[axis] + p.aabb.extents[axis];
        item.body = p.body;
        item.trigger = p.trigger;
        Sift(place);
    }
    changed_.clear();
    MergeJoining(axis);
    if (sweep_.size() == shaped_) return;
    Debug::LogWarning("physics sweep list out of step with the colliders; built afresh");
    BuildSweep(axis);
}

void PhysicsSystem::BuildSweep(int axis) {
    sweep_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const ProxyBox& p = boxes_[i];
        if (!p.hasShape) continue;
        sweep_.push_back({p.aabb.min()[axis], p.aabb.max()[axis], p.object, p.body, static_cast<uint32_t>(i), p.trigger});
    }
    std::sort(sweep_.begin(), sweep_.end());
    std::fill(sweepPlace_.begin(), sweepPlace_.end(), kGone);
    PlaceItems(0);
    joining_.clear();
    changed_.clear();
    anyGone_ = false;
    sweepKept_ = true;
    sweepAxis_ = axis;
}

void PhysicsSystem::ForgetSweep() {
    sweepKept_ = false;
    joining_.clear();
}

void PhysicsSystem::Sift(size_t place) {
    SweepItem* items = sweep_.data();
    const size_t n = sweep_.size();
    const SweepItem item = items[place];
    size_t j = place;
    while (j > 0 && item < items[j - 1]) {
        items[j] = items[j - 1];
        sweepPlace_[items[j].proxy] = static_cast<uint32_t>(j);
        --j;
    }
    if (j == place) {
        while (j + 1 < n && items[j + 1] < item) {
            items[j] = items[j + 1];
            sweepPlace_[items[j].proxy] = static_cast<uint32_t>(j);
            ++j;
        }
    }
    items[j] = item;
    sweepPlace_[item.proxy] = static_cast<uint32_t>(j);
}

void PhysicsSystem::PlaceItems(size_t from) {
    for (size_t k = from; k < sweep_.size(); ++k) sweepPlace_[sweep_[k].proxy] = static_cast<uint32_t>(k);
}

void PhysicsSystem::MergeJoining(int axis) {
    if (joining_.empty()) return;
    joinBatch_.clear();
    for (uint32_t index : joining_) {
        const ProxyBox& p = boxes_[index];
        if (!p.hasShape || sweepPlace_[index] != kGone) continue;
        joinBatch_.push_back({p.aabb.min()[axis], p.aabb.max()[axis], p.object, p.body, index, p.trigger});
        sweepPlace_[index] = 0;  // taken; its place is set below

    }
    joining_.clear();
    if (joinBatch_.empty()) return;
    std::sort(joinBatch_.begin(), joinBatch_.end());
    // Merged from the back, so neither list moves more than once.
    size_t i = sweep_.size();
    size_t j = joinBatch_.size();
    sweep_.resize(i + j);
    size_t w = sweep_.size();
    while (j > 0) {
        if (i > 0 && joinBatch_[j - 1] < sweep_[i - 1]) {
            sweep_[--w] = sweep_[--i];
        } else {
            sweep_[--w] = joinBatch_[--j];
        }
    }
    PlaceItems(w);
}

void PhysicsSystem::FindOverlaps() {
    nextTouching_.clear();
    enters_.clear();

    const int axis = SweepAxis();
    stats_.sweepAxis = axis;
    SortSweep(axis);
    const size_t n = sweep_.size();
    const SweepItem* items = sweep_.data();
    // Only pairs with a trigger can report: a collider that is not one looks only at the triggers
    // after it. The pairs still come in the order of a test of every pair in sweep order.
    triggerPlaces_.clear();
    for (size_t k = 0; k < n; ++k) {
        if (items[k].trigger) triggerPlaces_.push_back(static_cast<uint32_t>(k));
    }
    const uint32_t* triggers = triggerPlaces_.data();
    const size_t triggerCount = triggerPlaces_.size();
    size_t sweepPairs = 0, boxTests = 0;
    size_t i = 0;
    for (size_t t = 0; t < triggerCount; ++t) {
        const size_t place = triggers[t];
        const float triggerMin = items[place].min;
        for (; i < place; ++i) {
            const SweepItem& sa = items[i];
            const float aMax = sa.max;
            if (triggerMin > aMax) continue;  // and every later trigger starts later still
            for (size_t u = t; u < triggerCount; ++u) {
                const SweepItem& sb = items[triggers[u]];
                if (sb.min > aMax) break;
                ++sweepPairs;
                TestPair(sa, sb, boxTests);
            }
        }
        const SweepItem& sa = items[place];
        const float aMax = sa.max;
        for (size_t j = place + 1; j < n; ++j) {
            const SweepItem& sb = items[j];
            if (sb.min > aMax) break;
            ++sweepPairs;
            TestPair(sa, sb, boxTests);
        }
        i = place + 1;
    }
    stats_.sweepPairs = sweepPairs;
    stats_.boxTests = boxTests;
    // Pairs of colliders that were disabled, deactivated or destroyed are simply not found again,
    // and a re-enabled collider comes back under a new serial: it enters afresh.
    touching_.swap(nextTouching_);
    stats_.overlaps = touching_.size();
    stats_.enters = enters_.size();
}

void PhysicsSystem::TestPair(const SweepItem& sa, const SweepItem& sb, size_t& boxTests) {
    if (!sa.body && !sb.body) return;
    if (sa.object == sb.object || (sa.body && sa.body == sb.body)) return;
    if (!boxes_[sa.proxy].aabb.Intersects(boxes_[sb.proxy].aabb)) return;
    const Proxy& a = proxies_[sa.proxy];
    const Proxy& b = proxies_[sb.proxy];
    ++boxTests;
    if (!OrientedBox::Overlap(a.box, b.box)) return;
    uint64_t key = PairKey(a.serial, b.serial);
    nextTouching_.insert(key);
    if (!touching_.contains(key)) enters_.push_back({a.collider, b.collider, a.serial, b.serial});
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
            if (!targets_[k].second->alive || !otherToken->alive || !targets_[k].first->isActiveAndEnabled()) continue;
            Component* comp = targets_[k].first;
            Engine::Guard("OnTriggerEnter", [&] { comp->OnTriggerEnter(other); });
        }
    }
    targets_.clear();
}

bool PhysicsSystem::IsTouching(const Collider& a, const Collider& b) const {
    if (!a.slot_.registered() || !b.slot_.registered()) return false;
    return touching_.contains(PairKey(a.slot_.serial, b.slot_.serial));
}

}  // namespace platform
