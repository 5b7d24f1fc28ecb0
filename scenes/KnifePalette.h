// The knife game's placeholder colours, shared by every panel and sprite so the screens match.
#pragma once

#include "platform/core/Math.h"

namespace scenes::palette {

inline constexpr platform::Color kGold{1.0f, 0.78f, 0.16f, 1};
inline constexpr platform::Color kBlue{0.27f, 0.55f, 0.95f, 1};
inline constexpr platform::Color kGreen{0.3f, 0.8f, 0.35f, 1};
inline constexpr platform::Color kGray{0.55f, 0.55f, 0.58f, 1};
inline constexpr platform::Color kInk{0.15f, 0.15f, 0.2f, 1};

}  // namespace scenes::palette
