/*
 * Paints the pictures on the ad cards and hands each card to the ad overlay. The road scene is
 * computed pixel by pixel, then shadows, fruit and knife are laid over it from back to front, so
 * the order of the calls decides what covers what. The investigation card reuses the home room
 * painter and keeps only a band of its rows. Both cards register their picture as a sprite with a
 * painting function, and the size declared there has to match the pixels that function returns.
 */
#include "scenes/AdCards.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/sdl/SdlAdOverlay.h"
#include "scenes/InvestigationArt.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "scenes/KnifeTemplates.h"
#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;

namespace {

// Blends all four channels linearly; t is not clamped, so a value outside 0 to 1 runs past the end
// colours.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Lays the RGBA pixels src (sw x sh) over dst (dw wide) with its top left at (x0, y0).
void Over(std::vector<uint8_t>& dst, int dw, int dh, const std::vector<uint8_t>& src, int sw, int sh, int x0, int y0) {
    // Clips pixel by pixel, so src may hang over any edge of dst or miss it altogether.
    for (int y = 0; y < sh; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= dh) continue;
        for (int x = 0; x < sw; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= dw) continue;
            const uint8_t* s = src.data() + (static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4;
            uint8_t* d = dst.data() + (static_cast<size_t>(ty) * static_cast<size_t>(dw) + static_cast<size_t>(tx)) * 4;
            const int a = s[3];
            // Ordinary alpha blending in whole numbers, exact for an opaque destination: 200 at
            // alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
            // The larger alpha stays, so an opaque background remains opaque under a soft shadow.
            d[3] = static_cast<uint8_t>(std::max<int>(d[3], a));
        }
    }
}

}  // namespace

