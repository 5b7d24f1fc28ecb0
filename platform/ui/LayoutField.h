// LayoutField: a public UI field whose writes count as layout changes (they may change what the
// pointer hits), read and written like the plain value.
#pragma once

#include "platform/core/Transform.h"

namespace platform {

template <class T>
class LayoutField {
public:
    LayoutField(T value = T{}) : value_(value) {}  // NOLINT: reads and writes like a T
    LayoutField& operator=(T value) {
        if (value != value_) {
            value_ = value;
            Transform::LayoutChanged();
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT

private:
    T value_;
};

}  // namespace platform
