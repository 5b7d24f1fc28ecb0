// The investigation game's placeholder palette: ink, paper and the evening colours of its screens.
#pragma once

#include "platform/core/Math.h"

namespace scenes {

inline constexpr platform::Color kInvInk{0.16f, 0.13f, 0.11f, 1};
inline constexpr platform::Color kInvPaper{0.96f, 0.92f, 0.82f, 1};
inline constexpr platform::Color kInvNight{0.11f, 0.14f, 0.22f, 1};
inline constexpr platform::Color kInvDusk{0.22f, 0.17f, 0.26f, 1};
inline constexpr platform::Color kInvDesk{0.30f, 0.21f, 0.15f, 1};
inline constexpr platform::Color kInvBrass{0.86f, 0.66f, 0.30f, 1};

// The placeholder sprites several screens share (registered by the scene and the coin counters).
inline constexpr const char* kPanelSprite = "Investigation/panel";
inline constexpr const char* kButtonSprite = "Investigation/button";
inline constexpr const char* kCoinSprite = "Investigation/coin";
inline constexpr const char* kHeartSprite = "Investigation/heart";
inline constexpr const char* kSpinnerSprite = "Investigation/spinner";

// The sizes of the popups' buttons: one across the panel, or two side by side.
inline constexpr platform::Vector2 kWideButton{560, 140};
inline constexpr platform::Vector2 kHalfButton{390, 140};

}  // namespace scenes
