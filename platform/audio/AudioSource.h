// AudioSource: plays clips into the running engine's AudioSystem, which the back end turns into
// sound. Muting silences the source without stopping it, so unmuting resumes where it is.
#pragma once

#include "platform/assets/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClipPtr clip;
    float volume = 1.0f;  // 0 to 1
    bool mute = false;
    bool loop = false;
    // Plays `clip` whenever the component becomes enabled on an active object.
    bool playOnAwake = true;

    // Plays `clip` from its start, replacing what Play started before; one-shots go on.
    void Play();
    // Plays a clip once, over whatever this source is playing; volumeScale multiplies `volume`.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // True while the clip started by Play (until its length has passed, or until stopped when
    // looping) or a one-shot is playing. Muted sources still play.
    bool isPlaying() const;
    // Seconds into the clip started by Play; 0 when it is not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
