// CentreSpread: the centres of the broad phase's shaped boxes, each axis kept sorted as boxes come, go and move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A step reads the centres' extent and quartiles from here instead of passing over every box; the
// figures are those of the multiset of centres, so they do not depend on the order boxes came in.
class CentreSpread {
public:
    // Where a centre was last seen in each column: a guess, checked before it is used, that spares
    // the search while the values around it stay put.
    using Places = uint32_t[3];

    void Clear();
    void Insert(const Vector3& centre, Places& at);
    // False when the centre was not held (the caller's bookkeeping went wrong: gather afresh).
    bool Erase(const Vector3& centre, Places& at);
    bool Move(const Vector3& from, const Vector3& to, Places& at);

    // False while some coordinate held is NaN: it has no place in a sorted column, so the figures
    // below leave it out and the caller must gather them itself.
    bool ordered() const { return unordered_ == 0; }
    // Centres held (NaN coordinates included).
    size_t size() const { return count_; }
    // The smallest and largest coordinate on an axis; only with size() > 0 and ordered().
    float Low(int axis) const { return columns_[axis].front(); }
    float High(int axis) const { return columns_[axis].back(); }
    // The coordinate that would stand k-th on the axis in sorted order; only with k < size(), ordered().
    float Nth(int axis, size_t k) const { return columns_[axis][k]; }

private:
    void Add(int axis, float value, uint32_t& at);
    // The place of a value held, or -1.
    long Find(int axis, float value, uint32_t at) const;
    bool Drop(int axis, float value, uint32_t at);
    bool Shift(int axis, float from, float to, uint32_t& at);

    std::vector<float> columns_[3];
    size_t count_ = 0;
    size_t unordered_ = 0;  // NaN coordinates held, over all axes
};

}  // namespace platform
