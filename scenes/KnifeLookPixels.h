// KnifeLookPixels: the knife game's pictures of fruits and knives, painted from their looks so the
// HUD, the album, the shop and the reward boxes show what the scene shows.
#pragma once

#include <cstdint>
#include <vector>

#include "scenes/KnifeLook.h"

namespace scenes {

class KnifeLookPixels {
public:
    // The body from the side, its back end on the left, in its own skin and marks, with what grows
    // on it; `aspect` is its length over its height.
    static std::vector<uint8_t> Fruit(const FruitLook& look, float aspect, int width, int height);
    // The knife standing tip up, edge on the right, in the proportions of the one in the hand.
    static std::vector<uint8_t> Knife(const KnifeSkinLook& look, int width, int height);
    // Pixels from the blade's leftmost to its rightmost point in a knife picture of this height.
    static float BladePixelsWide(const KnifeSkinLook& look, int height);
};

}  // namespace scenes
