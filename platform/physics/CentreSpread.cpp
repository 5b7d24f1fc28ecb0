#include "platform/physics/CentreSpread.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CentreSpread::Clear() {
    for (auto& column : columns_) column.clear();
    count_ = 0;
    unordered_ = 0;
}

void CentreSpread::Insert(const Vector3& centre) {
    for (int axis = 0; axis < 3; ++axis) Add(axis, centre[axis]);
    ++count_;
}

bool CentreSpread::Erase(const Vector3& centre) {
    if (count_ == 0) return false;
    bool held = true;
    for (int axis = 0; axis < 3; ++axis) held = Drop(axis, centre[axis]) && held;
    --count_;
    return held;
}

bool CentreSpread::Move(const Vector3& from, const Vector3& to) {
    bool held = true;
    for (int axis = 0; axis < 3; ++axis) held = Shift(axis, from[axis], to[axis]) && held;
    return held;
}

void CentreSpread::Add(int axis, float value) {
    if (std::isnan(value)) {
        ++unordered_;
        return;
    }
    std::vector<float>& c = columns_[axis];
    c.insert(std::upper_bound(c.begin(), c.end(), value), value);
}

bool CentreSpread::Drop(int axis, float value) {
    if (std::isnan(value)) {
        if (unordered_ == 0) return false;
        --unordered_;
        return true;
    }
    std::vector<float>& c = columns_[axis];
    // Equal values are interchangeable (a zero of either sign included): any one of them will do.
    auto it = std::lower_bound(c.begin(), c.end(), value);
    if (it == c.end() || *it != value) return false;
    c.erase(it);
    return true;
}

bool CentreSpread::Shift(int axis, float from, float to) {
    if (from == to) return true;
    if (std::isnan(from) || std::isnan(to)) {
        const bool held = Drop(axis, from);
        Add(axis, to);
        return held;
    }
    // A box moves a little between steps: walk it to its new place rather than erase and insert.
    std::vector<float>& c = columns_[axis];
    auto it = std::lower_bound(c.begin(), c.end(), from);
    if (it == c.end() || *it != from) {
        Add(axis, to);
        return false;
    }
    size_t p = static_cast<size_t>(it - c.begin());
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
    return true;
}

}  // namespace platform
