/*
 * Maintains three sorted columns, one per axis, so that extremes and k-th values can be read by
 * index. A box's coordinates are inserted, dropped and shifted independently, with the caller
 * keeping the place hints that spare a binary search. NaN would break the sort order, so it is
 * only counted. A false result means a value was not found where the caller said it was held.
 */
#include "platform/physics/CentreSpread.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CentreSpread::Clear() {
    for (auto& column : columns_) column.clear();
    count_ = 0;
    unordered_ = 0;
}

void CentreSpread::Insert(const Vector3& centre, Places& at) {
    for (int axis = 0; axis < 3; ++axis) Add(axis, centre[axis], at[axis]);
    ++count_;
}

bool CentreSpread::Erase(const Vector3& centre, Places& at) {
    if (count_ == 0) return false;
    bool held = true;
    // Drop stands before held so that it runs on all three axes even after one has failed.
    for (int axis = 0; axis < 3; ++axis) held = Drop(axis, centre[axis], at[axis]) && held;
    --count_;
    return held;
}

bool CentreSpread::Move(const Vector3& from, const Vector3& to, Places& at) {
    bool held = true;
    for (int axis = 0; axis < 3; ++axis) held = Shift(axis, from[axis], to[axis], at[axis]) && held;
    return held;
}

void CentreSpread::Add(int axis, float value, uint32_t& at) {
    if (std::isnan(value)) {
        ++unordered_;
        return;
    }
    std::vector<float>& c = columns_[axis];
    auto it = c.insert(std::upper_bound(c.begin(), c.end(), value), value);
    at = static_cast<uint32_t>(it - c.begin());
}

long CentreSpread::Find(int axis, float value, uint32_t at) const {
    const std::vector<float>& c = columns_[axis];
    // Equal values are interchangeable (a zero of either sign included): any one of them will do.
    if (at < c.size() && c[at] == value) return long(at);
    // The hint was stale, as happens when other insertions or erasures shift the column, so the
    // value is searched for.
    auto it = std::lower_bound(c.begin(), c.end(), value);
    if (it == c.end() || *it != value) return -1;
    return long(it - c.begin());
}

bool CentreSpread::Drop(int axis, float value, uint32_t at) {
    if (std::isnan(value)) {
        if (unordered_ == 0) return false;
        --unordered_;
        return true;
    }
    const long place = Find(axis, value, at);
    if (place < 0) return false;
    std::vector<float>& c = columns_[axis];
    c.erase(c.begin() + place);
    return true;
}

bool CentreSpread::Shift(int axis, float from, float to, uint32_t& at) {
    if (from == to) return true;
    if (std::isnan(from) || std::isnan(to)) {
        const bool held = Drop(axis, from, at);
        Add(axis, to, at);
        return held;
    }
    const long found = Find(axis, from, at);
    if (found < 0) {
        // The new value goes in even though the old one was missing; the false result still
        // reports the mismatch.
        Add(axis, to, at);
        return false;
    }
    // A box moves a little between steps: walk it to its new place rather than erase and insert.
    std::vector<float>& c = columns_[axis];
    size_t p = size_t(found);
    // Neighbours slide over the gap until the new value fits. In 1, 3, 5, 8, moving 3 to 6 shifts
    // 5 left and gives 1, 5, 6, 8, with the place now 2.
    if (to > from) {
        while (p + 1 < c.size() && c[p + 1] < to) {
            c[p] = c[p + 1];
            ++p;
        }
    } else {
        while (p > 0 && c[p - 1] > to) {
            c[p] = c[p - 1];
            --p;
        }
    }
    c[p] = to;
    at = static_cast<uint32_t>(p);
    return true;
}

}  // namespace platform
