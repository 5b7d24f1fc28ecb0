// LayoutField: a public UI field whose writes count as layout changes (they may change what the
// pointer hits) and, for canvas group flags, as structure changes; read and written like the value.
#pragma once

#include "platform/core/Transform.h"

namespace platform {

template <class T, bool Structure = false>
class LayoutField {
public:
    LayoutField(T value = T{}) : value_(value) {}  // NOLINT: reads and writes like a T
    LayoutField& operator=(T value) {
        if (value != value_) {
            value_ = value;
            Transform::LayoutChanged();
            if constexpr (Structure) Transform::StructureChanged();
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT

private:
    T value_;
};

}  // namespace platform
