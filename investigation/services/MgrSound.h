// MgrSound: the investigation game's sound cues on one source, and the sound and music sources
// muted as the player's settings say.
#pragma once

#include "investigation/services/PlayerModel.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace investigation {

class MgrSound : public platform::ComponentOf<MgrSound> {
public:
    // The live service; set when created, null once it is gone.
    static inline platform::Ref<MgrSound> ins;

    platform::Ref<platform::AudioSource> aSourceMusic;
    platform::Ref<platform::AudioSource> aSourceSound;
    // clipBg and clipSpin come with the scene for its own use; no cue here plays them.
    platform::AudioClipPtr clipBg;
    platform::AudioClipPtr clipClick;
    platform::AudioClipPtr clipCountDown;
    platform::AudioClipPtr clipGameOver;
    platform::AudioClipPtr clipHint;
    platform::AudioClipPtr clipRight;
    platform::AudioClipPtr clipSpin;
    platform::AudioClipPtr clipFinish;
    platform::AudioClipPtr clipWin;
    platform::AudioClipPtr clipWrong;
    platform::AudioClipPtr clipRefused;

    // Each plays its clip once on aSourceSound, over any cue still playing.
    void PlayClick();
    void PlayRight();
    void PlayWrong();
    void PlayHint();
    void PlayWin();
    void PlayFinish();
    void PlayFail();
    void PlayCountDown();
    // A price the player cannot pay was tapped.
    void PlayRefused();

    void Awake() override;
    // The first enable follows MgrGame's player model: settings applied now and on every change.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Play(const char* field, const platform::AudioClipPtr& clip);
    void ApplySettings(PlayerModel& model);

    bool subscribed = false;
    platform::Ref<PlayerModel> settings;
    platform::EventToken settingsToken;
};

}  // namespace investigation
