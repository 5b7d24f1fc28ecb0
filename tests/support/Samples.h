// Measures of rendered sound samples that the sound tests share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AudioClip.h"

namespace harness {

// The loudest sample, as a magnitude.
inline float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// The largest jump between neighbouring samples: a click shows as one far above the rest.
inline float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

// What every generated clip must be: mono at 44.1 kHz, finite, audible with headroom, and either a
// music loop of 8 to 20 s whose seam is no rougher than the music itself, or a cue shorter than
// `longestCue` seconds that starts and ends near silence (no click at either end).
inline void ExpectCleanClip(const platform::AudioClip& clip, bool isMusic, float longestCue) {
    EXPECT_EQ(clip.frequency, 44100);
    EXPECT_EQ(clip.channels, 1);
    for (float v : clip.Samples()) ASSERT_TRUE(std::isfinite(v));
    const float peak = Peak(clip.Samples());
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.9f) << "headroom left";
    if (isMusic) {
        EXPECT_GE(clip.length, 8.0f);
        EXPECT_LE(clip.length, 20.0f);
        const float seam = std::fabs(clip.Samples().front() - clip.Samples().back());
        EXPECT_LT(seam, 0.02f);
        EXPECT_LE(seam, LargestStep(clip.Samples()));
    } else {
        EXPECT_GT(clip.length, 0.03f);
        EXPECT_LT(clip.length, longestCue);
        EXPECT_LT(std::fabs(clip.Samples().front()), 0.01f);
        EXPECT_LT(std::fabs(clip.Samples().back()), 0.01f);
    }
}

}  // namespace harness
