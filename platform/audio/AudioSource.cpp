/*
 * Turns play and stop calls on a component into voices of the AudioSystem, and answers isPlaying
 * and time from those voices, so the source keeps no playback state of its own.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace platform {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on " + (Alive() ? name() : std::string("?")) + " cannot play while disabled");
        return;
    }
    AudioSystem& audio = AudioSystem::Current();
    // Comes before the clip test, so Play with no clip still ends the previous one.
    audio.StopSource(*this, false);
    if (clip) audio.Start(*this, clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on " + name() + " cannot play while disabled");
        return;
    }
    AudioSystem::Current().Start(*this, oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    // Without an audio system there is nothing to stop, so none is required here.
    if (auto* audio = Engine::Current().FindSystem<AudioSystem>()) audio->StopSource(*this, true);
}

bool AudioSource::isPlaying() const {
    auto* audio = Engine::Current().FindSystem<AudioSystem>();
    return audio && audio->AnyVoice(*this);
}

float AudioSource::time() const {
    auto* audio = Engine::Current().FindSystem<AudioSystem>();
    const AudioVoice* v = audio ? audio->MainVoice(*this) : nullptr;
    if (!v) return 0.0f;
    float t = v->Elapsed();
    // A looping voice's elapsed time keeps growing, so it is wrapped: 7.5 seconds into a 3 second
    // clip reads 1.5. A zero length is left out, as fmod by 0 gives NaN.
    if (v->Looping() && v->clip && v->clip->length > 0) t = std::fmod(t, v->clip->length);
    return t;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// One-shots end here as well.
void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
