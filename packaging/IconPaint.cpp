// Paints the desktop icon (a blade through a cut orange on a rounded tile) with the same pixel
// painter as the game's placeholder art, and writes it as a PNG: fingertip_icon <file> [side].
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/sdl/SdlPngSprites.h"
#include "scenes/PixelArt.h"

namespace {

using platform::Color;

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Inside a square of side 1 with corners rounded by radius r.
bool InRoundedSquare(float u, float v, float inset, float r) {
    const float x = std::max({inset + r - u, u - (1 - inset - r), 0.0f});
    const float y = std::max({inset + r - v, v - (1 - inset - r), 0.0f});
    return u >= inset && u <= 1 - inset && v >= inset && v <= 1 - inset && x * x + y * y <= r * r;
}

// One half of the orange, cut along the vertical through its centre; `side` -1 the left, +1 the right.
bool OrangeHalf(float u, float v, float cx, float cy, float radius, float side, Color& out) {
    const float dx = u - cx, dy = v - cy;
    const float d = std::hypot(dx, dy) / radius;
    if (d > 1 || dx * side < 0) return false;
    const Color skin{0.98f, 0.55f, 0.08f, 1};
    const Color pith{1.0f, 0.93f, 0.78f, 1};
    const Color flesh{1.0f, 0.70f, 0.16f, 1};
    // The cut face shows on the inner edge: a pale band, then segments; the rest is skin.
    const float fromCut = std::fabs(dx) / radius;
    if (fromCut < 0.16f) {
        if (d > 0.9f) {
            out = skin;
        } else if (d > 0.8f || d < 0.1f) {
            out = pith;
        } else {
            const float angle = std::atan2(dy, dx * side) / 3.14159265f * 4;
            out = std::fabs(angle - std::round(angle)) < 0.07f ? pith : flesh;
        }
        return true;
    }
    const float shade = 0.75f + 0.25f * (1 - d * d) + 0.12f * (-dx * side - dy) / radius;
    out = {std::min(1.0f, skin.r * shade), skin.g * shade, skin.b * shade, 1};
    // A spot of light on the skin.
    if (std::hypot(u - (cx + side * radius * 0.5f), v - (cy - radius * 0.45f)) < radius * 0.12f) out = Mix(out, Color::White(), 0.6f);
    return true;
}

// The knife from the top right corner down into the orange: handle, guard, then a tapering blade.
bool Knife(float u, float v, Color& out) {
    const float ax = 0.86f, ay = 0.12f, bx = 0.36f, by = 0.64f;  // handle end, blade tip
    const float lx = bx - ax, ly = by - ay;
    const float len = std::hypot(lx, ly);
    const float t = ((u - ax) * lx + (v - ay) * ly) / (len * len);
    const float s = ((u - ax) * -ly + (v - ay) * lx) / len;  // across, positive towards the lower left
    if (t < 0 || t > 1) return false;
    if (t < 0.26f) {
        if (std::fabs(s) > 0.035f) return false;
        out = Mix(Color{0.45f, 0.24f, 0.12f, 1}, Color{0.30f, 0.15f, 0.08f, 1}, (s + 0.035f) / 0.07f);
        if (std::fabs(t - 0.08f) < 0.012f || std::fabs(t - 0.18f) < 0.012f) out = Color{0.85f, 0.75f, 0.45f, 1};
        return true;
    }
    if (t < 0.3f) {
        if (std::fabs(s) > 0.075f) return false;
        out = Color{0.95f, 0.78f, 0.25f, 1};
        return true;
    }
    const float b = (t - 0.3f) / 0.7f;
    const float half = 0.06f * std::sqrt(std::max(0.0f, 1 - b * b * b));
    if (s < -half * 0.55f || s > half) return false;
    // The cutting edge catches the light; the spine stays darker.
    out = s > half * 0.55f ? Color{0.97f, 0.98f, 1.0f, 1} : Mix(Color{0.62f, 0.66f, 0.72f, 1}, Color{0.85f, 0.88f, 0.92f, 1}, (s + half) / (half * 1.6f));
    return true;
}

Color IconPixel(float u, float v) {
    if (!InRoundedSquare(u, v, 0.02f, 0.2f)) return scenes::kClearPixel;
    Color c = Mix(Color{0.16f, 0.20f, 0.42f, 1}, Color{0.36f, 0.18f, 0.46f, 1}, v);
    if (std::hypot(u - 0.45f, v - 0.62f) < 0.42f) c = Mix(c, Color{0.45f, 0.40f, 0.70f, 1}, 0.25f);
    Color part;
    if (OrangeHalf(u, v, 0.39f, 0.63f, 0.25f, -1, part)) c = part;
    if (OrangeHalf(u, v, 0.47f, 0.60f, 0.25f, 1, part)) c = part;
    if (Knife(u, v, part)) c = part;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: fingertip_icon <file.png> [side in pixels, default 256]\n");
        return 2;
    }
    const int side = argc == 3 ? std::atoi(argv[2]) : 256;
    if (side < 16 || side > 4096) {
        std::fprintf(stderr, "fingertip_icon: side %s is not 16 to 4096 pixels\n", argv[2]);
        return 2;
    }
    platform::Sprite icon;
    icon.name = "fingertip";
    icon.width = side;
    icon.height = side;
    icon.SetPixels(scenes::PaintPixels(side, side, IconPixel));
    return platform::WritePng(argv[1], icon) ? 0 : 1;
}
