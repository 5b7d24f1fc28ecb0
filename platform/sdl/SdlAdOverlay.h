// SdlAdOverlay: the simulated ad on screen as a player sees one — an "Ad" mark, the ad card with its countdown,
// a close button, for a rewarded video the moment the reward is earned, and the placement name small.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"

namespace platform {

class AdMediationSdk;

// What the simulated full-screen ads advertise: a picture, a name and a line, shown on the ad card
// with a "Play now" look. The running game's scene sets it; with no picture the card shows only
// its heading and countdown.
struct AdCreative {
    SpritePtr picture;
    std::string name;
    std::string line;
};

class SdlAdOverlay {
public:
    static void Advertise(AdCreative creative) { creative_ = std::move(creative); }
    static const AdCreative& Advertised() { return creative_; }

    // What to draw for the running ad, or an empty list when none runs.
    DrawList Build(const AdMediationSdk& sdk, int width, int height) const;
    // A press on the close button closes the running ad; true when the press was the overlay's
    // (every press lands on the overlay while an ad covers the screen).
    bool HandlePress(AdMediationSdk& sdk, Vector2 at, int width, int height) const;

private:
    static Rect CloseButton(int width, int height);
    static inline AdCreative creative_;
};

}  // namespace platform
