// The knife game screens' placeholder sprites, registered with the resources at the paths the
// panels load them from.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace scenes {

// How a placeholder sprite draws: a shape the back end draws from its recipe ("rect", "rounded",
// "circle"; others draw as "rect"), a tint, a label for logs and tools (the back end does not draw
// it: words a player must read go in a Text), and optionally its own RGBA pixels (width x height).
struct SpriteRecipe {
    std::string shape = "rounded";
    platform::Color tint = platform::Color::White();
    std::string label;
    int width = 128;
    int height = 128;
    std::vector<uint8_t> pixels;
    // Paints the pixels on their first read (the first draw), never at registration: a run that
    // never draws the sprite never pays for it. What it captures must outlive the sprite.
    std::function<std::vector<uint8_t>()> paint;
};

// Registers every sprite of the knife game screens once per engine (a reload finds them there):
// the shared paths "GameUI/Fruit/<fruit>" and "GameUI/Fruit/bullion", "GameUI/Num/0".."5",
// "GameUI/Kinef/1".."9", "ShopUI/BuyBtn/500gray", "ShopUI/BuyBtn/500green",
// "ShopUI/Progress/bluepoint", "ShopUI/Progress/graypoint", and the menu, settings and HUD art.
void RegisterKnifeArt();

// Registers a sprite named after the last segment of its path ("GameUI/Num/3" is named "3", which
// is what the panels compare), unless the path already holds one. Returns the sprite at the path.
platform::SpritePtr RegisterSprite(const std::string& path, const SpriteRecipe& recipe);

}  // namespace scenes
