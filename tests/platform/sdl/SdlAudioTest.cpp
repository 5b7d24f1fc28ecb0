// The sound back end on SDL's dummy device: one-shots overlap on one source, a looping music source
// loops, muting silences without stopping and unmuting resumes, and voices that end stop their sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/support/Harness.h"
#include "tests/support/ScopedEnv.h"

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;
using platform::SdlAudio;

namespace {

// Long enough that the device cannot finish it while a test runs.
AudioClipPtr Clip(const std::string& name, float seconds = 30.0f, float level = 0.1f) {
    // One sample makes one frame at 8000 Hz, so the default 30 seconds come to 240,000 samples,
    // all at the same level.
    std::vector<float> s(static_cast<size_t>(seconds * 8000), level);
    return std::make_shared<AudioClip>(AudioClip::FromSamples(name, std::move(s), 8000));
}

// Set before the mixer below opens: members are made before the fixture's constructor body runs.
struct DummyAudioDriver {
    // The last argument overwrites a driver already set in the environment. The setting holds for
    // the whole process and is not put back afterwards.
    DummyAudioDriver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class SdlAudioTest : public ::testing::Test {
protected:
    // The order of these three members matters: the driver name must be in the environment before
    // audio opens the device, and audio is destroyed before the harness it was built after.
    DummyAudioDriver driver;
    harness::Harness h;
    SdlAudio audio;

    void SetUp() override {
        if (!audio.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    // Puts each source on a game object of its own. With playOnAwake off, a voice exists only
    // because the test called Play or PlayOneShot, so the tests can count voices exactly.
    AudioSource& Source(const std::string& name) {
        GameObject& g = GameObject::Create(name);
        auto& s = g.AddComponent<AudioSource>();
        s.playOnAwake = false;
        return s;
    }
    // The ids of the voices the source has, oldest first.
    std::vector<uint64_t> Voices(const AudioSource& s) {
        // Sources are matched by address. The result holds ids, not voices, so a test can still
        // ask the mixer about a voice that has ended.
        std::vector<uint64_t> ids;
        for (const auto& v : AudioSystem::Current().voices()) {
            if (v.source == &s) ids.push_back(v.id);
        }
        return ids;
    }
    // For voices that must have a channel: a missing one is recorded as a failure and a default
    // VoiceChannel is returned, so the test goes on. Where no channel is expected, the tests call
    // audio.Channel directly.
    SdlAudio::VoiceChannel On(uint64_t voice) {
        auto c = audio.Channel(voice);
        EXPECT_TRUE(c) << "voice " << voice << " has no mixer channel";
        return c.value_or(SdlAudio::VoiceChannel{});
    }
};

TEST_F(SdlAudioTest, OneShotsOverlapOnOneSource) {
    AudioSource& sound = Source("Sound");
    sound.volume = 0.5f;
    auto click = Clip("click");
    sound.PlayOneShot(click);
    sound.PlayOneShot(click, 0.5f);
    sound.PlayOneShot(Clip("right"));
    audio.Update();
    const auto ids = Voices(sound);
    // An ASSERT, because the next line indexes three entries.
    ASSERT_EQ(ids.size(), 3u);
    const auto a = On(ids[0]), b = On(ids[1]), c = On(ids[2]);
    EXPECT_TRUE(a.playing && b.playing && c.playing);
    EXPECT_NE(a.channel, b.channel);
    EXPECT_NE(b.channel, c.channel);
    EXPECT_FALSE(a.loops);
    // Volumes run from 0 to 128. The source's 0.5 gives 64, and the second shot's own 0.5 on top
    // of it gives 128 * 0.5 * 0.5 = 32.
    EXPECT_EQ(a.volume, 64);
    EXPECT_EQ(b.volume, 32);
}

TEST_F(SdlAudioTest, MusicLoopsAndMutingSilencesWithoutStopping) {
    AudioSource& music = Source("Music");
    music.loop = true;
    // Half a second, because the run below must pass the clip's end; the default 30 seconds would
    // not reach it.
    music.clip = Clip("bg", 0.5f);
    music.Play();
    audio.Update();
    // The same id is used to the end of the test, so the checks after muting show that this voice
    // went on, not that a new one took its place.
    const uint64_t voice = Voices(music).at(0);
    EXPECT_TRUE(On(voice).loops);
    EXPECT_EQ(On(voice).volume, 128);

    h.RunFor(1.0f);  // past the clip's length: still going
    music.mute = true;
    audio.Update();
    EXPECT_EQ(On(voice).volume, 0);
    EXPECT_TRUE(On(voice).playing);
    music.mute = false;
    audio.Update();
    EXPECT_EQ(On(voice).volume, 128);
    EXPECT_TRUE(On(voice).playing);

    music.Stop();
    audio.Update();
    EXPECT_FALSE(audio.Channel(voice));
}

TEST_F(SdlAudioTest, AFullScreenAdHoldsTheGameSoundWhereItIs) {
    AudioSource& music = Source("Music");
    music.loop = true;
    music.clip = Clip("bg", 0.5f);
    music.Play();
    audio.Update();
    const uint64_t song = Voices(music).at(0);
    // Suspended between the two starts, so that one voice is caught while playing and the other
    // begins under the suspension.
    audio.SetSuspended(true);
    AudioSource& sound = Source("Sound");
    sound.PlayOneShot(Clip("chop"));
    audio.Update();
    const uint64_t chop = Voices(sound).at(0);
    EXPECT_TRUE(On(song).paused);
    EXPECT_TRUE(On(chop).paused) << "a sound started under the ad waits for it too";
    EXPECT_TRUE(On(song).playing) << "paused, not stopped";
    audio.SetSuspended(false);
    audio.Update();
    EXPECT_FALSE(On(song).paused);
    EXPECT_FALSE(On(chop).paused);
}

TEST_F(SdlAudioTest, SourcesStartedMutedAreHeardOnceUnmuted) {
    AudioSource& sound = Source("Sound");
    // Muted before the shot starts. The voice must still get a channel, at volume 0, or unmuting
    // would have nothing to raise.
    sound.mute = true;
    sound.PlayOneShot(Clip("hint"));
    audio.Update();
    const uint64_t voice = Voices(sound).at(0);
    EXPECT_EQ(On(voice).volume, 0);
    sound.mute = false;
    audio.Update();
    EXPECT_EQ(On(voice).volume, 128);
}

TEST_F(SdlAudioTest, ALoopEndsWithItsSourceAndClipsOfOneNameStayApart) {
    GameObject& holder = GameObject::Create("Music");
    auto& music = holder.AddComponent<AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    music.clip = Clip("bg");
    music.Play();
    audio.Update();
    const uint64_t voice = Voices(music).at(0);
    ASSERT_TRUE(audio.Channel(voice));
    platform::Destroy(holder);
    // Gives the destroyed object a frame to go in before the mixer is updated. From here on music
    // must not be used; the voice is looked up by its saved id.
    h.Step();
    audio.Update();
    EXPECT_FALSE(audio.Channel(voice));

    // Two games' clips may share a name; each plays its own samples.
    AudioSource& sound = Source("Sound");
    // The lengths differ on purpose: 30 and 20 seconds give different frame counts, while samples
    // shared by name would give equal ones.
    sound.PlayOneShot(Clip("click", 30.0f, 0.1f));
    sound.PlayOneShot(Clip("click", 20.0f, 0.1f));
    audio.Update();
    const auto ids = Voices(sound);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(On(ids[0]).frames, On(ids[1]).frames);
}

// The dummy device gives the layout asked for, as a phone's or a desktop's may give stereo or
// another rate than the game's own.
TEST(SdlAudioDeviceTest, ClipsAreMadeForTheDevicesRateAndChannels) {
    struct Case {
        int rate;
        int channels;
        int frames;  // of a one-second clip
    };
    for (const Case& c : {Case{22050, 2, 22050}, Case{48000, 1, 48000}}) {
        harness::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        harness::Harness h;
        SdlAudio audio(c.rate, c.channels);
        // Skipping returns from the whole test, so the remaining case is not tried either.
        if (!audio.ok()) GTEST_SKIP() << "no audio device, not even the dummy one";
        EXPECT_EQ(audio.frequency(), c.rate);
        EXPECT_EQ(audio.outputChannels(), c.channels);
        GameObject& g = GameObject::Create("Sound");
        auto& sound = g.AddComponent<AudioSource>();
        sound.playOnAwake = false;
        sound.PlayOneShot(Clip("one second", 1.0f));
        audio.Update();
        const auto voices = AudioSystem::Current().voices();
        // Each case has a new harness, so the one shot is the only voice and index 0 is valid.
        ASSERT_EQ(voices.size(), 1u);
        const auto channel = audio.Channel(voices[0].id);
        ASSERT_TRUE(channel);
        // The 8000 samples become 22050 or 48000 frames; one frame either way is left for
        // rounding.
        EXPECT_NEAR(static_cast<double>(channel->frames), c.frames, 1) << "resampled from 8000 Hz to " << c.rate;
    }
}

}  // namespace
