// UISwitch: an on/off switch: its button toggles it and reports the new state; SetOn only shows it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class UISwitch : public platform::ComponentOf<UISwitch> {
public:
    // Raised with the new state after each toggle by the player, never by SetOn.
    platform::Event<bool> EventChange;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> goOn;
    platform::Ref<platform::GameObject> goOff;
    // The scene's value is the state shown at creation.
    bool isOn = false;

    void SetOn(bool on);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace investigation
