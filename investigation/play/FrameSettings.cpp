/*
 * Shows the stored sound, music and analytics choices on three switches and writes each change
 * back immediately. Sound and music live in the player model, which is saved on every change,
 * while the analytics answer is read from and given to the app events SDK. The first showing
 * connects the handlers, and each showing sets the switches again, so changes made elsewhere, such
 * as in the pause popup, appear here.
 */
#include "investigation/play/FrameSettings.h"

#include "ads/AnEventName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/Debug.h"
#include "platform/services/AppEventsSdk.h"

namespace investigation {

namespace {

PlayerModel* SettingsPlayer() { return MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr; }

}  // namespace

void FrameSettings::OnEnable() {
    // OnEnable runs on every showing, so this guard keeps the handlers from being added twice,
    // which would run each one twice per tap.
    if (!isStart) {
        isStart = true;
        if (buttonClose) buttonClose->onClick.Add(this, &FrameSettings::ButtonClose_OnClick);
        if (switchMusic) switchMusic->EventChange.Add(this, &FrameSettings::SwitchMusic_EventChange);
        if (switchSound) switchSound->EventChange.Add(this, &FrameSettings::SwitchSound_EventChange);
        if (switchAnalytics) switchAnalytics->EventChange.Add(this, &FrameSettings::SwitchAnalytics_EventChange);
        if (!switchMusic || !switchSound) {
            platform::Debug::LogError("FrameSettings: a switch is missing; that setting cannot be changed here");
        }
    }
    ads::SdkNetAn::LogEvent(ads::AnEventName::SettingOpen, 1.0f);
    // Comes before the player check because it needs no player: the analytics switch is right even
    // when the other two cannot be filled in.
    if (switchAnalytics) switchAnalytics->SetOn(platform::AppEventsSdk::Current().recording());
    const PlayerModel* player = SettingsPlayer();
    if (!player) return;
    if (switchMusic) switchMusic->SetOn(player->isOnMusic);
    if (switchSound) switchSound->SetOn(player->isOnSound);
}

void FrameSettings::OnDestroy() {
    // The switches may sit outside this popup and outlive it.
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameSettings::ButtonClose_OnClick);
    if (switchMusic) switchMusic->EventChange.Remove(this, &FrameSettings::SwitchMusic_EventChange);
    if (switchSound) switchSound->EventChange.Remove(this, &FrameSettings::SwitchSound_EventChange);
    if (switchAnalytics) switchAnalytics->EventChange.Remove(this, &FrameSettings::SwitchAnalytics_EventChange);
}

// Takes effect only with a player present; the flag is set before Save so that the new value is
// the one stored.
void FrameSettings::SwitchSound_EventChange(bool isOn) {
    PlayerModel* player = SettingsPlayer();
    if (!player) return;
    player->isOnSound = isOn;
    player->Save();
}

void FrameSettings::SwitchMusic_EventChange(bool isOn) {
    PlayerModel* player = SettingsPlayer();
    if (!player) return;
    player->isOnMusic = isOn;
    player->Save();
}

// Consent bypasses the player model, so no Save is needed here.
void FrameSettings::SwitchAnalytics_EventChange(bool isOn) { platform::AppEventsSdk::Current().SetConsent(isOn); }

void FrameSettings::ButtonClose_OnClick() { Close(); }

}  // namespace investigation
