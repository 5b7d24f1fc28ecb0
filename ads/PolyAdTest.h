// PolyAdTest: the device test panel that talks to the ad-mediation SDK directly.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace ads {

class PolyAdTest : public platform::ComponentOf<PolyAdTest> {
public:
    // Takes the SDK's single init-finished callback for a logging one, away from the adapter.
    void Start() override;

    void ButtonGDPR_OnClick();
    void ButtonInit_Click();
    void ButtonBanner_OnClick();
    void ButtonInterstitial_OnClick();
    void ButtonReward_OnClick();

    platform::Ref<platform::Button> buttonGDPR;
    platform::Ref<platform::Button> buttonInit;
    platform::Ref<platform::Button> buttonBanner;
    platform::Ref<platform::Button> buttonInterstitial;
    platform::Ref<platform::Button> buttonReward;
};

}  // namespace ads
