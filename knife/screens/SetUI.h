// SetUI: the knife game's settings panel — sound, vibration and analytics switches, kept in the store,
// and back.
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
    platform::Ref<platform::Button> analytics;
    // [0] sound off, [1] sound on, [2] vibration off, [3] vibration on, [4] analytics off, [5] on.
    std::vector<platform::SpritePtr> images = std::vector<platform::SpritePtr>(6);
    // Each switch's state in words, kOn or kOff, beside its colour; any may be absent.
    platform::Ref<platform::Text> voiceState;
    platform::Ref<platform::Text> vibrationState;
    platform::Ref<platform::Text> analyticsState;

    // Binds the buttons.
    void Start() override;
    // Shows the stored state of both switches.
    void OnEnable() override;

    void ExitUI();
    // Flips and stores the sound switch; the knife game's cues and music follow at once.
    void setVoice();
    // Flips and stores the vibration switch, and the controller's haptics flag with it.
    void setVibration();
    // Flips and stores the player's analytics answer (both games share it).
    void setAnalytics();

    bool VoiceOn() const { return _voice; }

private:
    void ShowState();

    bool _voice = true;
};

}  // namespace knife
