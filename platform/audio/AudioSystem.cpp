/*
 * Tracks what is playing as a list of voices and queues an event for each start and each stop of
 * an unfinished voice, for TakeEvents to hand over. A voice's end is not signalled from outside:
 * it is worked out from unscaled time and the clip length. Finished voices therefore linger in the
 * list until FrameEnd, and the queries have to skip them.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace platform {

// Subtracts the microsecond counts before converting to seconds, so a long run does not cost
// precision.
float AudioVoice::Elapsed() const { return Time::MicrosToSeconds(Time::unscaledTimeMicros() - startMicros); }

// The token must be checked before source is read, since the raw pointer may outlive the
// component. The loop flag is read live: clearing it on a voice already past its clip length
// finishes that voice at once.
bool AudioVoice::Looping() const { return !oneShot && sourceToken && sourceToken->alive && source->loop; }

bool AudioVoice::Finished() const {
    if (!sourceToken || !sourceToken->alive) return true;
    // Tested before the time, as a looping voice runs past its clip length. Otherwise a 2 second
    // clip is finished from 2 seconds on, and a voice without a clip immediately.
    if (Looping()) return false;
    return !clip || Elapsed() >= clip->length;
}

float AudioVoice::EffectiveVolume() const {
    if (!sourceToken || !sourceToken->alive || source->mute) return 0.0f;
    // Only the source's volume is clamped: volume 1.5 with scale 2 gives 1 * 2 = 2.
    return std::clamp(source->volume, 0.0f, 1.0f) * volumeScale;
}

void AudioSystem::Record(AudioEvent e) {
    e.time = Time::unscaledTime();
    events_.push_back(std::move(e));
    // The oldest events go first when the queue is over its limit, and dropped_ counts them.
    while (events_.size() > kMaxQueuedEvents) {
        events_.pop_front();
        ++dropped_;
    }
}

uint64_t AudioSystem::Start(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot) {
    AudioVoice v;
    v.id = nextVoice_++;
    v.source = &source;
    v.sourceToken = source.Token();
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.startMicros = Time::unscaledTimeMicros();
    voices_.push_back(v);

    AudioEvent e;
    e.kind = oneShot ? AudioEvent::Kind::PlayOneShot : AudioEvent::Kind::Play;
    e.voice = v.id;
    e.clip = clip ? clip->name : std::string();
    e.source = source.gameObject().name();
    // A snapshot at the start; muting is reported separately and does not zero this volume.
    e.volume = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
    e.muted = source.mute;
    Record(std::move(e));
    return v.id;
}

void AudioSystem::StopSource(const AudioSource& source, bool oneShotsToo) {
    for (const AudioVoice& v : voices_) {
        // A voice that has already run out gets no Stop event, though the erase below removes it
        // too.
        if (v.source != &source || (v.oneShot && !oneShotsToo) || v.Finished()) continue;
        AudioEvent e;
        e.kind = AudioEvent::Kind::Stop;
        e.voice = v.id;
        e.clip = v.clip ? v.clip->name : std::string();
        e.source = source.gameObject().name();
        Record(std::move(e));
    }
    std::erase_if(voices_, [&](const AudioVoice& v) { return v.source == &source && (!v.oneShot || oneShotsToo); });
}

const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (const AudioVoice& v : voices_) {
        if (v.source == &source && !v.oneShot && !v.Finished()) return &v;
    }
    return nullptr;
}

bool AudioSystem::AnyVoice(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const AudioVoice& v) { return v.source == &source && !v.Finished(); });
}

std::vector<AudioEvent> AudioSystem::TakeEvents() {
    std::vector<AudioEvent> out(events_.begin(), events_.end());
    events_.clear();
    return out;
}

// Sees only events still queued, not those taken or dropped.
int AudioSystem::CountEvents(AudioEvent::Kind kind, const std::string& clipName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AudioEvent& e) { return e.kind == kind && e.clip == clipName; }));
}

// Removes voices that ran out or lost their source, without recording a Stop event.
void AudioSystem::FrameEnd() {
    std::erase_if(voices_, [](const AudioVoice& v) { return v.Finished(); });
}

}  // namespace platform
