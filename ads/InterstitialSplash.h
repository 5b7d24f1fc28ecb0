// InterstitialSplash: the splash that waits for the ad SDK, loads the game scene additively, shows
// the end-of-level interstitial if one is ready within 7 seconds, then removes itself and shows the
// banner.
#pragma once

#include "ads/AdElement.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace ads {

class InterstitialSplash : public platform::ComponentOf<InterstitialSplash> {
public:
    // Build index of the game scene the splash loads beneath itself.
    int gameScene = 1;
    // An SDK that never finishes initialising must not keep the player on the splash: after this
    // long the splash goes on as if no ad were ready.
    float sdkWaitMax = 8.0f;

    void OnEnable() override;
    // Leaving the application while the splash interstitial shows ends the splash at once.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnSdkReady();
    platform::Routine WaitAd();
    platform::Routine GiveUpOnSdk();
    void CloseSplash();
    void OnAdClose(AdElement& ad);

    AdElement* interstitialAd = nullptr;
    platform::RoutineId giveUp;
    bool enabledOnce = false;
    bool closed = false;
};

}  // namespace ads