std::vector<uint8_t> KnifeRoadPixels(int w, int h) {
    const WorldLook& world = KnifeLook::World();
    constexpr float kHorizon = 0.42f;
    std::vector<uint8_t> px = PaintPixels(w, h, [&world](float u, float v) {
        // Two sine waves of different pitch make the uneven ridge. Where far is 0, sky reaches
        // down to 0.34, the far hills to 0.40 and the near hills to 0.42; the tests run from the
        // top down and the first match wins.
        const float far = 0.06f * std::sin(9 * u) + 0.03f * std::sin(23 * u + 1);
        if (v < kHorizon - 0.08f + far) return Mix(world.skyTop, world.skyHorizon, v / kHorizon);
        if (v < kHorizon - 0.02f + 0.5f * far) return world.hillFar;
        if (v < kHorizon) return world.hillNear;
        // Below the horizon: depth grows towards it, so stripes and planks crowd there.
        const float t = (v - kHorizon) / (1 - kHorizon);  // 0 at the horizon, 1 at the foot
        // The 0.08 keeps the division finite at the horizon. Depth falls from 12.5 there to about
        // 0.93 at the foot, so the plank number, depth * 2 cut to a whole number, runs from 25 to
        // 3 in the upper half and only from 3 to 1 in the lower.
        const float depth = 1 / (t + 0.08f);
        const float half = 0.07f + 0.38f * t;  // the road's half width
        const float side = std::fabs(u - 0.5f);
        // Tested from the outside in: grass, kerb, groove, planks. At the foot the road ends 0.45
        // from the middle and the kerb at 0.489.
        if (side > half + 0.035f * t + 0.004f) {
            return static_cast<int>(depth * 1.5f) % 2 == 0 ? world.grass : world.grassStripe;
        }
        if (side > half) return static_cast<int>(depth * 3) % 2 == 0 ? world.kerb : world.kerbAlt;
        if (side < 0.006f + 0.01f * t) return world.groove;
        return static_cast<int>(depth * 2) % 2 == 0 ? world.plank : world.plankAlt;
    });
    // Fruit standing on the road, nearer ones larger, and the knife over the nearest.
    struct Placed {
        int fruit;
        float u, v, size;
    };
    // Listed from far to near, because later entries are painted over earlier ones; v is where the
    // fruit touches the road.
    const Placed placed[] = {{2, 0.56f, 0.5f, 0.1f}, {6, 0.42f, 0.6f, 0.15f}, {0, 0.55f, 0.78f, 0.24f}};
    const float fh = static_cast<float>(h);
    for (const Placed& p : placed) {
        const FruitLook& look = KnifeLook::Fruits()[static_cast<size_t>(p.fruit)];
        const FruitBody body = KnifeFruitBody(look.name);
        const float aspect = body.length / (2 * body.radius * body.height);
        // In a picture 400 high the three sides come to 40, 60 and 96 pixels; the floor of 8 keeps
        // tiny pictures from asking for an empty sprite.
        const int side = std::max(8, static_cast<int>(p.size * fh));
        const int cx = static_cast<int>(p.u * static_cast<float>(w)), base = static_cast<int>(p.v * fh);
        // A soft shadow under it, then the fruit.
        const int shadowW = side, shadowH = std::max(4, side / 4);
        const std::vector<uint8_t> shadow = PaintPixels(shadowW, shadowH, [&world](float u, float v) {
            const float r = std::hypot(2 * u - 1, 2 * v - 1);
            return r <= 1 ? Color{world.shadow.r, world.shadow.g, world.shadow.b, world.shadow.a * (1 - r)} : kClearPixel;
        });
        Over(px, w, h, shadow, shadowW, shadowH, cx - shadowW / 2, base - shadowH / 2);
        // Nine tenths of the sprite stand above the contact row and the rest reaches below it,
        // into the shadow centred on that row: 86 rows above and 10 below for a side of 96.
        Over(px, w, h, KnifeLookPixels::Fruit(look, aspect, side, side), side, side, cx - side / 2, base - side * 9 / 10);
    }
    // Painted last, so it covers the fruit. At 600 x 400 it is 80 x 160 with its top at row 88 and
    // ends at row 248, overlapping the nearest fruit, whose sprite starts at row 226.
    const int knifeH = std::max(16, static_cast<int>(0.4f * fh)), knifeW = knifeH / 2;
    Over(px, w, h, KnifeLookPixels::Knife(KnifeLook::Skin(1), knifeW, knifeH), knifeW, knifeH,
         static_cast<int>(0.55f * static_cast<float>(w)) - knifeW / 2, static_cast<int>(0.22f * fh));
    return px;
}

void AdvertiseInvestigationGame() {
    // The card's picture is wider than tall: the home room's middle band, its window, cork board,
    // lamp and desk, cut from the whole room.
    constexpr int kRoomW = 540, kRoomH = 960, kTop = 130, kBandH = 430;
    const platform::SpritePtr desk =
        RegisterSprite("Ads/investigation", {"ad", Color::White(), "the detective's desk", kRoomW, kBandH, {}, [] {
                           // The room is laid out in fractions of its size, so it is painted whole
                           // and cut afterwards; painting straight into the band's size would
                           // squash it.
                           const std::vector<uint8_t> room = HomeRoomPixels(kRoomW, kRoomH);
                           const auto row = static_cast<std::ptrdiff_t>(kRoomW) * 4;
                           // Rows 130 to 559, each 540 * 4 = 2160 bytes, which is exactly the
                           // kRoomW x kBandH declared for the sprite.
                           return std::vector<uint8_t>(room.begin() + kTop * row, room.begin() + (kTop + kBandH) * row);
                       }});
    platform::SdlAdOverlay::Advertise({desk, "The Detective's Desk", "Find every clue before time runs out"});
}

void AdvertiseKnifeGame() {
    const platform::SpritePtr road = RegisterSprite(
        "Ads/knife", {"ad", Color::White(), "a knife on the fruit road", 600, 400, {}, [] { return KnifeRoadPixels(600, 400); }});
    platform::SdlAdOverlay::Advertise({road, "Fruit Knife", "Slice the fruit on the road, miss the bowls"});
}

}  // namespace scenes
