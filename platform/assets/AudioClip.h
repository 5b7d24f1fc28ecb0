// AudioClip: a sound the audio sources play. The back end plays the samples when there are any,
// else the sound file at `file`; either may be empty headless, where only `length` matters.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Deferred.h"
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    using Renderer = std::function<std::vector<float>()>;

    std::string name;
    float length = 0;  // seconds
    int frequency = 44100;
    int channels = 1;
    std::string file;

    // Interleaved, -1 to 1. A deferred clip renders them here on the first call, and never again.
    // Warning: the first read writes, so one thread at a time reads a clip not yet rendered.
    const std::vector<float>& Samples() const;
    // Replaces the samples (and a renderer not yet run); the length is left as it is.
    void SetSamples(std::vector<float> samples);
    // True when the clip has samples or a renderer waiting; renders nothing.
    bool HasSamples() const { return samples_.Pending() || !samples_.Current().empty(); }
    // True while the renderer has not run.
    bool RenderPending() const { return samples_.Pending(); }

    // A clip of these samples; its length follows from their count.
    static AudioClip FromSamples(std::string name, std::vector<float> samples, int frequency = 44100, int channels = 1);
    // A clip of `sampleCount` samples (all channels counted) that `render` makes on their first
    // read; its length follows from the count, as if they were there. Rendered samples of another
    // count are cut or padded with silence to it, with a log line, so the length stays true.
    static AudioClip Deferred(std::string name, size_t sampleCount, Renderer render, int frequency = 44100,
                              int channels = 1);

    // How many deferred clips this process has rendered so far.
    static int64_t RenderedCount() { return rendered_.load(std::memory_order_relaxed); }

private:
    mutable ::platform::Deferred<std::vector<float>> samples_;  // qualified: AudioClip::Deferred makes a clip
    size_t deferredCount_ = 0;
    static inline std::atomic<int64_t> rendered_{0};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
