#include "knife/screens/SetUI.h"

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeSounds.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/ui/Image.h"

namespace knife {

namespace {

// White on the green track of a switch that is on, dark on the pale track of one that is off.
constexpr platform::Color kOnInk{1, 1, 1, 1};
constexpr platform::Color kOffInk{0.3f, 0.32f, 0.4f, 1};

void ShowOn(platform::Button& button, const platform::SpritePtr& sprite) {
    if (auto* image = button.GetComponent<platform::Image>()) image->sprite(sprite);
}

// The word sits on the side of the track the knob has left: on, the knob is right and the word
// left; off, the other way round.
void ShowWord(const platform::Ref<platform::Text>& text, bool on) {
    if (!text) return;
    text->text(on ? SetUI::kOn : SetUI::kOff);
    text->color(on ? kOnInk : kOffInk);
    text->alignment = on ? platform::TextAnchor::MiddleLeft : platform::TextAnchor::MiddleRight;
}

}  // namespace

void SetUI::Start() {
    exit->onClick.Add(this, &SetUI::ExitUI);
    voice->onClick.Add(this, &SetUI::setVoice);
    vibration->onClick.Add(this, &SetUI::setVibration);
    if (analytics) analytics->onClick.Add(this, &SetUI::setAnalytics);
}

void SetUI::OnEnable() {
    _voice = GameData::getSoundOn();
    ShowState();
}

// The object's own name is the key of the panel to hide, so it must match the manager's table.
void SetUI::ExitUI() { UIManager::ins->ShowPannelFromName(name(), "Main"); }

void SetUI::setVoice() {
    _voice = !_voice;
    GameData::setSoundOn(_voice);
    if (KnifeSounds* sounds = KnifeSounds::ins.get()) sounds->ApplySettings();
    ShowState();
}

void SetUI::setVibration() {
    const bool on = !GameData::getVibrationOn();
    GameData::setVibrationOn(on);
    if (GameRoot* root = GameRoot::ins.get()) root->snake = on;
    ShowState();
}

void SetUI::setAnalytics() {
    auto& events = platform::AppEventsSdk::Current();
    events.SetConsent(!events.recording());
    ShowState();
}

void SetUI::ShowState() {
    const bool shake = GameData::getVibrationOn();
    const bool recording = platform::AppEventsSdk::Current().recording();
    if (analytics && images.size() > 5) ShowOn(*analytics, images.at(recording ? 5 : 4));
    ShowWord(analyticsState, recording);
    if (voice) ShowOn(*voice, images.at(_voice ? 1 : 0));
    if (vibration) ShowOn(*vibration, images.at(shake ? 3 : 2));
    ShowWord(voiceState, _voice);
    ShowWord(vibrationState, shake);
}

}  // namespace knife
