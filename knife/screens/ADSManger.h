// ADSManger: the knife game's ad pacing — interstitials, the banner and rewarded-video buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

class ADSManger : public platform::ComponentOf<ADSManger> {
public:
    static platform::Ref<ADSManger> ins;

    void Awake() override { ins = this; }
    void playInterstitial(bool show);
};

}  // namespace knife
