// Sprite: a named image that UI images and renderers draw; pixels are optional (placeholder art
// draws from its colour and shape recipe).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
    std::string name;
    int width = 64;   // in pixels; the native size of an image showing it
    int height = 64;
    Color tint = Color::White();
    // RGBA8, row-major, top row first; empty when the back end draws the sprite from its recipe.
    std::vector<uint8_t> pixels;
    // A free-form drawing recipe the placeholder art understands ("circle", "rounded", "knife", ...).
    std::string shape = "rect";
    std::string label;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
