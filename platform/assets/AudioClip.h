// AudioClip: a sound the audio sources play. The back end plays `samples` when there are any, else
// the sound file at `file`; either may be empty headless, where only `length` matters.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int frequency = 44100;
    int channels = 1;
    // Interleaved, -1 to 1.
    std::vector<float> samples;
    std::string file;

    // A clip of these samples; its length follows from their count.
    static AudioClip FromSamples(std::string name, std::vector<float> samples, int frequency = 44100, int channels = 1) {
        AudioClip c;
        c.name = std::move(name);
        c.frequency = frequency;
        c.channels = channels;
        c.length = frequency > 0 && channels > 0
                       ? static_cast<float>(samples.size()) / static_cast<float>(frequency * channels)
                       : 0.0f;
        c.samples = std::move(samples);
        return c;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
