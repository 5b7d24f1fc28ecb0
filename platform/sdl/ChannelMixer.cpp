/*
 * Mixes mono sounds held by pointer into interleaved output frames. Play claims a free channel,
 * Mix advances the channels that are playing and not paused, and a channel is freed by resetting
 * it to a default Channel, whose null samples pointer marks it free. Channel numbers are plain
 * indices, so one is reused by a later Play once its sound has ended.
 */
#include "platform/sdl/ChannelMixer.h"

#include <algorithm>

namespace platform {

namespace {

int ClampVolume(int volume) { return std::clamp(volume, 0, ChannelMixer::kMaxVolume); }

}  // namespace

ChannelMixer::ChannelMixer(int channels, int outputChannels)
    : channels_(static_cast<size_t>(std::max(channels, 1))), outputChannels_(std::max(outputChannels, 1)) {}

int ChannelMixer::Play(std::span<const int16_t> sound, bool loops, int volume, bool paused) {
    // Mix reads a sample before it checks the end, so a playing channel must have at least one.
    if (sound.empty()) return -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        if (c.playing()) continue;
        // Replaces the whole channel, so no position, volume or pause carries over from an earlier
        // sound.
        c = Channel{sound.data(), sound.size(), 0, ClampVolume(volume), loops, paused};
        return static_cast<int>(i);
    }
    return -1;
}

void ChannelMixer::Halt(int channel) {
    if (Valid(channel)) channels_[static_cast<size_t>(channel)] = Channel{};
}

void ChannelMixer::SetVolume(int channel, int volume) {
    if (Valid(channel)) channels_[static_cast<size_t>(channel)].volume = ClampVolume(volume);
}

void ChannelMixer::SetPaused(int channel, bool paused) {
    if (Valid(channel) && channels_[static_cast<size_t>(channel)].playing())
        channels_[static_cast<size_t>(channel)].paused = paused;
}

void ChannelMixer::SetAllPaused(bool paused) {
    for (Channel& c : channels_) {
        if (c.playing()) c.paused = paused;
    }
}

ChannelMixer::Channel ChannelMixer::channel(int channel) const {
    return Valid(channel) ? channels_[static_cast<size_t>(channel)] : Channel{};
}

bool ChannelMixer::Plays(const int16_t* samples) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [samples](const Channel& c) { return c.playing() && c.samples == samples; });
}

void ChannelMixer::Mix(std::span<int16_t> out) {
    const size_t width = static_cast<size_t>(outputChannels_);
    const size_t frames = out.size() / width;
    for (size_t f = 0; f < frames; ++f) {
        // Sums in 64 bits at full volume scale, so the channels cannot overflow before the clip:
        // two samples of 30000 at volume 128 make 7680000, which divides to 60000 and clips to
        // 32767.
        int64_t sum = 0;
        for (Channel& c : channels_) {
            if (!c.playing() || c.paused) continue;
            sum += int64_t{c.samples[c.position]} * c.volume;
            // The position moves on even at volume 0, so a muted sound keeps its timing and still
            // ends.
            if (++c.position < c.frames) continue;
            if (c.loops) {
                c.position = 0;
            } else {
                c = Channel{};
            }
        }
        // Scaled back by the full volume, then clipped once, after every channel is in.
        const int16_t v = static_cast<int16_t>(std::clamp<int64_t>(sum / kMaxVolume, -32768, 32767));
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(f * width), width, v);
    }
    // With two output channels and seven samples, three frames are mixed and the seventh sample is
    // set to zero.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * width), out.end(), int16_t{0});
}

}  // namespace platform
