// PixelArt: RGBA pixels painted from a function of the position, for the placeholder sprites of
// both games' screens.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace scenes {

inline constexpr platform::Color kClearPixel{0, 0, 0, 0};

// RGBA pixels of w x h painted by f(u, v) -> colour, u and v in 0..1 from the top left, with 2 x 2
// samples a pixel so edges come out soft.
template <class F>
std::vector<uint8_t> PaintPixels(int w, int h, F f) {
    using platform::Color;
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color sum{0, 0, 0, 0};
            for (int s = 0; s < 4; ++s) {
                const float dx = (s % 2) != 0 ? 0.75f : 0.25f;
                const float dy = s >= 2 ? 0.75f : 0.25f;
                float u = (static_cast<float>(x) + dx) / static_cast<float>(w);
                float v = (static_cast<float>(y) + dy) / static_cast<float>(h);
                Color c = f(u, v);
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            uint8_t* out = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            if (sum.a <= 0) continue;
            out[0] = static_cast<uint8_t>(std::lround(255 * sum.r / sum.a));
            out[1] = static_cast<uint8_t>(std::lround(255 * sum.g / sum.a));
            out[2] = static_cast<uint8_t>(std::lround(255 * sum.b / sum.a));
            out[3] = static_cast<uint8_t>(std::lround(255 * sum.a / 4));
        }
    }
    return px;
}

// A white ring of the given inner radius (0..1 of the outer one).
inline std::vector<uint8_t> RingPixels(int side, float inner) {
    return PaintPixels(side, side, [inner](float u, float v) {
        float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        return r <= 1 && r >= inner ? platform::Color::White() : kClearPixel;
    });
}

}  // namespace scenes
