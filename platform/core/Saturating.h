// Saturating: sums and differences of signed whole numbers that stop at the ends of the type instead
// of overflowing (a tampered or huge stored value stays ordered rather than wrapping round).
#pragma once

#include <limits>
#include <type_traits>

namespace platform {

template <class T>
constexpr T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
    if (b < 0 && a < std::numeric_limits<T>::min() - b) return std::numeric_limits<T>::min();
    return static_cast<T>(a + b);
}

template <class T>
constexpr T SaturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    if (b < 0 && a > std::numeric_limits<T>::max() + b) return std::numeric_limits<T>::max();
    if (b > 0 && a < std::numeric_limits<T>::min() + b) return std::numeric_limits<T>::min();
    return static_cast<T>(a - b);
}

}  // namespace platform
