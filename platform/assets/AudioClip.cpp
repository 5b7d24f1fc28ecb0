/*
 * Builds sound clips whose length is known at once, either from samples at hand or from a promised
 * sample count plus a renderer that runs on the first read. Samples() then fits what the renderer
 * made to the promised count, so the length worked out at creation still holds.
 */
#include "platform/assets/AudioClip.h"

#include <utility>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// The count covers all channels: 88200 samples at 44100 Hz in 2 channels last 1 second. A rate or
// channel count of zero or less gives 0, not a division by zero.
float LengthOf(size_t sampleCount, int frequency, int channels) {
    return frequency > 0 && channels > 0
               ? static_cast<float>(sampleCount) / static_cast<float>(frequency * channels)
               : 0.0f;
}

}  // namespace

const std::vector<float>& AudioClip::Samples() const {
    bool rendered = false;
    std::vector<float>& samples = samples_.Get(&rendered);
    if (!rendered) return samples;
    rendered_.fetch_add(1, std::memory_order_relaxed);
    // Only the read that rendered gets here, so samples set directly are not cut to
    // deferredCount_, which is 0 for a clip from FromSamples.
    if (samples.size() != deferredCount_) {
        Debug::LogWarning("AudioClip " + name + ": rendered " + std::to_string(samples.size()) + " samples, not the " +
                          std::to_string(deferredCount_) + " its length promised; fitted to the length");
        samples.resize(deferredCount_, 0.0f);
    }
    return samples;
}

void AudioClip::SetSamples(std::vector<float> samples) { samples_.Set(std::move(samples)); }

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency, int channels) {
    AudioClip c;
    c.name = std::move(name);
    c.frequency = frequency;
    c.channels = channels;
    c.length = LengthOf(samples.size(), frequency, channels);
    c.samples_.Set(std::move(samples));
    return c;
}

AudioClip AudioClip::Deferred(std::string name, size_t sampleCount, Renderer render, int frequency, int channels) {
    AudioClip c;
    c.name = std::move(name);
    c.frequency = frequency;
    c.channels = channels;
    c.length = LengthOf(sampleCount, frequency, channels);
    c.deferredCount_ = sampleCount;
    c.samples_.Defer(std::move(render));
    return c;
}

}  // namespace platform
