/*
 * Paints the splash and consent sprites in code, pixel by pixel. Small tests decide whether a
 * point lies in a blade, lens or handle, each in axes turned along its tool; the pixel functions
 * colour a hit from the shared look, and Logo stacks them by the order in which it asks.
 * Coordinates in the logo run from -1 to 1 from its centre, with y down. The register functions
 * only hand over painters, which run later, so whatever a painter refers to must outlive the
 * registration.
 */
#include "scenes/SplashArt.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Resources.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;

namespace {

// One over the square root of two, the sine and cosine of 45 degrees: turning into a tool's axes
// with it keeps lengths unchanged.
constexpr float kRoot = 0.70710678f;

// Scales brightness and leaves alpha alone; k may exceed 1, and the clamp then stops a channel at
// full.
Color Lit(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An S-curve from 0 at `from` to 1 at `to`, flat at both ends: Smooth(0.2, 1, 0.6) is 0.5. The two
// bounds must differ, or the division fails.
float Smooth(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Whether (s, t) lies within `r` of the segment from (s0, 0) to (s1, 0).
bool InCapsule(float s, float t, float s0, float s1, float r) {
    // The nearest point of the segment; s0 must not be greater than s1, as clamp requires.
    const float cs = std::clamp(s, s0, s1);
    return std::hypot(s - cs, t) <= r;
}

// The knife lies from its handle (lower left) to its tip (upper right): s runs along it, t across
// it, its spine on the upper side (t < 0).
struct KnifeAxes {
    float s, t;
};
// A point up and to the right, (0.5, -0.5), gives s = 0.71 and t = 0, on the knife's long axis.
KnifeAxes KnifeAt(float dx, float dy) { return {(dx - dy) * kRoot, (dx + dy) * kRoot}; }

constexpr float kSpine = -0.1f;
constexpr float kBladeStart = -0.24f, kBellyStart = 0.1f, kTip = 0.8f, kBladeWidth = 0.22f;

// The cutting edge is straight up to kBellyStart, then follows a quarter ellipse that meets the
// spine at the tip. At s = 0.45, k is 0.5 and the edge lies at -0.1 + 0.22 * 0.866 = 0.09. The max
// keeps the root real past the tip, where InBlade asks when grow is above 0.
float EdgeAt(float s) {
    if (s <= kBellyStart) return kSpine + kBladeWidth;
    const float k = (s - kBellyStart) / (kTip - kBellyStart);
    return kSpine + kBladeWidth * std::sqrt(std::max(0.0f, 1 - k * k));
}

// Here and in the tests below, grow pushes the borders outwards: 0 tests the shape itself, a
// positive value the shape with its outline.
bool InBlade(KnifeAxes k, float grow) {
    return k.s >= kBladeStart - grow && k.s <= kTip + grow && k.t >= kSpine - grow && k.t <= EdgeAt(k.s) + grow;
}
bool InGuard(KnifeAxes k, float grow) {
    return k.s >= -0.31f - grow && k.s <= kBladeStart + grow && std::fabs(k.t) <= 0.13f + grow;
}
bool InKnifeHandle(KnifeAxes k, float grow) { return InCapsule(k.s, k.t, -0.76f, -0.3f, 0.08f + grow); }
bool InKnife(float dx, float dy, float grow) {
    const KnifeAxes k = KnifeAt(dx, dy);
    return InBlade(k, grow) || InGuard(k, grow) || InKnifeHandle(k, grow);
}

// The magnifying glass lies from its handle (lower right) to its lens (upper left).
struct GlassAxes {
    float s, t;
};
// The other diagonal: (-0.5, -0.5), up and to the left, gives s = 0.71 and t = 0.
GlassAxes GlassAt(float dx, float dy) { return {-(dx + dy) * kRoot, (dx - dy) * kRoot}; }

constexpr float kLensAt = 0.36f, kLensOuter = 0.32f, kLensInner = 0.245f;

bool InLens(GlassAxes g, float grow) { return std::hypot(g.s - kLensAt, g.t) <= kLensOuter + grow; }
bool InGlassHandle(GlassAxes g, float grow) {
    // The handle ends at s = 0.04, where the lens frame begins, and the box in the second test is
    // the collar over that joint. Changing the lens constants moves the handle's end but not the
    // collar.
    return InCapsule(g.s, g.t, -0.8f, kLensAt - kLensOuter, 0.075f + grow) ||
           (g.s >= -0.08f - grow && g.s <= 0.07f + grow && std::fabs(g.t) <= 0.1f + grow);
}

bool InAnyTool(float dx, float dy, float grow) {
    const GlassAxes g = GlassAt(dx, dy);
    return InLens(g, grow) || InGlassHandle(g, grow) || InKnife(dx, dy, grow);
}

Color KnifePixel(const SplashLook& look, float dx, float dy) {
    const KnifeAxes k = KnifeAt(dx, dy);
    // The handle's round end reaches s = -0.22, beneath the guard and the start of the blade, so
    // these two are tested first to hide it.
    if (InBlade(k, 0)) {
        // Steel lit along the spine side, the ground edge a bright band, a glint down the flat.
        const float across = (k.t - kSpine) / kBladeWidth;
        Color c = Mix(look.steel, look.steelDark, 0.15f + 0.5f * across);
        // Later lines win: the edge band replaces the base steel, the dark spine replaces both
        // where the blade narrows at the tip, and the glint is mixed over the result.
        if (k.t >= EdgeAt(k.s) - 0.055f) c = look.steelEdge;
        if (k.t <= kSpine + 0.025f) c = look.steelDark;
        if (k.s > -0.12f && k.s < 0.45f && k.t > -0.055f && k.t < -0.025f) c = Mix(c, Color::White(), 0.7f);
        return c;
    }
    // Falls from 1.2 times the colour on the upper side to 0.68 on the lower, so the guard looks
    // rounded.
    if (InGuard(k, 0)) return Lit(look.steelDark, 1.2f - 2 * (k.t + 0.13f));
    if (InKnifeHandle(k, 0)) {
        for (float rivet : {-0.66f, -0.44f}) {
            const float d = std::hypot(k.s - rivet, k.t);
            // The smaller radius is tested first, leaving the dark rim as a ring between 0.026 and
            // 0.036.
            if (d <= 0.026f) return look.brass;
            if (d <= 0.036f) return look.woodDark;
        }
        return Lit(look.wood, 1.15f - 2.2f * (k.t + 0.08f));
    }
    return kClearPixel;
}

Color GlassPixel(const SplashLook& look, float dx, float dy, Color behind) {
    const GlassAxes g = GlassAt(dx, dy);
    const float r = std::hypot(g.s - kLensAt, g.t);
    if (InLens(g, 0)) {
        if (r > kLensInner) return Lit(look.brass, 1.15f - 0.35f * (dy + 1));
        // `behind` already carries the tools' shadow, so the face and the shadow show through the
        // glass.
        Color c = Mix(behind, look.glass, 0.55f);
        // A crescent of light on the lens's upper left.
        const float a = std::atan2(dy - (-kLensAt * kRoot), dx - (-kLensAt * kRoot));
        // With y down, angles between -3.0 and -1.7 point up and to the left of the lens centre.
        if (r > 0.14f && r < 0.19f && a < -1.7f && a > -3.0f) c = Mix(c, look.glassShine, 0.85f);
        return c;
    }
    if (InGlassHandle(g, 0)) {
        if (g.s >= -0.08f && g.s <= 0.07f && std::fabs(g.t) <= 0.1f) return Lit(look.brass, 1.1f - 2 * (g.t + 0.1f) * 0.5f);
        // On this tool t grows towards the upper right, hence the minus sign: the factor is 1.25
        // on that side and 0.875 on the lower left.
        return Lit(look.grip, 1.25f - 2.5f * (-g.t + 0.075f));
    }
    return kClearPixel;
}

// The medallion without the tools: a dark round face in a gold rim standing on its own edge.
Color MedallionPixel(const SplashLook& look, float dx, float dy) {
    const float r = std::hypot(dx, dy);
    if (r <= 0.8f) {
        // The gradient is centred 0.25 above the middle, so the face looks lit from above.
        Color c = Mix(look.faceCentre, look.faceEdge, Smooth(0.1f, 0.8f, std::hypot(dx, dy + 0.25f)));
        return r > 0.78f ? look.rimDark : c;
    }
    if (r <= 0.95f) {
        // The rim's upper half catches the light; a groove runs round its middle.
        Color c = Lit(look.rim, 1.18f - 0.3f * (dy + 1));
        if (r > 0.865f && r < 0.88f) c = look.rimDark;
        return c;
    }
    // The same disc moved down by 0.035. The rim has already claimed its own area, so just a thin
    // dark crescent is left below it, reaching 0.985 and still inside the picture.
    if (std::hypot(dx, dy - 0.035f) <= 0.95f) return look.rimDark;
    return kClearPixel;
}

}  // namespace

const SplashLook& SplashPixels::Look() {
    // The values are matched to SplashLook's fields by position, so a field added or moved there
    // needs the same change here. Being static, the look outlives the painters that hold a
    // reference to it.
    static const SplashLook look{
        {1.0f, 0.72f, 0.26f, 1}, {0.84f, 0.24f, 0.3f, 1},
        {1.0f, 0.95f, 0.7f, 1},
        0.09f,
        {0.3f, 0.04f, 0.14f, 0.45f},
        {1.0f, 0.8f, 0.25f, 1}, {0.62f, 0.36f, 0.06f, 1},
        {0.2f, 0.32f, 0.6f, 1}, {0.08f, 0.12f, 0.3f, 1},
        {0.08f, 0.07f, 0.14f, 1},
        {0.86f, 0.9f, 0.96f, 1}, {0.98f, 1.0f, 1.0f, 1}, {0.5f, 0.55f, 0.64f, 1},
        {0.62f, 0.36f, 0.18f, 1}, {0.34f, 0.18f, 0.08f, 1},
        {0.95f, 0.72f, 0.28f, 1},
        {0.62f, 0.86f, 0.98f, 1}, {1, 1, 1, 1},
        {0.55f, 0.14f, 0.16f, 1},
        {0.02f, 0.03f, 0.1f, 0.5f},
        {0.25f, 0.05f, 0.12f, 0.42f},
    };
    return look;
}

std::vector<uint8_t> SplashPixels::Background(int w, int h, platform::Vector2 light) {
    const SplashLook& look = Look();
    const float aspect = static_cast<float>(h) / static_cast<float>(w);
    return PaintPixels(w, h, [&look, light, aspect](float u, float v) {
        Color c = Mix(look.skyTop, look.skyBottom, Smooth(0.0f, 1.0f, v));
        // Distances in widths, so the light is round on a tall picture.
        const float lx = u - light.x, ly = (v - light.y) * aspect;
        const float d = std::hypot(lx, ly);
        // Fourteen rays round the light. The factor must stay a whole number, or a seam shows
        // where atan2 jumps from pi to -pi.
        const float ray = Smooth(0.2f, 1.0f, 0.5f + 0.5f * std::cos(14 * std::atan2(ly, lx)));
        c = Lit(c, 1 + look.rayShare * ray * std::exp(-1.4f * d));
        // Mixed in after the rays, so it covers the point where they meet: 0.85 at the centre,
        // about 0.31 at a distance of 0.3 widths.
        c = Mix(c, look.glow, 0.85f * std::exp(-d * d / 0.09f));
        // Divided so that a corner is 1 and the middle of a side 0.71; the vignette's alpha serves
        // as the strength reached in the corner.
        const float corner = std::hypot((u - 0.5f) * 2, (v - 0.5f) * 2) / std::sqrt(2.0f);
        c = Mix(c, Color{look.vignette.r, look.vignette.g, look.vignette.b, 1}, look.vignette.a * Smooth(0.45f, 1.0f, corner));
        c.a = 1;
        return c;
    });
}

std::vector<uint8_t> SplashPixels::Logo(int side) {
    const SplashLook& look = Look();
    // In half widths of the logo: at 560 pixels a side this is 0.03 * 280 = 8.4 pixels.
    constexpr float kOutline = 0.03f;
    return PaintPixels(side, side, [&look](float u, float v) {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
        const Color medal = MedallionPixel(look, dx, dy);
        // The tools lie on the face and cast their shadow down and right onto it.
        Color under = medal;
        // Testing the point moved back up and left makes the shadow fall down and right; the 0.78
        // limit keeps it off the rim.
        if (medal.a > 0 && std::hypot(dx, dy) <= 0.78f && InAnyTool(dx - 0.04f, dy - 0.055f, kOutline)) {
            under = Mix(medal, Color{look.shadow.r, look.shadow.g, look.shadow.b, 1}, look.shadow.a);
        }
        const GlassAxes g = GlassAt(dx, dy);
        // The first hit wins, which sets the stacking: the lens lies over the knife, and the knife
        // over the magnifier's handle. Each outline is asked right after its own shape, so it cuts
        // into whatever lies beneath.
        if (InLens(g, 0)) return GlassPixel(look, dx, dy, under);
        if (InLens(g, kOutline)) return look.outline;
        const Color knife = KnifePixel(look, dx, dy);
        if (knife.a > 0) return knife;
        if (InKnife(dx, dy, kOutline)) return look.outline;
        if (InGlassHandle(g, 0)) return GlassPixel(look, dx, dy, under);
        if (InGlassHandle(g, kOutline)) return look.outline;
        return under;
    });
}

void RegisterSplashArt() {
    // Stretched over the whole canvas: painted at about the size it shows at in a window.
    constexpr int kSkyW = 360, kSkyH = 640, kLogo = 560;
    RegisterSprite("Splash/background", {"rect", Color::White(), "", kSkyW, kSkyH, {}, [] {
                                             return SplashPixels::Background(kSkyW, kSkyH, {0.5f, 0.36f});
                                         }});
    RegisterSprite("Splash/logo", {"disc", Color::White(), "", kLogo, kLogo, {}, [] { return SplashPixels::Logo(kLogo); }});
    RegisterSprite("Splash/titleShade", {"shade", Color::White(), "", 480, 140, {}, [] {
                                             const Color shade = SplashPixels::Look().pill;
                                             return PaintPixels(480, 140, [shade](float u, float v) {
                                                 // u and v are scaled separately, so the fade is an
                                                 // ellipse touching all four sides: alpha goes from
                                                 // 0.42 * 0.8 = 0.336 in the middle to 0 at the
                                                 // border.
                                                 const float d = std::hypot((u - 0.5f) * 2, (v - 0.5f) * 2);
                                                 Color c = shade;
                                                 c.a *= 0.8f * (1 - Smooth(0.2f, 1.0f, d));
                                                 return c;
                                             });
                                         }});
    RegisterSprite("Splash/pill", {"pill", Color::White(), "", 800, 110, {}, [] {
                                       const Color pill = SplashPixels::Look().pill;
                                       return PaintPixels(800, 110, [pill](float u, float v) {
                                           // A radius of 55, half the height, turns both ends into
                                           // half circles.
                                           return InRounded(u * 800, v * 110, 800, 110, 55) ? pill : kClearPixel;
                                       });
                                   }});
}

void RegisterConsentArt() {
    const ScreenLook& look = KnifeLook::Screens();
    // Static because the card's painter uses it without capturing it, after this function has
    // returned. The button painters hold pointers into the screens' look, which must likewise last
    // until they are drawn.
    static const ButtonLook card{look.card, look.cardEdge};
    RegisterSprite("Launch/consentCard",
                   {"card", Color::White(), "", 920, 780, {}, [] { return KnifeScreenPixels::Card(card, 920, 780); }});
    RegisterSprite("Launch/consentDecline", {"button", Color::White(), "No thanks", 360, 130, {}, [p = &look.quiet] {
                                                 return KnifeScreenPixels::Button(*p, 360, 130);
                                             }});
    RegisterSprite("Launch/consentAllow", {"button", Color::White(), "Allow", 360, 130, {}, [p = &look.offer] {
                                               return KnifeScreenPixels::Button(*p, 360, 130);
                                           }});
}

}  // namespace scenes
