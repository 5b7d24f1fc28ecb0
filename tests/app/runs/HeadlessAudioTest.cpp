// Sound in the runs without a window: with SDL's disk driver asked for, what the game plays is
// mixed into the driver's file; with any other driver the headless run opens no sound at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/runs/HeadlessAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/Harness.h"
#include "tests/support/ScopedEnv.h"

namespace {

std::vector<int16_t> ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST(HeadlessAudioTest, WithoutTheDiskDriverNothingIsOpened) {
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    app::HeadlessAudio audio;
    EXPECT_FALSE(audio.recording());
    audio.AfterFrame(platform::Time::SecondsToMicros(10));  // no sound to hand over, no frame to wait out
}

TEST(HeadlessAudioTest, TheDiskDriverRecordsWhatThePlayerWouldHear) {
    const auto folder = harness::MakeTempFolder("headless-audio");
    const auto file = folder / "sound.raw";
    {
        harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        harness::ScopedEnv target("SDL_DISKAUDIOFILE", file.string());
        harness::Harness h;
        app::HeadlessAudio audio;
        if (!audio.recording()) GTEST_SKIP() << "SDL has no disk audio driver here";
        // A 440 Hz tone at half scale, a quarter of a second long.
        std::vector<float> tone;
        for (int i = 0; i < 11025; ++i) tone.push_back(0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / 44100.0f));
        auto& source = platform::GameObject::Create("Sound").AddComponent<platform::AudioSource>();
        source.PlayOneShot(std::make_shared<platform::AudioClip>(platform::AudioClip::FromSamples("tone", tone)));
        const int64_t frame = platform::Time::SecondsToMicros(1.0f / 35.0f);
        for (int i = 0; i < 21; ++i) {  // 0.6 s of frames, kept to the clock
            h.Step(1);
            audio.AfterFrame(frame);
        }
    }
    const std::vector<int16_t> samples = ReadRaw(file);
    ASSERT_FALSE(samples.empty()) << "the driver wrote its file";
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 0.4 * 32767) << "the tone is in it at its level";
    EXPECT_LT(peak, 0.6 * 32767);
    std::filesystem::remove_all(folder);
}

}  // namespace
