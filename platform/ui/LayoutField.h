// LayoutField: a public UI field whose writes count as layout changes (they may change what the
// pointer hits), as changes of what can take the pointer (raycast targets, canvas order) or, for
// canvas group flags, also as structure changes; read and written like the value.
#pragma once

#include "platform/core/Transform.h"

namespace platform {

enum class FieldChange { Layout, Tree, Structure };

template <class T, FieldChange Change = FieldChange::Layout>
class LayoutField {
public:
    LayoutField(T value = T{}) : value_(value) {}  // NOLINT: reads and writes like a T
    LayoutField& operator=(T value) {
        if (value != value_) {
            value_ = value;
            if constexpr (Change == FieldChange::Layout) {
                Transform::LayoutChanged();
            } else {
                Transform::LayoutTreeChanged();
            }
            if constexpr (Change == FieldChange::Structure) Transform::StructureChanged();
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT

private:
    T value_;
};

}  // namespace platform
