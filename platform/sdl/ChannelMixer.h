// ChannelMixer: a fixed set of channels, each playing one sound of 16-bit mono samples at the
// output's rate, summed into interleaved 16-bit frames with every output channel carrying the same
// mix. Each channel has a volume (0 to kMaxVolume), can loop, and can pause where it is; a sound
// that is not looping ends with its last sample and frees its channel.
//
// It holds no lock and allocates nothing after construction, so the audio device's callback can
// call Mix() while the owner (SdlAudio) keeps the device locked around every other call. The
// samples belong to the caller and must outlive every channel playing them (Plays() says whether
// one still is).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class ChannelMixer {
public:
    static constexpr int kMaxVolume = 128;

    struct Channel {
        const int16_t* samples = nullptr;  // null while the channel is free
        size_t frames = 0;
        size_t position = 0;  // the next frame to mix
        int volume = kMaxVolume;
        bool loops = false;
        bool paused = false;
        bool playing() const { return samples != nullptr; }
    };

    // At least one channel and one output channel.
    ChannelMixer(int channels, int outputChannels);

    int channelCount() const { return static_cast<int>(channels_.size()); }
    int outputChannels() const { return outputChannels_; }

    // Starts the sound on the lowest free channel and returns it, or -1 when every channel is busy
    // or the sound is empty. A volume outside 0 to kMaxVolume is clamped.
    int Play(std::span<const int16_t> sound, bool loops, int volume, bool paused = false);
    // Out-of-range channels are ignored by these.
    void Halt(int channel);
    void SetVolume(int channel, int volume);
    void SetPaused(int channel, bool paused);
    // Every playing channel.
    void SetAllPaused(bool paused);

    // A free channel reads as a default Channel (not playing); so does an out-of-range one.
    Channel channel(int channel) const;
    // True while a channel plays these samples.
    bool Plays(const int16_t* samples) const;

    // Writes out.size() / outputChannels() frames (the remainder of a partial frame is silenced).
    // A muted channel runs on silently; a paused one stays where it is.
    void Mix(std::span<int16_t> out);

private:
    bool Valid(int channel) const { return channel >= 0 && channel < channelCount(); }

    std::vector<Channel> channels_;
    int outputChannels_ = 1;
};

}  // namespace platform
