// PixelArt: RGBA pixels painted from a function of the position, for the placeholder sprites of
// both games' screens.
#pragma once

#include <algorithm>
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
            // A painter that brightens a colour past full (a highlight, a lit edge) gets full, not a
            // channel wrapped round to dark.
            auto channel = [](float v) { return static_cast<uint8_t>(std::lround(255 * std::clamp(v, 0.0f, 1.0f))); };
            out[0] = channel(sum.r / sum.a);
            out[1] = channel(sum.g / sum.a);
            out[2] = channel(sum.b / sum.a);
            out[3] = channel(sum.a / 4);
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

// Whether (dx, dy) lies in a five-pointed star of radius 1 around the origin, a point up (y up):
// the radius swings between 0.45 and 1 around the circle.
inline bool InStar(float dx, float dy) {
    const float r = std::hypot(dx, dy);
    const float a = std::atan2(dy, dx) - 1.5707963f;
    return r <= 0.45f + 0.55f * std::pow(std::fabs(std::cos(2.5f * a)), 6.0f);
}

// Whether (x, y) lies in a w x h box whose corners are rounded by radius r (pixels from the top left).
inline bool InRounded(float x, float y, float w, float h, float r) {
    if (x < 0 || y < 0 || x > w || y > h) return false;
    const float cx = std::fmin(std::fmax(x, r), w - r);
    const float cy = std::fmin(std::fmax(y, r), h - r);
    return std::hypot(x - cx, y - cy) <= r;
}

// An on/off switch at (x, y) of its w x h box: a pill-shaped track with its round knob at the
// right end when on, at the left end when off, the knob's lower edge a little shaded; clear outside.
inline platform::Color SwitchPixel(float x, float y, float w, float h, bool on, platform::Color track,
                                   platform::Color knob) {
    const float r = h / 2;
    const float knobRadius = r * 0.8f;
    const float d = std::hypot(x - (on ? w - r : r), y - r);
    if (d <= knobRadius) {
        const float shade = y > r + knobRadius * 0.55f ? 0.85f : 1.0f;
        return {knob.r * shade, knob.g * shade, knob.b * shade, knob.a};
    }
    if (d <= knobRadius * 1.12f) return {track.r * 0.7f, track.g * 0.7f, track.b * 0.7f, track.a};
    return InRounded(x, y, w, h, r) ? track : kClearPixel;
}

inline std::vector<uint8_t> SwitchPixels(int w, int h, bool on, platform::Color track, platform::Color knob) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return PaintPixels(w, h, [=](float u, float v) { return SwitchPixel(u * fw, v * fh, fw, fh, on, track, knob); });
}

}  // namespace scenes
