/*
 * Plays one-shot cues through the sound source and keeps that source and the music source muted to
 * match the player's settings. The first enable finds the player model through MgrGame, subscribes
 * to its change event and applies the current values; destruction drops the subscription. The cue
 * methods hand their clip to Play, which logs and skips one that is not set.
 */
#include "investigation/services/MgrSound.h"

#include "investigation/play/MgrGame.h"
#include "platform/core/Debug.h"

#include <string>

namespace investigation {

void MgrSound::Awake() { ins = this; }

void MgrSound::OnEnable() {
    if (subscribed) return;
    // Set before the lookup, so MgrGame and its model must be live by the first enable; later
    // enables return above.
    subscribed = true;
    PlayerModel* model = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    if (!model) {
        platform::Debug::LogError("MgrSound: no MgrGame player model; sound and music stay as the scene set them");
        return;
    }
    settings = model;
    settingsToken = model->EventChange.Add([this](PlayerModel& changed) { ApplySettings(changed); });
    // Subscribing alone brings only later changes, so the present values are applied here.
    ApplySettings(*model);
}

void MgrSound::OnDestroy() {
    // The player model may outlive this service; it must not call into a destroyed one.
    if (settings) settings->EventChange.Remove(settingsToken);
}

void MgrSound::ApplySettings(PlayerModel& model) {
    if (aSourceSound) aSourceSound->mute = !model.isOnSound;
    if (aSourceMusic) aSourceMusic->mute = !model.isOnMusic;
}

void MgrSound::Play(const char* field, const platform::AudioClipPtr& clip) {
    if (!aSourceSound || !clip) {
        // A missing source is named ahead of a missing clip.
        platform::Debug::LogError(std::string("MgrSound: ") + (aSourceSound ? field : "aSourceSound") +
                                  " is not set; the cue is not played");
        return;
    }
    aSourceSound->PlayOneShot(clip);
}

void MgrSound::PlayClick() { Play("clipClick", clipClick); }
void MgrSound::PlayRight() { Play("clipRight", clipRight); }
void MgrSound::PlayWrong() { Play("clipWrong", clipWrong); }
void MgrSound::PlayRefused() { Play("clipRefused", clipRefused); }
void MgrSound::PlayHint() { Play("clipHint", clipHint); }
void MgrSound::PlayWin() { Play("clipWin", clipWin); }
void MgrSound::PlayFinish() { Play("clipFinish", clipFinish); }
void MgrSound::PlayFail() { Play("clipGameOver", clipGameOver); }
void MgrSound::PlayCountDown() { Play("clipCountDown", clipCountDown); }

}  // namespace investigation
