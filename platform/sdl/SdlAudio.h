// SdlAudio: plays what the engine's mixer record asks for on SDL's audio device, one mixer channel
// per voice. Clips with samples play as they are, clips with only a file play the file (.wav or
// .ogg), and clips with neither (the placeholder sounds) play a short tone pitched by their name.
// Every update follows the voices' volume and mute live, so a muted source keeps running silently
// and unmuting resumes it.
//
// The device's callback mixes on SDL's audio thread (ChannelMixer); every other touch of the mixer
// holds the device's lock, and the clips' samples are made and freed here, outside the callback.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/sdl/ChannelMixer.h"

namespace platform {

class SdlAudio {
public:
    static constexpr int kChannels = 16;

    // What a voice is doing on the mixer.
    struct VoiceChannel {
        int channel = -1;
        bool loops = false;
        int volume = 0;  // 0 to 128
        bool playing = false;
        bool paused = false;
        size_t frames = 0;  // the length of the sound on the channel, in device frames
    };

    // Asks the device for this rate and this many channels; it may give others (frequency(),
    // outputChannels()), and the clips are made for what it gives.
    explicit SdlAudio(int frequency = 44100, int channels = 1);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }
    // Takes the running engine's audio events, plays or stops them, and applies every voice's
    // current volume.
    void Update();
    // The mixer channel of a voice the engine started, while it has one.
    std::optional<VoiceChannel> Channel(uint64_t voice) const;
    // While a full-screen ad runs the ad has the sound, as on a phone: every channel of the game,
    // and any started meanwhile, pauses where it is and goes on when the ad closes.
    void SetSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    // The device's rate and output channels (1 or more; every one carries the same mix).
    int frequency() const { return frequency_; }
    int outputChannels() const { return outputChannels_; }

private:
    // A clip's samples as the device plays them: mono, 16-bit, at the device's rate.
    using Pcm = std::vector<int16_t>;
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        std::unique_ptr<const Pcm> pcm;  // on the heap, so the channels' pointers stay put
    };
    struct Playing {
        int channel = -1;
        bool loops = false;
        const Pcm* pcm = nullptr;
    };
    // Holds the device's lock, so the callback does not mix while the channels change.
    class Lock;

    static void Callback(void* self, uint8_t* stream, int bytes);

    const Pcm* Chunk(const AudioClipPtr& clip);
    std::unique_ptr<const Pcm> FromSamples(const AudioClip& clip) const;
    std::unique_ptr<const Pcm> Tone(const AudioClip& clip) const;
    // Takes out the samples of clips nobody holds any more that no channel is playing; the caller
    // frees them once the lock is released.
    std::vector<std::unique_ptr<const Pcm>> TakeStaleChunks();

    bool open_ = false;
    bool suspended_ = false;
    uint32_t device_ = 0;
    int frequency_ = 44100;
    int outputChannels_ = 1;
    ChannelMixer mixer_{kChannels, 1};
    std::vector<Cached> chunks_;
    std::map<uint64_t, Playing> channels_;  // voice id -> mixer channel
};

}  // namespace platform
