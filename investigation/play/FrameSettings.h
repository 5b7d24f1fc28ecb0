// FrameSettings: the settings popup: the music, sound and analytics switches, stored as soon as they
// change.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class UISwitch;

class FrameSettings : public FrameOf<FrameSettings> {
public:
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<UISwitch> switchSound;
    platform::Ref<UISwitch> switchMusic;
    // The player's analytics answer, which both games share.
    platform::Ref<UISwitch> switchAnalytics;

    // Logs the opening once and shows the stored flags on the switches.
    void OnEnable() override;
    void OnDestroy() override;

    void SwitchSound_EventChange(bool isOn);
    void SwitchMusic_EventChange(bool isOn);
    void SwitchAnalytics_EventChange(bool isOn);
    void ButtonClose_OnClick();

private:
    bool isStart = false;
};

}  // namespace investigation
