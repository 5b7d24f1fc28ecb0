// The product's splash: a warm sky lit from behind the logo, and the logo itself, a medallion with
// the two games' tools crossed on it (the knife game's knife, the investigation game's magnifying
// glass). Painted from the look below on their first draw; a run that never draws the splash paints
// nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace scenes {

struct SplashLook {
    platform::Color skyTop, skyBottom;  // the background's gradient, top to bottom
    platform::Color glow;               // the light behind the logo, at its brightest
    float rayShare;                     // how much brighter a ray is than the sky between rays
    platform::Color vignette;           // laid over the corners
    platform::Color rim, rimDark;       // the medallion's gold rim, lit and in shade
    platform::Color faceCentre, faceEdge;  // its face, a deep round gradient
    platform::Color outline;            // round each tool, a sticker's edge
    platform::Color steel, steelEdge, steelDark;  // the blade, its ground edge, its spine
    platform::Color wood, woodDark;     // the knife's handle and its rivets' rims
    platform::Color brass;              // the lens' frame and the handle's collar
    platform::Color glass, glassShine;  // the lens and the light on it
    platform::Color grip;               // the magnifier's handle
    platform::Color shadow;             // what the tools cast on the face
    platform::Color pill;               // behind the subtitle
};

class SplashPixels {
public:
    static const SplashLook& Look();
    // The sky of the splash, w x h RGBA, top row first: a gradient, soft rays out of the light
    // behind the logo (at `light`, 0..1 of the picture from the top left) and darker corners.
    static std::vector<uint8_t> Background(int w, int h, platform::Vector2 light);
    // The logo, side x side RGBA: the medallion with the knife and the magnifying glass crossed.
    static std::vector<uint8_t> Logo(int side);
};

// Registers "Splash/background", "Splash/logo", "Splash/titleShade" and "Splash/pill" once per
// engine, painted on first draw.
void RegisterSplashArt();
// Registers the analytics question's card ("Launch/consentCard") and its two raised buttons
// ("Launch/consentDecline", "Launch/consentAllow"), in the knife screens' look, painted on first
// draw.
void RegisterConsentArt();

}  // namespace scenes
