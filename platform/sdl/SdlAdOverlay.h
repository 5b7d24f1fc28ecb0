// SdlAdOverlay: the simulated ad on screen as a player sees one — an "Ad" mark, the ad card with its countdown,
// a close button, for a rewarded video the moment the reward is earned, and the placement name small.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"

namespace platform {

class AdMediationSdk;

class SdlAdOverlay {
public:
    // What to draw for the running ad, or an empty list when none runs.
    DrawList Build(const AdMediationSdk& sdk, int width, int height) const;
    // A press on the close button closes the running ad; true when the press was the overlay's
    // (every press lands on the overlay while an ad covers the screen).
    bool HandlePress(AdMediationSdk& sdk, Vector2 at, int width, int height) const;

private:
    static Rect CloseButton(int width, int height);
};

}  // namespace platform
