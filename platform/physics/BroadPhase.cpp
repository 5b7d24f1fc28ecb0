#include "platform/physics/BroadPhase.h"

#include "platform/core/Debug.h"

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

void BroadPhase::Added() {
    place_.push_back(kGone);
    spreadAt_.emplace_back();
}

void BroadPhase::Removing(size_t index) {
    const size_t last = place_.size() - 1;
    std::erase(joining_, static_cast<uint32_t>(index));
    if (index != last) {
        if (kept_ && boxes_[last].hasShape && place_[last] != kGone) {
            // Its new index places it differently among equal extents: it leaves the list and is
            // merged in again, so the items that stay keep an order that holds.
            Drop(last);
            joining_.push_back(static_cast<uint32_t>(last));
        }
        for (uint32_t& j : joining_) {
            if (j == last) j = static_cast<uint32_t>(index);
        }
        place_[index] = place_[last];
        spreadAt_[index] = spreadAt_[last];
    }
    place_.pop_back();
    spreadAt_.pop_back();
    triggersKnown_ = false;
    // Past this, building the list afresh is cheaper than merging (a scene unloading).
    if (joining_.size() > 16 && joining_.size() > items_.size() / 2) Forget();
}

void BroadPhase::GainedShape(size_t index) {
    ++shaped_;
    spread_.Insert(boxes_[index].aabb.center, spreadAt_[index].at);
    if (kept_) joining_.push_back(static_cast<uint32_t>(index));
}

void BroadPhase::LostShape(size_t index, const Vector3& centre) {
    --shaped_;
    if (!spread_.Erase(centre, spreadAt_[index].at)) spreadLost_ = true;
    Drop(index);
}

void BroadPhase::MeasureCentres() {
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
}

void BroadPhase::GatherCentreExtent() {
    // In locals: members would be written back on every turn of the loop.
    size_t shaped = 0;
    Vector3 low(0), high(0);
    for (const Box& p : boxes_) {
        if (!p.hasShape) continue;
        if (shaped == 0) low = high = p.aabb.center;
        low = glm::min(low, p.aabb.center);
        high = glm::max(high, p.aabb.center);
        ++shaped;
    }
    centreLow_ = low;
    centreHigh_ = high;
}

void BroadPhase::RebuildSpread() {
    spread_.Clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].hasShape) spread_.Insert(boxes_[i].aabb.center, spreadAt_[i].at);
    }
    spreadLost_ = false;
}

void BroadPhase::Drop(size_t index) {
    if (!kept_) return;
    const uint32_t place = place_[index];
    if (place == kGone) return;  // it has no item yet: it waits to be merged in
    if (place < items_.size() && items_[place].box == index) {
        items_[place].box = kGone;
        anyGone_ = true;
    } else {
        Forget();  // not where it should be: build the list afresh
    }
    place_[index] = kGone;
}

int BroadPhase::Sort() {
    const int axis = SweepAxis();
    SortList(axis);
    FindTriggers();
    return axis;
}

