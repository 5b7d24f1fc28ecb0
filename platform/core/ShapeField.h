// ShapeField: a public field that a collision shape is built from (a collider's box or trigger
// flag, a mesh's shape and size); read and written like the value. Every write that changes it,
// and every field made or dropped with its component, moves one shape version, so the physics
// system reads the shapes again only after one of them may have changed.
#pragma once

#include <cstdint>
#include <utility>

namespace platform {

class ShapeVersion {
public:
    static uint64_t Current() { return value_; }
    static void Changed() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

template <class T>
class ShapeField {
public:
    ShapeField(T value = T{}) : value_(std::move(value)) { ShapeVersion::Changed(); }  // NOLINT: like a T
    ShapeField(const ShapeField& other) : value_(other.value_) { ShapeVersion::Changed(); }
    ~ShapeField() { ShapeVersion::Changed(); }
    ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
    ShapeField& operator=(T value) {
        if (!(value == value_)) {
            value_ = std::move(value);
            ShapeVersion::Changed();
        }
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
};

}  // namespace platform
