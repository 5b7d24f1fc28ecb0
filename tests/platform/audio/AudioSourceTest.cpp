// Audio sources: playing for a clip's length, one-shots over one another, muting without stopping,
// and the record the back end turns into sound.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/Harness.h"

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioEvent;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;

namespace {

// Sets a name and a length but no samples. These tests follow a clip by its length and the passing
// of time, so there is nothing to synthesise.
AudioClipPtr Clip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = seconds;
    return c;
}

class AudioSourceTest : public ::testing::Test {
protected:
    harness::Harness h;

    // Like the scene sets them up: fields first, then the object comes alive.
    AudioSource& Source(const std::string& name, AudioClipPtr clip = nullptr, bool playOnAwake = false) {
        GameObject& g = GameObject::Create(name);
        // Inactive while the fields are filled in. On a live object the source could come alive
        // before its clip and playOnAwake were set, and would then not start by itself.
        g.SetActive(false);
        auto& s = g.AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.playOnAwake = playOnAwake;
        g.SetActive(true);
        return s;
    }
    AudioSystem& audio() { return AudioSystem::Current(); }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLength) {
    AudioSource& s = Source("music", Clip("bg", 1.0f));
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    h.RunFor(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 0.03f);
    // 1.1 s have now passed since Play, beyond the clip's 1.0 s.
    h.RunFor(0.6f);
    EXPECT_FALSE(s.isPlaying());
    // A voice that has run out is removed from the list, not kept there as finished.
    EXPECT_TRUE(audio().voices().empty());
    EXPECT_EQ(audio().CountEvents(AudioEvent::Kind::Play, "bg"), 1);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource& s = Source("music", Clip("bg", 0.5f));
    s.loop = true;
    s.Play();
    h.RunFor(2.1f);
    EXPECT_TRUE(s.isPlaying());
    // 2.1 s are four rounds of 0.5 s and a little more. The time must be the place within the
    // current round, not the total since Play.
    EXPECT_LT(s.time(), 0.5f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio().CountEvents(AudioEvent::Kind::Stop, "bg"), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCarryTheirVolume) {
    AudioSource& s = Source("sound");
    s.volume = 0.8f;
    auto click = Clip("click", 0.2f);
    // Each call opens a voice of its own, even for the same clip on the same source, so the second
    // click does not cut off the first.
    s.PlayOneShot(click);
    s.PlayOneShot(click, 0.5f);
    ASSERT_EQ(audio().voices().size(), 2u);
    EXPECT_TRUE(s.isPlaying());
    // Hands over the recorded events and empties the record, so each event reaches the back end
    // once.
    auto events = audio().TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEvent::Kind::PlayOneShot);
    EXPECT_EQ(events[0].clip, "click");
    EXPECT_EQ(events[0].source, "sound");
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    // The volume passed to the call multiplies the source's own: 0.8 times 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
    EXPECT_TRUE(audio().events().empty()) << "taken by the back end";
    h.RunFor(0.3f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MutingSilencesWithoutStopping) {
    AudioSource& music = Source("music", Clip("bg", 10.0f));
    music.Play();
    // Taken right after Play on the unscaled clock, so the clip's position can later be compared
    // with the real time elapsed.
    const float started = platform::Time::unscaledTime();
    h.RunFor(1.0f);
    music.mute = true;
    ASSERT_EQ(audio().voices().size(), 1u);
    const platform::AudioVoice& voice = audio().voices()[0];
    EXPECT_TRUE(music.isPlaying());
    // Muting acts on the volume alone: the voice stays in the list and the source still counts as
    // playing.
    EXPECT_EQ(voice.EffectiveVolume(), 0.0f);
    h.RunFor(1.0f);
    music.mute = false;
    EXPECT_EQ(audio().voices()[0].EffectiveVolume(), 1.0f);
    EXPECT_GT(music.time(), 2.0f);
    EXPECT_NEAR(music.time(), platform::Time::unscaledTime() - started, 1e-4f) << "it went on playing while muted";

    AudioSource& sound = Source("sound");
    // Set before the one-shot, because the event records the mute state for the back end when the
    // cue is played.
    sound.mute = true;
    sound.PlayOneShot(Clip("right", 0.3f));
    EXPECT_TRUE(audio().events().back().muted) << "a muted cue is recorded as silent";
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeactivation) {
    AudioSource& s = Source("music", Clip("bg", 5.0f), true);
    EXPECT_TRUE(s.isPlaying()) << "plays when it comes alive";
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    // Leaves only what Play itself logs for the check below.
    h.log().Clear();
    s.Play();
    EXPECT_TRUE(h.log().Contains("cannot play while disabled"));
    EXPECT_FALSE(s.isPlaying());
    // No call to Play is needed: with playOnAwake set, the clip starts whenever the object is
    // switched on again, not just the first time.
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    platform::Destroy(s.gameObject());
    // Runs one frame after Destroy, so the removal has taken effect before the voices are checked.
    h.Step(1);
    EXPECT_TRUE(audio().voices().empty());
}

TEST_F(AudioSourceTest, ClipsPlayOnRealTimeWhateverTheTimeScale) {
    AudioSource& s = Source("sound");
    // Game time stands still from here on, so the clip can end only if voices advance by unscaled
    // time.
    platform::Time::timeScale(0);
    s.PlayOneShot(Clip("countdown", 0.5f));
    h.RunFor(0.6f);
    EXPECT_FALSE(s.isPlaying());
    platform::Time::timeScale(1);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOnlyStops) {
    AudioSource& s = Source("music", Clip("bg", 5.0f));
    s.Play();
    s.clip = nullptr;
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    // The second Play finds no clip, but still ends the one that was running, and that is recorded
    // as a Stop of "bg".
    EXPECT_EQ(audio().CountEvents(AudioEvent::Kind::Stop, "bg"), 1);
    // A null one-shot is ignored and opens no voice.
    s.PlayOneShot(nullptr);
    EXPECT_TRUE(audio().voices().empty());
}

}  // namespace
