// ValueDriver: a driver interpolating a float, int, 2D or 3D vector or colour between two values.
#pragma once

#include <cmath>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/TweenDriver.h"

namespace platform {

namespace TweenValues {

inline float Plus(float a, float b) { return a + b; }
inline int Plus(int a, int b) { return a + b; }
inline Vector2 Plus(const Vector2& a, const Vector2& b) { return a + b; }
inline Vector3 Plus(const Vector3& a, const Vector3& b) { return a + b; }
inline Color Plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Minus(float a, float b) { return a - b; }
inline int Minus(int a, int b) { return a - b; }
inline Vector2 Minus(const Vector2& a, const Vector2& b) { return a - b; }
inline Vector3 Minus(const Vector3& a, const Vector3& b) { return a - b; }
inline Color Minus(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// start + change * f; integers round to the nearest whole number.
inline float Interpolate(float start, float change, double f) { return start + change * static_cast<float>(f); }
inline int Interpolate(int start, int change, double f) {
    return start + static_cast<int>(std::lround(static_cast<double>(change) * f));
}
inline Vector2 Interpolate(const Vector2& start, const Vector2& change, double f) {
    return start + change * static_cast<float>(f);
}
inline Vector3 Interpolate(const Vector3& start, const Vector3& change, double f) {
    return start + change * static_cast<float>(f);
}
inline Color Interpolate(const Color& start, const Color& change, double f) {
    auto k = static_cast<float>(f);
    return {start.r + change.r * k, start.g + change.g * k, start.b + change.b * k, start.a + change.a * k};
}

}  // namespace TweenValues

// Access is any type with `T Get()` and `void Set(const T&)`: a getter/setter pair or a field of a
// transform. The end value is written as given, never recomputed, so it lands without drift.
template <class T, class Access>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Access access, T end) : access_(std::move(access)), given_(end), start_(end), end_(end), change_() {}

    void Capture(bool relative) override {
        start_ = access_.Get();
        end_ = relative ? TweenValues::Plus(start_, given_) : given_;
        change_ = TweenValues::Minus(end_, start_);
    }

    bool CaptureFrom(bool relative) override {
        end_ = access_.Get();
        start_ = relative ? TweenValues::Plus(end_, given_) : given_;
        change_ = TweenValues::Minus(end_, start_);
        access_.Set(start_);
        return true;
    }

    void Apply(float e, int64_t loopOffset) override {
        if (loopOffset == 0 && e == 1.0f) return access_.Set(end_);
        if (loopOffset == 0 && e == 0.0f) return access_.Set(start_);
        access_.Set(TweenValues::Interpolate(start_, change_, static_cast<double>(loopOffset) + e));
    }

private:
    Access access_;
    T given_;
    T start_;
    T end_;
    T change_;
};

}  // namespace platform
