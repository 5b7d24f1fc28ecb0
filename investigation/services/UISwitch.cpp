#include "investigation/services/UISwitch.h"

#include "platform/core/Debug.h"

namespace investigation {

void UISwitch::Awake() {
    if (button) {
        button->onClick.Add(this, &UISwitch::OnClick);
    } else {
        platform::Debug::LogError("UISwitch on " + name() + ": no button; the switch cannot be toggled");
    }
    SetOn(isOn);
}

void UISwitch::OnDestroy() {
    // The button may outlive the switch; it must not call back into a destroyed one.
    if (button) button->onClick.Remove(this, &UISwitch::OnClick);
}

void UISwitch::SetOn(bool on) {
    isOn = on;
    if (goOn) goOn->SetActive(on);
    if (goOff) goOff->SetActive(!on);
}

void UISwitch::OnClick() {
    SetOn(!isOn);
    EventChange.Invoke(isOn);
}

}  // namespace investigation
