// AudioSystem: the running engine's mixer record. It keeps the voices now playing (which source,
// which clip, since when, at what volume) for the back end to mirror as sound, and a queue of play
// and stop events that the back end takes each frame and tests read. Clips play on real time, so
// the game's time scale does not stretch them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/core/Engine.h"

namespace platform {

class AudioSource;
struct LifeToken;

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop };
    Kind kind = Kind::Play;
    uint64_t voice = 0;
    std::string clip;
    std::string source;  // the source's object name
    float volume = 0;    // the source's volume times the one-shot scale, when the event happened
    bool muted = false;
    float time = 0;      // unscaled time of the event
};

struct AudioVoice {
    uint64_t id = 0;
    AudioSource* source = nullptr;
    std::shared_ptr<LifeToken> sourceToken;
    AudioClipPtr clip;
    float volumeScale = 1;
    bool oneShot = false;
    int64_t startMicros = 0;  // unscaled

    // The source's loop flag, read live; one-shots never loop.
    bool Looping() const;
    // Seconds since the voice started.
    float Elapsed() const;
    bool Finished() const;
    // What the listener hears: the source's volume times the scale, 0 while muted.
    float EffectiveVolume() const;
};

class AudioSystem : public EngineSystem {
public:
    // Events beyond this many, not taken by a back end, drop the oldest.
    static constexpr size_t kMaxQueuedEvents = 4096;

    static AudioSystem& Current() { return Engine::Current().GetSystem<AudioSystem>(); }

    const std::vector<AudioVoice>& voices() const { return voices_; }
    const std::deque<AudioEvent>& events() const { return events_; }
    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<AudioEvent> TakeEvents();
    // Events of a kind for a clip name, among those queued.
    int CountEvents(AudioEvent::Kind kind, const std::string& clipName) const;
    size_t droppedEvents() const { return dropped_; }

    // Drops finished voices and those whose source is gone.
    void FrameEnd() override;

    // Used by AudioSource.
    uint64_t Start(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot);
    void StopSource(const AudioSource& source, bool oneShotsToo);
    const AudioVoice* MainVoice(const AudioSource& source) const;
    bool AnyVoice(const AudioSource& source) const;

private:
    void Record(AudioEvent e);

    std::vector<AudioVoice> voices_;
    std::deque<AudioEvent> events_;
    uint64_t nextVoice_ = 1;
    size_t dropped_ = 0;
};

}  // namespace platform
