// The knife game screens' placeholder sprites, registered with the resources at the paths the
// panels load them from.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace scenes {

// How a placeholder sprite draws: a shape the back end's placeholder art understands ("rect",
// "rounded", "circle", "ring", "knife", "bar", "gear", "speaker", "phone", "back"), a tint and an
// optional label drawn over it.
struct SpriteRecipe {
    std::string shape = "rounded";
    platform::Color tint = platform::Color::White();
    std::string label;
    int width = 128;
    int height = 128;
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
