// The broad phase of PhysicsSystem: the sweep axis, the kept sweep list and the pairs it yields.
#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {
namespace {

// The reach only grows until the list is measured again; a NaN extent leaves it NaN (unknown).
void Stretch(float& reach, float length) {
    if (!std::isnan(reach) && !(length <= reach)) reach = length;
}

// The axis on which the boxes' centres spread most between their quartiles, relative to the boxes'
// mean size there (the first of equals).
int WidestAxis(const Vector3& q1, const Vector3& q3, const Vector3& meanSize) {
    int best = 0;
    float bestScore = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float score = (q3[axis] - q1[axis]) / (meanSize[axis] + 1e-3f);
        if (score > bestScore) {
            bestScore = score;
            best = axis;
        }
    }
    return best;
}

}  // namespace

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
    Vector3 q1(0), q3(0);
    for (int axis = 0; axis < 3; ++axis) {
        q1[axis] = spread_.Nth(axis, n / 4);
        q3[axis] = spread_.Nth(axis, 3 * n / 4);
    }
    return WidestAxis(q1, q3, meanSize);
}

int PhysicsSystem::ChooseSweepAxisByGathering(const Vector3& meanSize) {
    const size_t n = shaped_;
    for (auto& column : scratch_) column.clear();
    for (const ProxyBox& p : boxes_) {
        if (!p.hasShape) continue;
        for (int axis = 0; axis < 3; ++axis) scratch_[axis].push_back(p.aabb.center[axis]);
    }
    Vector3 q1(0), q3(0);
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float>& c = scratch_[axis];
        auto lower = c.begin() + static_cast<long>(n / 4);
        auto upper = c.begin() + static_cast<long>(3 * n / 4);
        std::nth_element(c.begin(), lower, c.end());
        // Everything after the lower quartile is no smaller than it: the upper one is in there.
        std::nth_element(lower + 1, upper, c.end());
        q1[axis] = *lower;
        q3[axis] = *upper;
    }
    return WidestAxis(q1, q3, meanSize);
}

void PhysicsSystem::SortSweep(int axis) {
    if (!sweepKept_ || axis != sweepAxis_) {
        BuildSweep(axis);
        return;
    }
    if (anyGone_) {
        // The items of colliders gone or shapeless leave; the others keep their order.
        size_t kept = 0;
        sweepReach_ = 0;
        for (size_t k = 0; k < sweep_.size(); ++k) {
            if (sweep_[k].proxy == kGone) continue;
            Stretch(sweepReach_, sweep_[k].max - sweep_[k].min);
            sweep_[kept++] = sweep_[k];
        }
        sweep_.resize(kept);
        PlaceItems(0);
        anyGone_ = false;
        triggersKnown_ = false;
    }
    // The others stand where last step's sort put them, so each changed item moved to its place in
    // turn leaves the list sorted as a full sort would (the order is total).
    for (uint32_t index : changed_) {
        const uint32_t place = sweepPlace_[index];
        if (place == kGone) continue;  // to be merged in
        SweepItem& item = sweep_[place];
        const SweepItem now = ItemOf(index, axis);
        if (item.trigger != now.trigger) triggersKnown_ = false;
        item = now;
        Stretch(sweepReach_, item.max - item.min);
        Sift(place);
    }
    changed_.clear();
    MergeJoining(axis);
    if (sweep_.size() == shaped_) return;
    Debug::LogWarning("physics sweep list out of step with the colliders; built afresh");
    BuildSweep(axis);
}

PhysicsSystem::SweepItem PhysicsSystem::ItemOf(uint32_t index, int axis) const {
    const ProxyBox& p = boxes_[index];
    return {p.aabb.min()[axis], p.aabb.max()[axis], p.object, p.body, index, p.trigger};
}

void PhysicsSystem::BuildSweep(int axis) {
    sweep_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].hasShape) sweep_.push_back(ItemOf(static_cast<uint32_t>(i), axis));
    }
    std::sort(sweep_.begin(), sweep_.end());
    sweepReach_ = 0;
    for (const SweepItem& item : sweep_) Stretch(sweepReach_, item.max - item.min);
    triggersKnown_ = false;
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
        if (!boxes_[index].hasShape || sweepPlace_[index] != kGone) continue;
        joinBatch_.push_back(ItemOf(index, axis));
        sweepPlace_[index] = 0;  // taken; its place is set below
        Stretch(sweepReach_, joinBatch_.back().max - joinBatch_.back().min);
    }
    joining_.clear();
    if (joinBatch_.empty()) return;
    triggersKnown_ = false;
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
    // Only pairs with a trigger can report. Either way below, the pairs come in the order a test of
    // every pair along the list meets them.
    const size_t n = sweep_.size();
    if (!triggersKnown_) {
        triggerProxies_.clear();
        for (const SweepItem& item : sweep_) {
            if (item.trigger) triggerProxies_.push_back(item.proxy);
        }
        triggersKnown_ = true;
    }
    triggerPlaces_.clear();
    for (uint32_t proxy : triggerProxies_) triggerPlaces_.push_back(sweepPlace_[proxy]);
    std::sort(triggerPlaces_.begin(), triggerPlaces_.end());
    size_t sweepPairs = 0, boxTests = 0;
    if (triggerPlaces_.size() * 4 <= n && std::isfinite(sweepReach_)) {
        PairsFromTriggers(sweepPairs, boxTests);
    } else {
        PairsAlongTheList(sweepPairs, boxTests);
    }
    stats_.sweepPairs = sweepPairs;
    stats_.boxTests = boxTests;
    // Pairs of colliders that were disabled, deactivated or destroyed are simply not found again,
    // and a re-enabled collider comes back under a new serial: it enters afresh.
    touching_.swap(nextTouching_);
    stats_.overlaps = touching_.size();
    stats_.enters = enters_.size();
}

void PhysicsSystem::PairsFromTriggers(size_t& sweepPairs, size_t& boxTests) {
    const SweepItem* items = sweep_.data();
    const size_t n = sweep_.size();
    candidates_.clear();
    // No item reaches further than its start plus the reach; the margin keeps rounding on the safe
    // side, so an item left out could not have met the trigger.
    const double reach = double(sweepReach_) * 1.001 + 1e-6;
    for (uint32_t place : triggerPlaces_) {
        const SweepItem& trigger = items[place];
        const double start = trigger.min;
        const double margin = reach + 1e-6 * std::fabs(start);
        // The colliders before it that are not triggers (a trigger before it finds it itself).
        for (size_t i = place; i-- > 0;) {
            const SweepItem& sa = items[i];
            if (start - double(sa.min) > margin) break;  // and so is every one before
            if (sa.trigger || trigger.min > sa.max) continue;
            candidates_.push_back({static_cast<uint32_t>(i), place});
        }
        for (size_t j = place + 1; j < n; ++j) {
            if (items[j].min > trigger.max) break;
            candidates_.push_back({place, static_cast<uint32_t>(j)});
        }
    }
    std::sort(candidates_.begin(), candidates_.end());
    for (const auto& [i, j] : candidates_) {
        ++sweepPairs;
        TestPair(items[i], items[j], boxTests);
    }
}

void PhysicsSystem::PairsAlongTheList(size_t& sweepPairs, size_t& boxTests) {
    const SweepItem* items = sweep_.data();
    const size_t n = sweep_.size();
    const uint32_t* triggers = triggerPlaces_.data();
    const size_t triggerCount = triggerPlaces_.size();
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

}  // namespace platform
