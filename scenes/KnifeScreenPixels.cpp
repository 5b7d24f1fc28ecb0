/*
 * Paints the game's screen art in code, such as buttons, cards, coins, keys, chests and setting
 * rows. A painter turns its size into measures such as lip, face height and corner radius, then
 * hands PaintPixels a function that maps a position (u, v), as fractions from the top left, to one
 * colour. Those functions test shapes from front to back and return at the first hit, so the order
 * of the tests is the stacking order. Colours and shared proportions come from Look(), and
 * RaisedPixel supplies the common shape of a face on a lip. Nothing is kept between calls.
 */
#include "scenes/KnifeScreenPixels.h"

#include <algorithm>
#include <cmath>

#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;

namespace {

const ScreenLook& Look() { return KnifeLook::Screens(); }

// A factor above 1 lightens and below 1 darkens; the clamp flattens bright channels, so 0.95 at
// 1.08 gives 1 rather than 1.026. Alpha passes through, which lets translucent colours be shaded
// without changing how much shows behind them.
Color Lit(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

// Alpha is blended along with the colour, so a caller that wants to keep the base's alpha goes
// through Over or mixes two colours of equal alpha.
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// `top` laid over `base` by its own alpha (times `amount`); the base's alpha stays.
Color Over(Color base, Color top, float amount = 1) {
    // With a top of alpha 0.5 and an amount of 0.5 the result moves a quarter of the way from base
    // to top.
    Color c = Mix(base, top, top.a * amount);
    c.a = base.a;
    return c;
}

// A face of height faceH standing on a lip as tall as `lip` below it; (x, y) from the top left.
// `light` adds the soft band of light on the upper face.
Color RaisedPixel(float x, float y, float w, float faceH, float lip, float r, Color face, Color lipColour,
                  bool light) {
    // The face is tested before the lip because the two shapes overlap; the lip is the same
    // rounded shape moved down, so only the part sticking out below the face is left to it. The
    // whole picture is therefore faceH + lip tall.
    if (InRounded(x, y, w, faceH, r)) {
        const float t = y / faceH;
        // Runs from 1.08 at the top edge to 0.92 at the bottom, so the look's own colour sits at
        // mid-height.
        Color c = Lit(face, 1.08f - 0.16f * t);
        if (light) {
            const float inset = std::max(r * 0.55f, 0.04f * w);
            const float top = 0.07f * faceH, height = 0.42f * faceH;
            if (InRounded(x - inset, y - top, w - 2 * inset, height, height / 2)) {
                // Strongest at the top, gone before the band's lower edge.
                const float fade = 1 - (y - top) / height;
                c = Over(c, Look().highlight, fade * fade);
            }
        }
        return c;
    }
    if (lip > 0 && InRounded(x, y - lip, w, faceH, r)) {
        // Beside the face's lower rounded corners the lip shows at y below faceH, where the
        // quotient is negative; the clamp holds it at the lip's lightest shade there.
        const float t = std::clamp((y - faceH) / lip, 0.0f, 1.0f);
        return Lit(lipColour, 1 - 0.18f * t);
    }
    return kClearPixel;
}

// Whether (dx, dy) lies in a five-pointed star of radius 1, a point up (y up), with straight
// edges between its points and its inner corners at `inner`.
bool InSharpStar(float dx, float dy, float inner) {
    // One sector is 72 degrees, the angle between two neighbouring points.
    constexpr float kSector = 2 * 3.14159265f / 5;
    const float r = std::hypot(dx, dy);
    if (r > 1) return false;
    // Measures the angle from the upward point and folds the five sectors into one. Adding four
    // sectors keeps the value positive before fmod: the lowest angle gives -180 - 90 + 288 = 18
    // degrees.
    float t = std::fmod(std::atan2(dy, dx) - 1.5707963f + 4 * kSector, kSector);
    if (t < 0) t += kSector;
    // Mirrors the sector's second half onto the first, so a single edge test serves all ten edges
    // of the star.
    if (t > kSector / 2) t = kSector - t;
    // The edge from the point (1, 0) to the inner corner, in the folded sector.
    const float ix = inner * std::cos(kSector / 2), iy = inner * std::sin(kSector / 2);
    const float px = r * std::cos(t), py = r * std::sin(t);
    // The sign of a cross product tells on which side of the edge the point lies. With inner 0.46
    // the corner is at about (0.37, 0.27): the centre gives +0.27 and is in, while (0.6, 0.3)
    // gives about -0.08 and is out.
    return (ix - 1) * py - iy * (px - 1) >= 0;
}

// A key with its bit at +kx and its teeth on +ky, about 1.8 long; `grow` widens every part.
bool InKey(float kx, float ky, float grow) {
    // The bow is a ring around (-0.52, 0). Growing it also narrows its hole, from 0.15 to 0.08 at
    // a grow of 0.07, so an outline appears inside the hole as well as around the key.
    const float bow = std::hypot(kx + 0.52f, ky);
    if (bow <= 0.36f + grow && bow >= 0.15f - grow) return true;
    if (kx >= -0.22f - grow && kx <= 0.9f + grow && std::fabs(ky) <= 0.085f + grow) return true;
    if (kx >= -0.22f - grow && kx <= -0.1f + grow && std::fabs(ky) <= 0.15f + grow) return true;
    const bool inTeeth = (kx >= 0.52f - grow && kx <= 0.66f + grow) || (kx >= 0.76f - grow && kx <= 0.9f + grow);
    // Both teeth start on the shaft's centre line, so they join the shaft without a gap.
    return inTeeth && ky >= -grow && ky <= 0.3f + grow;
}

// The key's own axes at (dx, dy) of a -1..1 square, its shaft along the rising diagonal.
void KeyAxes(float dx, float dy, float& kx, float& ky) {
    // Half the square root of two: a turn by 45 degrees that keeps lengths. With y down, the upper
    // right corner (1, -1) maps to kx = 1.41, ky = 0, so the bit points up and to the right and
    // the teeth hang to the lower right.
    constexpr float kRoot = 0.70710678f;
    kx = (dx - dy) * kRoot;
    ky = (dx + dy) * kRoot;
}

// A padlock centred at (cx, cy) with a body `side` wide; clear outside it.
Color PadlockPixel(float x, float y, float cx, float cy, float side) {
    const ScreenLook& look = Look();
    const float bw = side, bh = side * 0.78f, r = side * 0.14f;
    // The body is pushed down by 0.18 of its width to make room for the shackle, which centres the
    // whole lock on cy. For a side of 100 the body starts at cy - 21 and ends at cy + 57, and the
    // shackle's top is at cy - 57.
    const float left = cx - bw / 2, top = cy - bh / 2 + side * 0.18f;
    const float outline = side * 0.05f;
    const float shackleOuter = side * 0.36f, shackleInner = side * 0.22f;
    auto inShackle = [&](float grow) {
        const float d = std::hypot(x - cx, y - top);
        // Above the body's top edge the shackle is half a ring; below it, two straight legs run on
        // behind the body, which is tested first and hides them.
        if (y <= top) return d <= shackleOuter + grow && d >= shackleInner - grow;
        const float ax = std::fabs(x - cx);
        return y <= top + bh * 0.3f && ax <= shackleOuter + grow && ax >= shackleInner - grow;
    };
    if (InRounded(x - left, y - top, bw, bh, r)) {
        const float hole = std::hypot(x - cx, y - (top + bh * 0.42f));
        // The keyhole is a round hole with a slot running down from its centre.
        if (hole <= side * 0.09f || (std::fabs(x - cx) <= side * 0.04f && y >= top + bh * 0.42f && y <= top + bh * 0.72f)) {
            return Lit(look.padlock, 0.35f);
        }
        return Lit(look.padlock, 1.12f - 0.3f * (y - top) / bh);
    }
    if (inShackle(0)) return Lit(look.shackle, 1.1f - 0.2f * std::clamp((top - y) / shackleOuter, 0.0f, 1.0f));
    // The outline is the same two shapes grown by `outline`. It has to come after the unwidened
    // tests, or it would cover the lock itself.
    if (InRounded(x - left + outline, y - top + outline, bw + 2 * outline, bh + 2 * outline, r + outline) ||
        inShackle(outline)) {
        return look.silhouette;
    }
    return kClearPixel;
}

// The white sign of a setting on its tile, at (dx, dy) of a -1..1 square (y down).
bool InSettingIcon(SettingIcon icon, float dx, float dy) {
    switch (icon) {
        case SettingIcon::Sound: {
            // A speaker, its cone opening right, and two waves out of it.
            if (dx >= -0.62f && dx <= -0.3f && std::fabs(dy) <= 0.2f) return true;
            // The cone starts 0.02 inside the box, so no seam shows, and its half height opens
            // from 0.2 to about 0.64.
            if (dx >= -0.32f && dx <= 0.06f && std::fabs(dy) <= 0.2f + (dx + 0.32f) * 1.15f) return true;
            const float r = std::hypot(dx - 0.02f, dy);
            // Limits the waves to roughly 45 degrees either side of straight right; without it
            // they would be full rings around the speaker.
            const bool ahead = std::fabs(std::atan2(dy, dx - 0.02f)) <= 0.78f;
            return ahead && ((r >= 0.28f && r <= 0.4f) || (r >= 0.52f && r <= 0.64f));
        }
        case SettingIcon::Vibration: {
            // A phone, its screen cut out, shaking between two pairs of lines.
            const bool body = InRounded(dx + 0.27f, dy + 0.55f, 0.54f, 1.1f, 0.12f);
            // The screen stops at 0.3 below the centre but reaches 0.4 above it, leaving a thicker
            // edge at the phone's bottom.
            const bool screen = dx >= -0.17f && dx <= 0.17f && dy >= -0.4f && dy <= 0.3f;
            if (body && !screen) return true;
            const float ax = std::fabs(dx);
            return (ax >= 0.4f && ax <= 0.5f && std::fabs(dy) <= 0.32f) ||
                   (ax >= 0.6f && ax <= 0.7f && std::fabs(dy) <= 0.18f);
        }
        case SettingIcon::Analytics: {
            // Three bars rising to the right, on a base line.
            if (dy >= 0.5f && dy <= 0.6f && std::fabs(dx) <= 0.66f) return true;
            constexpr float kLeft[] = {-0.56f, -0.16f, 0.24f};
            constexpr float kTop[] = {0.12f, -0.2f, -0.56f};
            for (int i = 0; i < 3; ++i) {
                // Bars are 0.3 wide with gaps of 0.1, and end at 0.5, exactly where the base line
                // begins.
                if (dx >= kLeft[i] && dx <= kLeft[i] + 0.3f && dy >= kTop[i] && dy < 0.5f) return true;
            }
            return false;
        }
    }
    return false;
}

}  // namespace

std::vector<uint8_t> KnifeScreenPixels::Button(const ButtonLook& look, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float lip = Look().lipShare * fh, faceH = fh - lip;
    // The radius may not pass half the face's height; at that limit the ends become half circles.
    const float r = std::min(Look().cornerShare * faceH, faceH / 2);
    return PaintPixels(w, h, [=](float u, float v) {
        return RaisedPixel(u * fw, v * fh, fw, faceH, lip, r, look.face, look.lip, true);
    });
}

// Must stay equal to the lip that Button cuts from the same height, as it is the part of the
// picture that is not face.
float KnifeScreenPixels::CaptionLift(float height) { return Look().lipShare * height; }

std::vector<uint8_t> KnifeScreenPixels::Card(const ButtonLook& look, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Four percent of the height, held between 4 and 14 pixels: a height of 50 gives 4, 200 gives
    // 8 and 1000 gives 14. Large cards thus keep a thin edge and small ones a visible one.
    const float lip = std::max(4.0f, std::min(0.04f * fh, 14.0f)), faceH = fh - lip;
    const float r = std::min(40.0f, faceH / 4);
    return PaintPixels(w, h, [=](float u, float v) {
        const float y = v * fh;
        Color c = RaisedPixel(u * fw, y, fw, faceH, lip, r, look.face, look.lip, false);
        // The face is barely shaded: a card is paper, not a button.
        if (c.a > 0 && y < faceH) c = Mix(look.face, c, 0.25f);
        return c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Pill(Color colour, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return PaintPixels(w, h, [=](float u, float v) { return InRounded(u * fw, v * fh, fw, fh, fh / 2) ? colour : kClearPixel; });
}

std::vector<uint8_t> KnifeScreenPixels::Disc(const ButtonLook& look, int side) {
    return PaintPixels(side, side, [&look](float u, float v) {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
        // Face and lip are equal circles moved 0.06 up and 0.06 down, so both fit the square (0.99
        // at the furthest) and the lip shows as a crescent below, 6 pixels deep at most on a side
        // of 100.
        const float face = std::hypot(dx, dy + 0.06f) / 0.93f;
        if (face <= 1) {
            Color c = Lit(look.face, 1.04f - 0.1f * v);
            // A flat oval of light near the top, strongest at its centre and fading to nothing at
            // its rim.
            const float gx = dx / 0.62f, gy = (dy + 0.5f) / 0.3f;
            if (gx * gx + gy * gy <= 1) c = Over(c, Look().highlight, 1 - std::sqrt(gx * gx + gy * gy));
            return c;
        }
        return std::hypot(dx, dy - 0.06f) <= 0.93f ? look.lip : kClearPixel;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Banner(const ButtonLook& look, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return PaintPixels(w, h, [=](float u, float v) {
        const float x = u * fw, y = v * fh;
        const float bandTop = 0.08f * fh, bandBottom = 0.8f * fh, inset = 0.08f * fw;
        if (x >= inset && x <= fw - inset && y >= bandTop && y <= bandBottom) {
            // Distance to the nearest side of the band; anything closer than 4.5 percent of the
            // height becomes the border.
            const float edge = std::fmin(std::fmin(x - inset, fw - inset - x), std::fmin(y - bandTop, bandBottom - y));
            if (edge < 0.045f * fh) return look.lip;
            const float t = (y - bandTop) / (bandBottom - bandTop);
            Color c = Lit(look.face, 1.1f - 0.22f * t);
            if (t < 0.38f) c = Over(c, Look().highlight, 1 - t / 0.38f);
            return c;
        }
        // The tails, lower than the band, each cut with a V at its outer end.
        const float tailTop = 0.3f * fh, tailBottom = 0.97f * fh, tailLength = 0.14f * fw;
        // Distance to the nearer end of the picture, so one set of tests draws both tails as
        // mirror images.
        const float outer = std::fmin(x, fw - x);
        // The tails run on behind the band, which was tested first. At a width of 1000 the band
        // starts at 80 and a tail reaches 172, so its inner part shows only below the band.
        if (y < tailTop || y > tailBottom || outer > tailLength + inset * 0.4f) return kClearPixel;
        // The cut is deepest halfway down the tail and zero at its top and bottom. At a width of
        // 1000 the V is 63 pixels deep.
        const float notch = 0.45f * tailLength * (1 - std::fabs(2 * (y - tailTop) / (tailBottom - tailTop) - 1));
        return outer >= notch ? Lit(look.lip, 0.9f) : kClearPixel;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Coin(int side) {
    const ScreenLook& look = Look();
    return PaintPixels(side, side, [&look](float u, float v) {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
        // The face a little above the coin's edge, which shows below it as its thickness.
        const float face = std::hypot(dx, dy + 0.05f) / 0.93f;
        if (face <= 1) {
            Color c;
            if (face > 0.78f) {
                c = Lit(look.coinFace, 1.08f - 0.22f * v);  // the raised rim
            } else if (face > 0.71f) {
                c = look.coinRim;  // the groove inside it
            } else {
                c = Mix(look.coinFace, look.coinMark, 0.25f + 0.45f * v);
                // The star is centred on the raised face, hence the same 0.05, and y is negated
                // because InSharpStar expects y to point up.
                const float sx = dx / 0.46f, sy = -(dy + 0.05f) / 0.46f;
                if (InSharpStar(sx, sy, 0.46f)) {
                    c = Mix(look.coinShine, look.coinFace, 0.3f + 0.5f * v);
                } else if (InSharpStar(sx - 0.06f, sy + 0.1f, 0.46f)) {
                    c = Lit(look.coinRim, 0.95f);  // the star's shadow, struck in
                }
            }
            // The glint is laid on last, over whatever part of the face lies under it.
            const float gx = (dx + 0.36f) / 0.2f, gy = (dy + 0.44f) / 0.11f;
            if (gx * gx + gy * gy <= 1) c = Over(c, look.coinShine, 0.85f);
            return c;
        }
        if (std::hypot(dx, dy - 0.05f) <= 0.93f) return Lit(look.coinRim, 0.9f);
        return kClearPixel;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Key(int side) {
    const ScreenLook& look = Look();
    return PaintPixels(side, side, [&look](float u, float v) {
        float kx = 0, ky = 0;
        // The factor 2.1 makes the square span -1.05 to 1.05, leaving a margin around the outline:
        // its furthest corner, by the last tooth, reaches (0.97 + 0.37) * 0.707 = 0.95.
        KeyAxes((u - 0.5f) * 2.1f, (v - 0.5f) * 2.1f, kx, ky);
        if (InKey(kx, ky, 0)) {
            Color c = Lit(look.key, 1.12f - 0.3f * v);
            // A glint along the shaft's upper side.
            if (kx > -0.1f && kx < 0.5f && ky < -0.03f && ky > -0.07f) c = Over(c, look.coinShine, 0.8f);
            return c;
        }
        return InKey(kx, ky, 0.07f) ? look.keyDark : kClearPixel;
    });
}

std::vector<uint8_t> KnifeScreenPixels::KeySocket(int side) {
    const ScreenLook& look = Look();
    return PaintPixels(side, side, [&look](float u, float v) {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
        const float r = std::hypot(dx, dy);
        if (r > 1) return kClearPixel;
        // Sunk in: its lower inner edge catches the light.
        if (r > 0.9f) return Lit(look.socket, dy > 0 ? 1.8f : 0.7f);
        float kx = 0, ky = 0;
        // Scaling by 1.5 shrinks the imprint to about 0.63 from the centre, well inside the rim at
        // 0.9. It shares KeyAxes and InKey with Key, so the imprint keeps the key's shape and
        // slant.
        KeyAxes(dx * 1.5f, dy * 1.5f, kx, ky);
        // The white carries the socket's own alpha, so the imprint is lighter but equally
        // see-through.
        if (InKey(kx, ky, 0)) return Mix(look.socket, Color{1, 1, 1, look.socket.a}, 0.16f);
        return look.socket;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Chest(int side, bool open) {
    const ScreenLook& look = Look();
    const Color tile = look.lockedCell;
    return PaintPixels(side, side, [&look, tile, open](float X, float Y) {
        // The tile the chest stands on, on its own darker edge.
        Color base = RaisedPixel(X, Y, 1, 0.95f, 0.05f, 0.14f, tile, Lit(tile, 0.6f), false);
        // Outside the tile's rounded corners nothing of the chest or its glow may be drawn.
        if (base.a <= 0) return base;
        // A parabola that arches the closed lid: 0.2 from the top at the middle, 0.3 at the sides,
        // where X is 0.12 or 0.88.
        const float lidTop = 0.2f + 0.1f * std::pow((X - 0.5f) / 0.38f, 2.0f);
        const bool inWidth = X >= 0.12f && X <= 0.88f;
        const bool inBody = inWidth && Y >= 0.47f && Y <= 0.86f;
        auto woodAt = [&](float y) { return Lit(look.wood, 1.12f - 0.35f * (y - 0.2f)); };
        auto banded = [&](Color c, float y) {
            if (std::fabs(X - 0.27f) < 0.04f || std::fabs(X - 0.73f) < 0.04f) return Lit(look.band, 1.1f - 0.4f * (y - 0.2f));
            return c;
        };
        // The lock plate spans 0.43 to 0.61, across the seam between lid and body at 0.47. It is
        // applied last so that it covers planks and bands.
        auto plate = [&](Color c, bool keyhole) {
            if (X < 0.42f || X > 0.58f || Y < 0.43f || Y > 0.61f) return c;
            if (keyhole && (std::hypot(X - 0.5f, Y - 0.5f) < 0.024f || (std::fabs(X - 0.5f) < 0.01f && Y > 0.5f && Y < 0.56f))) {
                return look.woodDark;
            }
            return Lit(look.band, 1.15f - 0.5f * (Y - 0.43f));
        };
        if (!open) {
            const bool inLid = inWidth && Y >= lidTop && Y < 0.47f;
            if (inLid || inBody) {
                Color c = woodAt(Y);
                if (std::fabs(Y - 0.34f) < 0.006f || std::fabs(Y - 0.6f) < 0.006f || std::fabs(Y - 0.73f) < 0.006f) {
                    c = look.woodDark;
                }
                c = banded(c, Y);
                if (Y >= 0.44f && Y <= 0.5f) c = Lit(look.band, 0.85f);
                return plate(c, true);
            }
            const bool nearLid = X >= 0.095f && X <= 0.905f && Y >= lidTop - 0.025f && Y <= 0.885f;
            return nearLid ? look.woodDark : base;
        }
        // Open: light pours out of it, the lid stands tipped back behind it.
        const float glow = std::hypot(X - 0.5f, (Y - 0.42f) * 1.2f);
        Color c = glow < 0.46f ? Over(base, look.glow, 0.75f * (1 - glow / 0.46f)) : base;
        // Narrows the tipped lid towards its top for depth: the inset is 0.04 a side at Y = 0.12
        // and nothing at Y = 0.32.
        const float lidInset = 0.04f * (0.32f - Y) / 0.2f;
        const bool inLid = Y >= 0.12f && Y <= 0.34f && X >= 0.14f + lidInset && X <= 0.86f - lidInset;
        if (inLid) {
            // The lid's inside, lit by what lies in the chest.
            Color lid = Mix(look.woodDark, look.wood, 0.3f + 2.5f * (Y - 0.12f));
            if (Y < 0.15f || std::fabs(X - 0.27f) < 0.035f || std::fabs(X - 0.73f) < 0.035f) lid = Lit(look.band, 0.8f);
            return lid;
        }
        if (inWidth && Y >= 0.34f && Y < 0.47f) {
            // The opening fades from glow at the lid's hinge to the dark inside at the body's
            // front edge.
            return Mix(look.glow, look.inside, (Y - 0.34f) / 0.13f);
        }
        if (inBody) {
            Color body = woodAt(Y);
            if (std::fabs(Y - 0.62f) < 0.006f || std::fabs(Y - 0.75f) < 0.006f) body = look.woodDark;
            body = banded(body, Y);
            if (Y <= 0.52f) body = Lit(look.band, 0.9f);
            return plate(body, false);
        }
        const bool edge = X >= 0.095f && X <= 0.905f && ((Y >= 0.34f && Y <= 0.885f) ||
                                                         (Y >= 0.095f && Y <= 0.36f && X >= 0.115f + lidInset && X <= 0.885f - lidInset));
        return edge ? look.woodDark : c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Locked(const std::vector<uint8_t>& picture, int pw, int ph, float share, int w,
                                               int h) {
    const ScreenLook& look = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Fits the picture's height to `share` of the cell; the width follows in proportion. A picture
    // 200 tall in a cell 300 tall at 0.6 gets a scale of 0.9 and starts at y = 60. Both `share`
    // and `ph` must be above zero, as positions are divided by this scale.
    const float scale = share * fh / static_cast<float>(ph);
    const float drawnW = static_cast<float>(pw) * scale, drawnH = static_cast<float>(ph) * scale;
    const float x0 = (fw - drawnW) / 2, y0 = (fh - drawnH) / 2;
    const float lip = 0.035f * fh, faceH = fh - lip, r = 0.16f * fw;
    return PaintPixels(w, h, [&, x0, y0, scale](float u, float v) {
        const float x = u * fw, y = v * fh;
        Color c = RaisedPixel(x, y, fw, faceH, lip, r, look.lockedCell, Lit(look.lockedCell, 0.6f), false);
        if (c.a <= 0 || y >= faceH) return c;
        const int px = static_cast<int>((x - x0) / scale), py = static_cast<int>((y - y0) / scale);
        // The tests against x0 and y0 are needed because the cast truncates towards zero: half a
        // pixel left of the picture would still give px = 0 and smear its first column.
        if (px >= 0 && py >= 0 && px < pw && py < ph && x >= x0 && y >= y0) {
            // Reads only the fourth byte of each four-byte pixel, so the picture's shape counts
            // and its colours do not. `picture` must hold pw * ph * 4 bytes.
            const float alpha = picture[(static_cast<size_t>(py) * static_cast<size_t>(pw) + static_cast<size_t>(px)) * 4 + 3] / 255.0f;
            c = Over(c, look.silhouette, alpha * 0.92f);
        }
        const Color lock = PadlockPixel(x, y, fw / 2, faceH * 0.56f, 0.26f * fw);
        return lock.a > 0 ? lock : c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::SettingRow(SettingIcon icon, bool on, int w, int h) {
    const ScreenLook& look = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float lip = look.lipShare * fh, faceH = fh - lip;
    const float r = std::min(look.cornerShare * faceH, faceH / 2);
    const ButtonLook& tile = on ? look.knives : look.quiet;
    // With a face 100 tall the tile is 72 wide, 20.4 from the left and 14 from the top.
    const float tileSide = faceH * 0.72f, tileX = 0.3f * (faceH - tileSide) + 12, tileY = (faceH - tileSide) / 2;
    const float trackX = fw - kSwitchMargin - kSwitchWidth, trackY = (faceH - kSwitchHeight) / 2;
    const Color track = on ? look.trackOn : look.trackOff;
    return PaintPixels(w, h, [=, &look, &tile](float u, float v) {
        const float x = u * fw, y = v * fh;
        Color c = RaisedPixel(x, y, fw, faceH, lip, r, look.row.face, look.row.lip, false);
        if (c.a <= 0 || y >= faceH) return c;
        // The tile stands a little off the row: its own darker edge shows under it.
        const float tx = x - tileX, ty = y - tileY;
        const Color t = RaisedPixel(tx, ty, tileSide, tileSide * 0.92f, tileSide * 0.08f, tileSide * 0.24f, tile.face,
                                    tile.lip, false);
        if (t.a > 0) {
            // The tile's face is only 0.92 of its width tall, so each axis is scaled by its own
            // length to centre the sign on the face. The factor 2.3 leaves space around the sign.
            const float dx = (tx / tileSide - 0.5f) * 2.3f, dy = (ty / (tileSide * 0.92f) - 0.5f) * 2.3f;
            return ty < tileSide * 0.92f && InSettingIcon(icon, dx, dy) ? Color::White() : t;
        }
        // The track is sunk into the row: its upper rim lies in shade, the knob stands out of it.
        const Color sw = SwitchPixel(x - trackX, y - trackY, kSwitchWidth, kSwitchHeight, on, track, look.knob);
        if (sw.a > 0) {
            const float half = kSwitchHeight / 2;
            const float knobX = on ? trackX + kSwitchWidth - half : trackX + half;
            const bool knob = std::hypot(x - knobX, y - (trackY + half)) <= half * 0.9f;
            const float sunk = 5;
            // A pixel of the track that falls outside the same shape moved down by 5 belongs to
            // the upper rim and is darkened. The knob is left out, or the shade would cut across
            // its top.
            if (!knob && !InRounded(x - trackX, y - trackY - sunk, kSwitchWidth, kSwitchHeight - sunk, half - sunk / 2)) {
                return Lit(track, 0.7f);
            }
            return sw;
        }
        return c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Backdrop(int w, int h) {
    const ScreenLook& look = Look();
    // Measures height in units of the width, so the light keeps its form on other screen shapes;
    // `w` must not be zero. At 1080 x 1920 the light's strength at the middle of the screen is
    // down to about 0.06.
    const float aspect = static_cast<float>(h) / static_cast<float>(w);
    return PaintPixels(w, h, [&look, aspect](float u, float v) {
        Color c = Mix(look.backdropTop, look.backdropBottom, v);
        // The light: round, above the top middle, fading by the middle of the screen.
        const float d = std::hypot(u - 0.5f, (v + 0.05f) * aspect * 0.6f);
        c = Over(c, look.backdropLight, std::exp(-d * d / 0.12f));
        // Wide bands across it, rising to the right, barely there.
        const float band = 0.5f + 0.5f * std::sin((u + v * aspect * 0.5f) * 9.0f);
        c = Lit(c, 1 + 0.06f * band * band);
        // Forces the backdrop opaque whatever alpha the look's colours carry.
        c.a = 1;
        return c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::Tray(int w, int h) {
    const ScreenLook& look = Look();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = std::min(48.0f, fh / 6), rim = 6;
    return PaintPixels(w, h, [=, &look](float u, float v) {
        const float x = u * fw, y = v * fh;
        if (!InRounded(x, y, fw, fh, r)) return kClearPixel;
        Color c = look.tray;
        // Sunk in: the upper inside edge in shade, the lower rim catching the light.
        if (!InRounded(x, y - rim, fw, fh - rim, r)) return Color{0, 0, 0, std::min(1.0f, look.tray.a + 0.25f)};
        if (!InRounded(x, y, fw, fh - rim * 0.7f, r)) return look.trayRim;
        // Continues the rim's shade downwards, fading over 8 percent of the height: for a tray 500
        // tall, from 6 to 46 pixels.
        const float shade = std::clamp(1 - (y - rim) / (fh * 0.08f), 0.0f, 1.0f);
        c.a = std::min(1.0f, c.a + 0.18f * shade);
        return c;
    });
}

std::vector<uint8_t> KnifeScreenPixels::CountdownRing(int side) {
    const ScreenLook& look = Look();
    return PaintPixels(side, side, [&look](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        // The inner radius matches the start of the track in CountdownFace. Change both together,
        // or a ring laid over a face of the same size no longer covers the track exactly.
        return r <= 1 && r >= 0.74f ? Lit(look.ring, 1.12f - 0.28f * v) : kClearPixel;
    });
}

std::vector<uint8_t> KnifeScreenPixels::CountdownFace(int side) {
    const ScreenLook& look = Look();
    return PaintPixels(side, side, [&look](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        if (r > 1) return kClearPixel;
        // From the outside in: the track, a thin edge from 0.74 to 0.69, then the card-coloured
        // disc.
        if (r > 0.74f) return look.ringTrack;
        if (r > 0.69f) return look.cardEdge;
        return Lit(look.card, 1.02f - 0.08f * v);
    });
}

}  // namespace scenes
