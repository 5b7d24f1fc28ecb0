// SdkNetAdTest: the device test panel for the ad registry: banner, interstitial, rewarded and splash.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace ads {

// The handlers are public so the panel's buttons (or a test) can call them.
class SdkNetAdTest : public platform::ComponentOf<SdkNetAdTest> {
public:
    // Loads the splash placement and every regular placement.
    void Start() override;

    void ButtonShowBanner_OnClick();
    void ButtonHideBanner_OnClick();
    void ButtonInterstitial_OnClick();
    void ButtonRewarded_OnClick();
    void ButtonNativeSplash_OnClick();

    platform::Ref<platform::Button> buttonShowBanner;
    platform::Ref<platform::Button> buttonHideBanner;
    platform::Ref<platform::Button> buttonInterstitial;
    platform::Ref<platform::Button> buttonRewarded;
    platform::Ref<platform::Button> buttonNativeSplash;
};

}  // namespace ads
