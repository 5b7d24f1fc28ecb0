// BroadPhase: the physics system's sort and sweep. It keeps, between steps, the boxes' centres
// sorted along each axis, the sweep axis and the sweep list in order along it, and yields the pairs
// with a trigger whose extents meet on that axis, in sweep order.
//
// The axis is the one on which the colliders spread most relative to their size (the track runs
// along one axis, so a fixed axis would put every object in one long run; the interquartile spread
// keeps a few far-flung falling slices from choosing the axis). It is chosen again when the
// colliders' count or spread changes by half; the centres' extent and quartiles come from the
// sorted centres (CentreSpread) rather than a pass over every box.
//
// The sweep list is kept while the axis stays: boxes that go or lose their shape leave it, those
// that come, gain one or take a gone one's index are merged in, and only items whose boxes changed
// move. Only pairs with a trigger can report, so while triggers are few each looks along the list
// from itself, as far as the longest extent reaches. None of it changes which pairs are yielded:
// they come in sweep order along the axis in use (along the axis, then by the box's index).
//
// The boxes are the physics system's, one per registered collider at the collider's index; the
// system tells the broad phase when a box is added or removed, gains or loses its shape, or changes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/CentreSpread.h"

namespace platform {

class GameObject;
class Rigidbody;

class BroadPhase {
public:
    // What a step reads of every collider, packed.
    struct Box {
        Bounds aabb;
        const GameObject* object = nullptr;
        const Rigidbody* body = nullptr;
        bool hasShape = false;
        bool trigger = false;
        bool fresh = false;  // to be read whole at the next step
    };
    // A box's extent on the sweep axis and what the pair filter needs, packed for the sweep.
    struct Item {
        float min;
        float max;
        const GameObject* object;
        const Rigidbody* body;
        uint32_t box;
        bool trigger;
        // The sweep order: along the axis, then by index (indices are unique, so the order is total).
        bool operator<(const Item& o) const { return min < o.min || (min == o.min && box < o.box); }
    };

    explicit BroadPhase(const std::vector<Box>& boxes) : boxes_(boxes) {}
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // A box was appended (without a shape yet).
    void Added();
    // The box at `index` is removed and the last one takes its index; call before either leaves the
    // boxes, after the removed one lost its shape.
    void Removing(size_t index);
    void GainedShape(size_t index);
    // `centre`: the box's centre as it was when it was last told of.
    void LostShape(size_t index, const Vector3& centre);
    // The box's centre moved from `before` to its present one (its item changed with it).
    void Moved(size_t index, const Vector3& before) {
        if (!spread_.Move(before, boxes_[index].aabb.center, spreadAt_[index].at)) spreadLost_ = true;
        changed_.push_back(static_cast<uint32_t>(index));
    }
    // The box's trigger flag or body changed.
    void Changed(size_t index) { changed_.push_back(static_cast<uint32_t>(index)); }

    // Boxes with a shape.
    size_t shaped() const { return shaped_; }
    // After the boxes of a step were read: the centres' extent.
    void MeasureCentres();
    // Chooses the axis (again only after much change), brings the sweep list in order along it and
    // finds the triggers' places; returns the axis (0 x, 1 y, 2 z).
    int Sort();
    // Calls test(a, b) for each pair with a trigger whose extents meet on the axis, a before b in
    // sweep order, in the order a test of every pair along the list meets them; returns how many.
    template <class Test>
    size_t ForEachPair(Test&& test);

private:
    static constexpr uint32_t kGone = UINT32_MAX;

    int SweepAxis();
    int ChooseSweepAxis();
    // While a centre has a NaN coordinate the sorted centres do not serve: the extent and the
    // quartiles are gathered from every box.
    void GatherCentreExtent();
    int ChooseSweepAxisByGathering(const Vector3& meanSize);
    void RebuildSpread();
    // The box's item in the kept list leaves it at the next sort.
    void Drop(size_t index);
    // The list in order along the axis: kept while the axis stays (the items of boxes gone dropped,
    // those whose boxes changed moved to their new places, those of boxes come merged in), built and
    // sorted afresh otherwise.
    void SortList(int axis);
    // The box's item as its box, body and trigger flag stand now.
    Item ItemOf(uint32_t index, int axis) const;
    void Build(int axis);
    void Forget();
    // Moves the item at `place`, whose extent changed, to where it belongs among the others.
    void Sift(size_t place);
    void MergeJoining(int axis);
    void PlaceItems(size_t from);
    void FindTriggers();
    // From the few triggers outward, or (many triggers, or an extent that is not finite) by passing
    // over every item.
    template <class Test>
    size_t PairsFromTriggers(Test& test);
    template <class Test>
    size_t PairsAlongTheList(Test& test);

