// The channel mixing the audio device's callback runs, without a device: sums scaled by volume and
// clipped once to 16 bits, every output channel carrying the mix, sounds ending with their samples
// or looping over buffer boundaries, pauses holding their place and muted channels running on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/ChannelMixer.h"

using platform::ChannelMixer;

namespace {

using Pcm = std::vector<int16_t>;

Pcm Mix(ChannelMixer& mixer, size_t frames) {
    Pcm out(frames * static_cast<size_t>(mixer.outputChannels()), 12345);  // not silence, so every sample must be written
    mixer.Mix(out);
    return out;
}

TEST(ChannelMixerTest, SumsChannelsByVolumeAndClipsOnce) {
    struct Voice {
        Pcm samples;
        int volume;
    };
    struct Case {
        const char* what;
        std::vector<Voice> voices;
        Pcm expected;
    };
    const std::vector<Case> cases = {
        {"silence with nothing playing", {}, {0, 0, 0}},
        {"one channel at full volume plays as it is", {{{1000, -1000, 32767}, 128}}, {1000, -1000, 32767}},
        {"half volume halves", {{{1000, -1000, 301}, 64}}, {500, -500, 150}},
        {"channels add", {{{1000, 2000, -3000}, 128}, {{100, 200, 300}, 128}}, {1100, 2200, -2700}},
        {"a volume above the full one is taken as full", {{{1000, 2000, 3000}, 500}}, {1000, 2000, 3000}},
        {"muted adds nothing", {{{1000, 2000, 3000}, 0}, {{5, 6, 7}, 128}}, {5, 6, 7}},
        {"the sum clips at the top and the bottom",
         {{{30000, -30000, 20000}, 128}, {{30000, -30000, 20000}, 128}},
         {32767, -32768, 32767}},
        // Clipped after the sum, not channel by channel: +30000 +30000 -30000 is 30000.
        {"clipping waits for every channel", {{{30000}, 128}, {{30000}, 128}, {{-30000}, 128}}, {30000, 0, 0}},
        {"a short sound ends and leaves silence", {{{7, 8}, 128}}, {7, 8, 0}},
    };
    for (const Case& c : cases) {
        ChannelMixer mixer(16, 1);
        for (const Voice& v : c.voices) ASSERT_GE(mixer.Play(v.samples, false, v.volume), 0) << c.what;
        EXPECT_EQ(Mix(mixer, c.expected.size()), c.expected) << c.what;
    }
}

TEST(ChannelMixerTest, EveryOutputChannelCarriesTheMix) {
    ChannelMixer mixer(4, 2);
    const Pcm sound = {100, 200, 300};
    mixer.Play(sound, false, 128);
    EXPECT_EQ(Mix(mixer, 3), (Pcm{100, 100, 200, 200, 300, 300}));

    // A buffer that ends inside a frame has its last sample silenced, not left as it was.
    ChannelMixer six(4, 6);
    six.Play(sound, false, 128);
    Pcm out(8, 12345);
    six.Mix(out);
    EXPECT_EQ(out, (Pcm{100, 100, 100, 100, 100, 100, 0, 0}));
}

TEST(ChannelMixerTest, ASoundEndsWithItsSamplesAndALoopGoesOnAcrossBuffers) {
    ChannelMixer mixer(2, 1);
    const Pcm once = {1, 2, 3};
    const Pcm loop = {10, 20};
    const int a = mixer.Play(once, false, 128);
    const int b = mixer.Play(loop, true, 128);
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(Mix(mixer, 2), (Pcm{11, 22}));
    EXPECT_TRUE(mixer.channel(a).playing());
    EXPECT_EQ(mixer.channel(a).position, 2u);
    EXPECT_EQ(Mix(mixer, 3), (Pcm{13, 20, 10}));
    EXPECT_FALSE(mixer.channel(a).playing()) << "the one-shot ended with its last sample";
    EXPECT_FALSE(mixer.Plays(once.data()));
    EXPECT_TRUE(mixer.Plays(loop.data()));
    EXPECT_EQ(Mix(mixer, 3), (Pcm{20, 10, 20}));

    // The freed channel is handed out again; a halted loop is silent at once.
    EXPECT_EQ(mixer.Play(once, false, 128), a);
    mixer.Halt(b);
    EXPECT_EQ(Mix(mixer, 4), (Pcm{1, 2, 3, 0}));
}

TEST(ChannelMixerTest, PausedChannelsHoldTheirPlaceAndMutedOnesRunOn) {
    ChannelMixer mixer(3, 1);
    const Pcm ramp = {1, 2, 3, 4, 5, 6};
    const int paused = mixer.Play(ramp, false, 128, /*paused=*/true);
    const int muted = mixer.Play(ramp, false, 0);
    EXPECT_EQ(Mix(mixer, 2), (Pcm{0, 0}));
    EXPECT_EQ(mixer.channel(paused).position, 0u);
    EXPECT_EQ(mixer.channel(muted).position, 2u);

    mixer.SetAllPaused(false);
    mixer.SetVolume(muted, 128);
    EXPECT_EQ(Mix(mixer, 2), (Pcm{1 + 3, 2 + 4}));
    mixer.SetPaused(muted, true);
    EXPECT_EQ(Mix(mixer, 1), (Pcm{3}));
    EXPECT_TRUE(mixer.channel(muted).paused);
    mixer.SetAllPaused(false);
    EXPECT_EQ(Mix(mixer, 3), (Pcm{4 + 5, 5 + 6, 6}));
}

TEST(ChannelMixerTest, BusyChannelsEmptySoundsAndStrayChannelNumbersAreRefused) {
    ChannelMixer mixer(2, 1);
    const Pcm sound = {1, 2, 3};
    EXPECT_EQ(mixer.Play({}, false, 128), -1);
    EXPECT_EQ(mixer.Play(sound, true, 128), 0);
    EXPECT_EQ(mixer.Play(sound, true, 128), 1);
    EXPECT_EQ(mixer.Play(sound, true, 128), -1) << "every channel is busy";
    for (int stray : {-1, 2, 99}) {
        mixer.Halt(stray);
        mixer.SetVolume(stray, 0);
        mixer.SetPaused(stray, true);
        EXPECT_FALSE(mixer.channel(stray).playing());
    }
    EXPECT_EQ(Mix(mixer, 2), (Pcm{2, 4}));
}

}  // namespace
