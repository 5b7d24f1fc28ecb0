// FrameFirstOfDay: the daily gift popup: one tap pays FistStartPerDayCoin coins, which fly into its
// counter, and the popup closes when the last coin lands.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class ButtonShop;

class FrameFirstOfDay : public FrameOf<FrameFirstOfDay> {
public:
    platform::Ref<ButtonShop> btnShop;
    platform::Ref<platform::Button> buttonReceive;

    void OnEnable() override;
    void OnDestroy() override;

    // Pays the gift on the first press; later presses do nothing.
    void ButtonReciveOnClick();

    bool IsRecive() const { return isRecive; }

private:
    bool isRecive = false;
    bool isStart = false;
};

}  // namespace investigation