    const std::vector<Box>& boxes_;
    size_t shaped_ = 0;
    // The centres of the boxes with a shape, and where each box's centre stands in them.
    CentreSpread spread_;
    struct SpreadPlaces {
        CentreSpread::Places at = {0, 0, 0};
    };
    std::vector<SpreadPlaces> spreadAt_;
    bool spreadLost_ = false;  // the centres went out of step with the boxes: gather afresh
    Vector3 centreLow_{0, 0, 0};  // the boxes' centres' extent this step
    Vector3 centreHigh_{0, 0, 0};
    std::vector<float> scratch_[3];  // the boxes' centres along each axis, for choosing the axis
    int axis_ = 0;
    size_t axisCount_ = 0;         // boxes when the axis was chosen; 0: not chosen yet
    Vector3 axisSpread_{0, 0, 0};  // extent of the boxes' centres then
    // Kept between steps; false until the list was first built and after the axis changed.
    std::vector<Item> items_;
    bool kept_ = false;
    int keptAxis_ = 0;
    // Parallel to the boxes: the place of the box's item in items_, or kGone. An item of a box gone
    // is marked kGone in items_ and dropped at the next sort.
    std::vector<uint32_t> place_;
    bool anyGone_ = false;
    std::vector<uint32_t> changed_;  // boxes whose items changed this step (maybe twice over)
    // Boxes without an item that are to be merged in: those that gained a shape, and those whose
    // index changed (their place among equal extents goes with it).
    std::vector<uint32_t> joining_;
    std::vector<Item> joinBatch_;
    std::vector<uint32_t> triggerBoxes_;  // the boxes of the triggers' items, while known
    bool triggersKnown_ = false;
    std::vector<uint32_t> triggerPlaces_;  // the places of the triggers' items, in sweep order
    // No item is longer than this on the sweep axis (it may be longer than the longest one).
    float reach_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> candidates_;  // places of pairs to test, this step
};

template <class Test>
size_t BroadPhase::ForEachPair(Test&& test) {
    if (triggerPlaces_.size() * 4 <= items_.size() && std::isfinite(reach_)) return PairsFromTriggers(test);
    return PairsAlongTheList(test);
}

template <class Test>
size_t BroadPhase::PairsFromTriggers(Test& test) {
    const Item* items = items_.data();
    const size_t n = items_.size();
    candidates_.clear();
    // No item reaches further than its start plus the reach; the margin keeps rounding on the safe
    // side, so an item left out could not have met the trigger.
    const double reach = double(reach_) * 1.001 + 1e-6;
    for (uint32_t place : triggerPlaces_) {
        const Item& trigger = items[place];
        const double start = trigger.min;
        const double margin = reach + 1e-6 * std::fabs(start);
        // The boxes before it that are not triggers (a trigger before it finds it itself).
        for (size_t i = place; i-- > 0;) {
            const Item& sa = items[i];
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
    for (const auto& [i, j] : candidates_) test(items[i], items[j]);
    return candidates_.size();
}

template <class Test>
size_t BroadPhase::PairsAlongTheList(Test& test) {
    const Item* items = items_.data();
    const size_t n = items_.size();
    const uint32_t* triggers = triggerPlaces_.data();
    const size_t triggerCount = triggerPlaces_.size();
    size_t pairs = 0;
    size_t i = 0;
    for (size_t t = 0; t < triggerCount; ++t) {
        const size_t place = triggers[t];
        const float triggerMin = items[place].min;
        for (; i < place; ++i) {
            const Item& sa = items[i];
            const float aMax = sa.max;
            if (triggerMin > aMax) continue;  // and every later trigger starts later still
            for (size_t u = t; u < triggerCount; ++u) {
                const Item& sb = items[triggers[u]];
                if (sb.min > aMax) break;
                ++pairs;
                test(sa, sb);
            }
        }
        const Item& sa = items[place];
        const float aMax = sa.max;
        for (size_t j = place + 1; j < n; ++j) {
            const Item& sb = items[j];
            if (sb.min > aMax) break;
            ++pairs;
            test(sa, sb);
        }
        i = place + 1;
    }
    return pairs;
}

}  // namespace platform
