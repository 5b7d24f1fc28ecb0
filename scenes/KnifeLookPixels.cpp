/*
 * Paints fruits and knives by asking, for each point of the picture, what colour the shape has
 * there; an empty answer means the point lies outside. Fruit and Knife turn picture coordinates
 * into the shape's own frame and hand that question to Outlined, which runs it through PaintPixels
 * and adds the dark border. A fruit point is asked of Growth first and of Body second, so leaves
 * cover skin. A knife point is looked up in blade rows fetched once for the whole picture, and
 * KnifeFrame sets the scale that Knife and BladePixelsWide share.
 */
#include "scenes/KnifeLookPixels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;

namespace {

constexpr float kPixelPi = platform::Mathf::PI;
constexpr Color kOutline{0.1f, 0.08f, 0.08f, 1};

// Alpha is kept and nothing is clamped, so a `k` above 1 can push a channel past 1.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color MixColors(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Inside an ellipse of radii (rx, ry) about c, turned by `angle` radians.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry, float angle = 0) {
    const float dx = x - cx, dy = y - cy;
    // Turns the offset back by `angle`, so the test runs along the ellipse's own axes. With a
    // quarter turn, a point straight above the centre gives v = 0 and is measured against rx.
    const float u = dx * std::cos(angle) + dy * std::sin(angle);
    const float v = -dx * std::sin(angle) + dy * std::cos(angle);
    return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
}

// A fine grid's dot at (x, y): one cell in `every` carries a round dot.
bool Dot(float x, float y, float cell, float every) {
    const float gx = std::floor(x / cell), gy = std::floor(y / cell);
    // The cell numbers pass through int first because converting a negative float straight to an
    // unsigned type is undefined. From there on the products wrap as unsigned arithmetic.
    uint32_t h = static_cast<uint32_t>(static_cast<int>(gx)) * 73856093u ^ static_cast<uint32_t>(static_cast<int>(gy)) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    // The low byte decides whether the cell has a dot: with `every` at 0.3, bytes 0 to 76 pass, 77
    // of the 256 values.
    if (static_cast<float>(h & 0xffu) / 255.0f > every) return false;
    const float fx = x / cell - gx - 0.5f, fy = y / cell - gy - 0.5f;
    // The dot's radius is 0.3 of a cell (0.3 squared is 0.09), short of the cell's border at 0.5,
    // so neighbouring cells never have to be asked.
    return fx * fx + fy * fy < 0.09f;
}

// The fruit in icon space: x and y in -1..1, y up.
struct FruitPainter {
    const FruitLook& look;
    float half;  // half the body's length
    float ry;    // its full half-height

    // `u` runs from -1 at the back end to 1 at the front; the result is the height of the
    // section's middle in icon units.
    float Centre(float u) const { return KnifeLook::Bend(look.form, u) * ry; }
    float Top() const { return Centre(0) + ry * KnifeLook::Profile(look.form, 0); }

