// The anchor points the screen builders place their widgets by, as fractions of the parent's
// rectangle.
#pragma once

#include "platform/core/Math.h"

namespace scenes {

inline constexpr platform::Vector2 kCentre{0.5f, 0.5f};
inline constexpr platform::Vector2 kTop{0.5f, 1};
inline constexpr platform::Vector2 kBottom{0.5f, 0};
inline constexpr platform::Vector2 kTopLeft{0, 1};

}  // namespace scenes
