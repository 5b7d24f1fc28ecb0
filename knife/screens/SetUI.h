// SetUI: the knife game's settings panel — sound and vibration switches, kept in the store, and back.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace knife {

class SetUI : public platform::ComponentOf<SetUI> {
public:
    static constexpr const char* kOn = "ON";
    static constexpr const char* kOff = "OFF";

    platform::Ref<platform::Button> exit;
    platform::Ref<platform::Button> voice;
    platform::Ref<platform::Button> vibration;
    // [0] sound off, [1] sound on, [2] vibration off, [3] vibration on.
    std::vector<platform::SpritePtr> images = std::vector<platform::SpritePtr>(4);
    // Each switch's state in words, kOn or kOff, beside its colour; either may be absent.
    platform::Ref<platform::Text> voiceState;
    platform::Ref<platform::Text> vibrationState;

    // Binds the three buttons.
    void Start() override;
    // Shows the stored state of both switches.
    void OnEnable() override;

    void ExitUI();
    // Flips and stores the sound switch; the knife game's cues and music follow at once.
    void setVoice();
    // Flips and stores the vibration switch, and the controller's haptics flag with it.
    void setVibration();

    bool VoiceOn() const { return _voice; }

private:
    void ShowState();

    bool _voice = true;
};

}  // namespace knife
