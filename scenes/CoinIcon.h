// The coin beside a coin amount, shared by both games' screens: the icon at the left of a box and
// the rest of the box for the amount.
#pragma once

#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace scenes {

// How one game draws its coin: the sprite tinted, and, when given, the same sprite smaller and in a
// second tint over it (a rim that sets the coin off a gold badge).
struct CoinLook {
    std::string sprite;
    platform::Color tint = platform::Color::White();
    std::optional<platform::Color> face;
};

// A coin icon of the given side at the left of `box` and, returned, an object over the rest of the
// box for the amount, named `amountName`. On a raised badge both sit `lift` up, off its lip.
platform::GameObject& AddCoinIcon(platform::GameObject& box, float side, const CoinLook& look,
                                  const std::string& amountName = "Amount", float lift = 0);

}  // namespace scenes