    std::optional<Color> Growth(float x, float y) const {
        const Color stem = Shade(look.leaf, 0.6f);
        switch (look.form) {
            case FruitForm::Leafy:
                // The stem starts 0.1 below the top, inside the body, so no gap shows where the
                // outline curves away.
                if (std::fabs(x - 0.01f) < 0.045f && y > Top() - 0.1f && y < Top() + 0.26f) return stem;
                if (InEllipse(x, y, 0.2f, Top() + 0.16f, 0.22f, 0.085f, 0.45f)) return look.leaf;
                return std::nullopt;
            case FruitForm::Round:
                // The stem leans as it rises: its middle is at x = 0 at the top of the body and at
                // x = -0.03 at 0.2 above it.
                if (std::fabs(x + 0.03f * (y - Top()) / 0.2f) < 0.035f && y > Top() - 0.1f && y < Top() + 0.2f) {
                    return look.leaf;
                }
                return std::nullopt;
            case FruitForm::Crowned:
                for (int i = 0; i < 5; ++i) {
                    // Steps of 0.4 pi set the five leaves 72 degrees apart, the third one straight
                    // up. Each leaf's centre lies 0.2 from the shared point and its half-length is
                    // also 0.2, so every leaf starts at that point.
                    const float a = kPixelPi * (0.5f + 0.4f * static_cast<float>(i - 2));
                    const float cx = -half + 0.12f + 0.2f * std::cos(a) - 0.08f, cy = 0.2f * std::sin(a);
                    if (InEllipse(x, y, cx, cy, 0.2f, 0.06f, a)) return look.leaf;
                }
                return std::nullopt;
            case FruitForm::Scaled:
                for (int i = 0; i < 10; ++i) {
                    // Runs from -0.78 to 0.75, so each scale sits on the outline short of the
                    // ends. Even ones go on the upper edge and odd ones on the lower, with the
                    // tilt mirrored.
                    const float u = -0.78f + 0.17f * static_cast<float>(i);
                    const float side = i % 2 == 0 ? 1.0f : -1.0f;
                    const float edge = Centre(u) + side * ry * KnifeLook::Profile(look.form, u);
                    if (InEllipse(x, y, u * half - 0.04f, edge, 0.15f, 0.05f, side * 0.6f)) return look.leaf;
                }
                return std::nullopt;
            case FruitForm::Long:
                // The stub reaches 0.02 into the body and 0.1 beyond its back end, so the two
                // join.
                if (x < -half + 0.02f && x > -half - 0.1f && std::fabs(y - Centre(-1)) < 0.05f) return look.mark;
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    std::optional<Color> Body(float x, float y) const {
        // The bar has flat faces instead of a profile and returns early, so neither the marks nor
        // the shine below apply to it.
        if (look.form == FruitForm::Bar) {
            // Seen from the front and above: the slanting front face and the lighter top.
            const float w = 0.9f * (half / 0.9f);
            if (y >= -0.4f && y <= 0.15f && std::fabs(x) <= w - (y + 0.4f) * 0.3f) return look.skin;
            // 0.165 is what the front face has lost by y = 0.15 (0.55 * 0.3), so both faces are
            // 0.715 wide to each side where they meet, for a half of 0.88.
            if (y > 0.15f && y <= 0.42f && std::fabs(x + (y - 0.15f) * 0.2f) <= w - 0.165f - (y - 0.15f) * 0.5f) {
                return look.mark;
            }
            return std::nullopt;
        }
        const float u = x / half;
        if (std::fabs(u) > 1) return std::nullopt;
        const float r = ry * KnifeLook::Profile(look.form, u);
        // `s` is the height within the section, -1 at the bottom and 1 at the top. The floor of
        // 1e-4 avoids a division by zero where the profile closes to a point.
        const float s = (y - Centre(u)) / std::max(r, 1e-4f);
        if (std::fabs(s) > 1) return std::nullopt;
        if (look.form == FruitForm::Block && std::fabs(s) > 0.97f) return std::nullopt;
        // Where on the round of the section the point lies, as the scene's stripes count it.
        const float around = std::asin(std::clamp(s, -1.0f, 1.0f)) + kPixelPi * 0.5f;
        Color c = look.skin;
        switch (look.form) {
            case FruitForm::Egg:
                // The added offset moves the body to another stretch of the dot grid, so forms
                // with different offsets get different scatters. Dots are placed in icon units and
                // keep their places at any picture size.
                if (Dot(x + 3, y + 3, 0.09f, 0.5f)) c = look.mark;
                break;
            case FruitForm::Long:
                if (std::fabs(u) > 0.86f) c = look.mark;
                break;
            case FruitForm::Striped: {
                // Seven bands from bottom to top. For s = 0.5, `around` is 2/3 pi and `band` about
                // 4.67: band 4 is even and 0.67 lies between 0.2 and 0.8, so the point is marked.
                const float band = around / (kPixelPi / 7);
                const float inBand = band - std::floor(band);
                if (static_cast<int>(band) % 2 == 0 && inBand > 0.2f && inBand < 0.8f) c = look.mark;
                break;
            }
            case FruitForm::Leafy:
                if (s > 0.45f && Dot(x + 5, y + 5, 0.12f, 0.6f)) c = look.mark;
                break;
            case FruitForm::Crowned:
                if (Dot(x + 1, y + 1, 0.14f, 0.55f)) c = look.mark;
                break;
            case FruitForm::Bulb:
                if (u > 0.55f) c = look.mark;
                break;
            case FruitForm::Round:
            case FruitForm::Block:
                if (Dot(x + 7, y + 7, 0.12f, 0.3f)) c = look.mark;
                break;
            default:
                break;
        }
        // A shine on the upper back.
        if (InEllipse(x, y, -0.3f * half, Centre(-0.3f) + 0.5f * r, 0.16f, 0.06f, -0.2f)) c = MixColors(c, Color::White(), 0.45f);
        return c;
    }

    std::optional<Color> At(float x, float y) const {
        if (auto g = Growth(x, y)) return g;
        return Body(x, y);
    }
};

// Paints `at` with a dark outline `line` wide (in the picture's units) around whatever it covers.
template <class F>
std::vector<uint8_t> Outlined(int w, int h, float line, F at) {
    return PaintPixels(w, h, [&](float u, float v) {
        // A covered point keeps its colour, so the outline grows outwards and takes nothing from
        // the shape. An empty point costs up to four more calls of `at`.
        if (auto c = at(u, v)) return *c;
        for (auto [du, dv] : {std::pair{line, 0.0f}, {-line, 0.0f}, {0.0f, line}, {0.0f, -line}}) {
            // `line` is a share of the height, so the sideways step is scaled by h / w to be as
            // many pixels. In a 100 by 200 picture with 0.025, both steps are 5 pixels.
            if (at(u + du * static_cast<float>(h) / static_cast<float>(w), v + dv)) return kOutline;
        }
        return kClearPixel;
    });
}

// The knife in its own frame (world units, y up, 0 at the blade's middle), edge on the right.
std::optional<Color> KnifeAt(const KnifeSkinLook& look, const std::vector<BladeRow>& rows, float x, float y) {
    const float half = KnifeLook::kBladeLength * 0.5f;
    const float width = KnifeLook::kBladeWidth * look.width;
    if (y >= -half && y <= half) {
        const float b = (y + half) / KnifeLook::kBladeLength;
        // Finds the first row at or above `b`, where 0 is the blade's foot and 1 its tip. The rows
        // must be sorted by rising y for this search.
        auto it = std::lower_bound(rows.begin(), rows.end(), b, [](const BladeRow& r, float v) { return r.y < v; });
        if (it == rows.end()) return std::nullopt;
        const BladeRow hi = *it;
        const BladeRow lo = it == rows.begin() ? hi : *(it - 1);
        // Below the first row `lo` equals `hi`, and two rows may share a height; t = 0 then avoids
        // a division by zero. Between rows at 0.2 and 0.6, b = 0.3 gives t = 0.25.
        const float t = hi.y > lo.y ? (b - lo.y) / (hi.y - lo.y) : 0;
        const float left = lo.left + (hi.left - lo.left) * t, right = lo.right + (hi.right - lo.right) * t;
        const float bx = x / width;
        if (bx < left || bx > right) return std::nullopt;
        // The edge strip is a share of the width at this height, so it narrows with the blade
        // towards the tip.
        const float e = (right - left) * KnifeLook::kEdgeShare;
        if (bx > right - e || (look.doubleEdged && bx < left + e)) return look.edge;
        return look.steel;
    }
    const float guard = std::max(0.3f, 1.2f * width);
    // Below the blade the tests go from guard to handle to pommel and the first hit wins, so the
    // guard covers the top 0.04 of the handle.
    if (y < -half && y >= -half - 0.04f && std::fabs(x) <= guard * 0.5f) return look.guard;
    if (y < -half && y >= -half - 0.34f && std::fabs(x) <= 0.05f) {
        // Rounds the handle by shading: full colour along the middle, falling to 0.8 of it at x =
        // 0.05 on either side.
        return Shade(look.handle, 0.8f + 0.2f * std::cos(x / 0.05f * kPixelPi * 0.5f));
    }
    if (InEllipse(x, y, 0, -half - 0.35f, 0.065f, 0.045f)) return look.guard;
    return std::nullopt;
}

// World units to knife-picture units: the tip 3% below the top, the pommel near the bottom.
struct KnifeFrame {
    float scale;  // pixels per world unit
    float top;    // the tip's row
    // At a height of 360, a world unit takes 186 pixels and the tip lies on row 9.
    explicit KnifeFrame(int height) : scale(0.93f * static_cast<float>(height) / 1.8f), top(0.025f * static_cast<float>(height)) {}
};

}  // namespace

std::vector<uint8_t> KnifeLookPixels::Fruit(const FruitLook& look, float aspect, int width, int height) {
    // The longest side fills 92% of the picture; very long fruits keep some height to read.
    const float half = 0.88f;
    // An aspect below 1 counts as 1. An aspect of 2 gives 0.44, while 1 would give 0.88 and is
    // held at 0.7, and 4 would give 0.22 and is held at 0.28.
    const float ry = std::clamp(half / std::max(aspect, 1.0f), 0.28f, 0.7f);
    const FruitPainter painter{look, half, ry};
    return Outlined(width, height, 0.025f, [&](float u, float v) {
        return painter.At(u * 2 - 1, 1 - v * 2 - (look.form == FruitForm::Leafy || look.form == FruitForm::Round ? 0.1f : 0));
    });
}

std::vector<uint8_t> KnifeLookPixels::Knife(const KnifeSkinLook& look, int width, int height) {
    const std::vector<BladeRow> rows = KnifeLook::BladeOutline(look.blade);
    const KnifeFrame frame(height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto at = [&](float u, float v) {
        // Both axes divide by the same scale, so the knife keeps its proportions whatever the
        // picture's width; a narrow picture only cuts off the sides.
        const float x = (u - 0.5f) * w / frame.scale;
        const float y = KnifeLook::kBladeLength * 0.5f - (v * h - frame.top) / frame.scale;
        return KnifeAt(look, rows, x, y);
    };
    // Dividing by the height makes the outline 1.2 pixels wide at any size, whereas the fruit's
    // outline grows with its picture.
    return Outlined(width, height, 1.2f / h, at);
}

float KnifeLookPixels::BladePixelsWide(const KnifeSkinLook& look, int height) {
    // Takes the scale from the same KnifeFrame as Knife, so the two agree at equal heights. The
    // outline around the blade is not counted.
    return KnifeLook::kBladeWidth * look.width * KnifeFrame(height).scale;
}

}  // namespace scenes
