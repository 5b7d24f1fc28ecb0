#include "platform/assets/AudioClip.h"

#include <utility>

#include "platform/core/Debug.h"

namespace platform {
namespace {

float LengthOf(size_t sampleCount, int frequency, int channels) {
    return frequency > 0 && channels > 0
               ? static_cast<float>(sampleCount) / static_cast<float>(frequency * channels)
               : 0.0f;
}

}  // namespace

void AudioClip::RenderNow() const {
    // Taken out first, so a renderer that reads its own clip cannot run twice.
    Renderer render = std::move(render_);
    render_ = nullptr;
    samples_ = render();
    rendered_.fetch_add(1, std::memory_order_relaxed);
    if (samples_.size() != deferredCount_) {
        Debug::LogWarning("AudioClip " + name + ": rendered " + std::to_string(samples_.size()) + " samples, not the " +
                          std::to_string(deferredCount_) + " its length promised; fitted to the length");
        samples_.resize(deferredCount_, 0.0f);
    }
}

void AudioClip::SetSamples(std::vector<float> samples) {
    render_ = nullptr;
    samples_ = std::move(samples);
}

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency, int channels) {
    AudioClip c;
    c.name = std::move(name);
    c.frequency = frequency;
    c.channels = channels;
    c.length = LengthOf(samples.size(), frequency, channels);
    c.samples_ = std::move(samples);
    return c;
}

AudioClip AudioClip::Deferred(std::string name, size_t sampleCount, Renderer render, int frequency, int channels) {
    AudioClip c;
    c.name = std::move(name);
    c.frequency = frequency;
    c.channels = channels;
    c.length = LengthOf(sampleCount, frequency, channels);
    c.deferredCount_ = sampleCount;
    c.render_ = std::move(render);
    return c;
}

}  // namespace platform