int BroadPhase::SweepAxis() {
    const size_t n = shaped_;
    if (n < 8) {
        axisCount_ = 0;
        return 0;
    }
    const Vector3 spread = centreHigh_ - centreLow_;
    // Half as many more or fewer boxes, or half as wide again or narrower on some axis (spreads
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

int BroadPhase::ChooseSweepAxis() {
    const size_t n = shaped_;
    if (n < 8) return 0;
    // Summed in the boxes' order, so the same boxes give the same figure to the last bit.
    Vector3 meanSize(0);
    for (const Box& p : boxes_) {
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

int BroadPhase::ChooseSweepAxisByGathering(const Vector3& meanSize) {
    const size_t n = shaped_;
    for (auto& column : scratch_) column.clear();
    for (const Box& p : boxes_) {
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

void BroadPhase::SortList(int axis) {
    if (!kept_ || axis != keptAxis_) {
        Build(axis);
        return;
    }
    if (anyGone_) {
        // The items of boxes gone or shapeless leave; the others keep their order.
        size_t kept = 0;
        reach_ = 0;
        for (size_t k = 0; k < items_.size(); ++k) {
            if (items_[k].box == kGone) continue;
            Stretch(reach_, items_[k].max - items_[k].min);
            items_[kept++] = items_[k];
        }
        items_.resize(kept);
        PlaceItems(0);
        anyGone_ = false;
        triggersKnown_ = false;
    }
    // The others stand where last step's sort put them, so each changed item moved to its place in
    // turn leaves the list sorted as a full sort would (the order is total).
    for (uint32_t index : changed_) {
        const uint32_t place = place_[index];
        if (place == kGone) continue;  // to be merged in
        Item& item = items_[place];
        const Item now = ItemOf(index, axis);
        if (item.trigger != now.trigger) triggersKnown_ = false;
        item = now;
        Stretch(reach_, item.max - item.min);
        Sift(place);
    }
    changed_.clear();
    MergeJoining(axis);
    if (items_.size() == shaped_) return;
    Debug::LogWarning("physics sweep list out of step with the colliders; built afresh");
    Build(axis);
}

BroadPhase::Item BroadPhase::ItemOf(uint32_t index, int axis) const {
    const Box& p = boxes_[index];
    return {p.aabb.min()[axis], p.aabb.max()[axis], p.object, p.body, index, p.trigger};
}

void BroadPhase::Build(int axis) {
    items_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].hasShape) items_.push_back(ItemOf(static_cast<uint32_t>(i), axis));
    }
    std::sort(items_.begin(), items_.end());
    reach_ = 0;
    for (const Item& item : items_) Stretch(reach_, item.max - item.min);
    triggersKnown_ = false;
    std::fill(place_.begin(), place_.end(), kGone);
    PlaceItems(0);
    joining_.clear();
    changed_.clear();
    anyGone_ = false;
    kept_ = true;
    keptAxis_ = axis;
}

void BroadPhase::Forget() {
    kept_ = false;
    joining_.clear();
}

void BroadPhase::Sift(size_t place) {
    Item* items = items_.data();
    const size_t n = items_.size();
    const Item item = items[place];
    size_t j = place;
    while (j > 0 && item < items[j - 1]) {
        items[j] = items[j - 1];
        place_[items[j].box] = static_cast<uint32_t>(j);
        --j;
    }
    if (j == place) {
        while (j + 1 < n && items[j + 1] < item) {
            items[j] = items[j + 1];
            place_[items[j].box] = static_cast<uint32_t>(j);
            ++j;
        }
    }
    items[j] = item;
    place_[item.box] = static_cast<uint32_t>(j);
}

void BroadPhase::PlaceItems(size_t from) {
    for (size_t k = from; k < items_.size(); ++k) place_[items_[k].box] = static_cast<uint32_t>(k);
}

void BroadPhase::MergeJoining(int axis) {
    if (joining_.empty()) return;
    joinBatch_.clear();
    for (uint32_t index : joining_) {
        if (!boxes_[index].hasShape || place_[index] != kGone) continue;
        joinBatch_.push_back(ItemOf(index, axis));
        place_[index] = 0;  // taken; its place is set below
        Stretch(reach_, joinBatch_.back().max - joinBatch_.back().min);
    }
    joining_.clear();
    if (joinBatch_.empty()) return;
    triggersKnown_ = false;
    std::sort(joinBatch_.begin(), joinBatch_.end());
    // Merged from the back, so neither list moves more than once.
    size_t i = items_.size();
    size_t j = joinBatch_.size();
    items_.resize(i + j);
    size_t w = items_.size();
    while (j > 0) {
        if (i > 0 && joinBatch_[j - 1] < items_[i - 1]) {
            items_[--w] = items_[--i];
        } else {
            items_[--w] = joinBatch_[--j];
        }
    }
    PlaceItems(w);
}

void BroadPhase::FindTriggers() {
    // Only pairs with a trigger can report. Either way the pairs are found, they come in the order a
    // test of every pair along the list meets them.
    if (!triggersKnown_) {
        triggerBoxes_.clear();
        for (const Item& item : items_) {
            if (item.trigger) triggerBoxes_.push_back(item.box);
        }
        triggersKnown_ = true;
    }
    triggerPlaces_.clear();
    for (uint32_t box : triggerBoxes_) triggerPlaces_.push_back(place_[box]);
    std::sort(triggerPlaces_.begin(), triggerPlaces_.end());
}

}  // namespace platform
