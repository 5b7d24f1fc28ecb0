// The knife game's sounds as a player hears them: each moment of a session plays its own clip on
// the cue source (the cuts, the splashes, the fever rising, the bowl, the gear, the two ends of a
// run, the coins, every button), the music loops under them, and the sound switch silences both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "knife/KnifeSounds.h"
#include "platform/audio/AudioSystem.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using knife::KnifeCue;
using knife::KnifeSounds;
using platform::AudioEvent;
using platform::AudioSystem;

class KnifeSoundsTest : public resultstest::ResultsGame {
protected:
    // One-shots of a clip since the last Forget.
    static int Plays(const std::string& clip) {
        return AudioSystem::Current().CountEvents(AudioEvent::Kind::PlayOneShot, clip);
    }
    static void Forget() { AudioSystem::Current().TakeEvents(); }
    static std::vector<AudioEvent> OneShots() {
        std::vector<AudioEvent> out;
        for (const AudioEvent& e : AudioSystem::Current().events())
            if (e.kind == AudioEvent::Kind::PlayOneShot) out.push_back(e);
        return out;
    }
    static float TimeOf(const std::string& clip) {
        for (const AudioEvent& e : OneShots())
            if (e.clip == clip) return e.time;
        return -1;
    }
    KnifeSounds& sounds() { return *KnifeSounds::ins; }
};

TEST_F(KnifeSoundsTest, TheMusicLoopsFromTheStartAndEveryCueHasItsOwnClip) {
    ASSERT_TRUE(KnifeSounds::ins);
    ASSERT_TRUE(sounds().music->clip);
    EXPECT_EQ(sounds().music->clip->name, "music");
    EXPECT_TRUE(sounds().music->loop);
    EXPECT_TRUE(sounds().music->isPlaying());
    EXPECT_FALSE(sounds().music->mute);
    for (int i = 0; i < knife::kKnifeCueCount; ++i) {
        const auto cue = static_cast<KnifeCue>(i);
        SCOPED_TRACE(KnifeSounds::NameOf(cue));
        ASSERT_TRUE(sounds().clips[i]);
        EXPECT_EQ(sounds().clips[i]->name, KnifeSounds::NameOf(cue));
        EXPECT_GT(sounds().clips[i]->length, 0.0f);
    }
    // The service lives with the panels, across the reload after a won level.
    platform::Ref<KnifeSounds> before = KnifeSounds::ins;
    root().ResetSence();
    h.Step(2);
    EXPECT_TRUE(before);
    EXPECT_TRUE(sounds().music->isPlaying());
}

TEST_F(KnifeSoundsTest, CutsChopAndSplashAndARisingMeterRingsEachNewSpeedTier) {
    Play(1);
    Forget();
    Cut("fruit_3", 4);
    EXPECT_EQ(Plays("chop"), 4) << "one chop a slice";
    EXPECT_EQ(Plays("juice"), 4) << "one splash a slice";
    Cut("bullion", 3);
    EXPECT_EQ(Plays("chop"), 7);
    EXPECT_EQ(Plays("juice"), 4) << "a gold bar has no juice";
    for (const AudioEvent& e : OneShots()) {
        EXPECT_EQ(e.source, "Sound");
        EXPECT_FALSE(e.muted);
    }

    // Holding climbs the meter from tier 1 to 5 within a few frames: the climb rings once.
    ClearTrack();
    Forget();
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([this] { return root().getFillValue() >= 0.85f; }, 5));
    EXPECT_EQ(Plays("fever"), 1);
    h.RunFor(1.0f);
    EXPECT_EQ(Plays("fever"), 1) << "a full meter held rings no more";
    h.PointerUp();
    // Falling back (the bowl's penalty) and climbing again rings again.
    root().setTrrigerObstacleProgress();
    ASSERT_LT(knife::GameUI::TierOf(root().getFillValue()).number, 5);
    h.RunFor(1.2f);  // the knife may chop again a second after the bowl
    Forget();
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([this] { return root().getFillValue() >= 0.85f; }, 3));
    h.PointerUp();
    EXPECT_EQ(Plays("fever"), 1);
    // Draining does not ring.
    Forget();
    h.RunFor(3.0f);
    EXPECT_EQ(Plays("fever"), 0);
}

TEST_F(KnifeSoundsTest, TheBowlTheGearTheFailureAndTheWinEachSoundAtTheirMoment) {
    Play(1);
    ClearTrack();
    Forget();
    PlaceAhead("Bowl1", 1.5f);
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([] { return Plays("bowl") > 0; }, 5)) << "the knife runs into the bowl";
    h.PointerUp();
    EXPECT_EQ(Plays("bowl"), 1);
    EXPECT_TRUE(root().GameStart()) << "a bowl does not end the run";
    h.RunFor(1.2f);  // the knife chops again a second after the bowl

    Forget();
    LoseRun();
    EXPECT_EQ(Plays("crash"), 1);
    EXPECT_EQ(Plays("failed"), 1);
    EXPECT_NEAR(TimeOf("failed") - TimeOf("crash"), 1.5f, 0.1f) << "the crash at the hit, the failure with its screen";
    EXPECT_EQ(Plays("won"), 0);

    // Giving up, once the screen offers it.
    ASSERT_TRUE(h.RunUntil([this] { return Active("Faile/ThanksButton") || Active("Faile/ExitButton"); }, 10));
    Forget();
    Click(Active("Faile/ThanksButton") ? "Faile/ThanksButton" : "Faile/ExitButton");
    EXPECT_EQ(Plays("click"), 1);
    Forget();
    Win(2);
    EXPECT_EQ(Plays("won"), 1) << "at the finish board";
    EXPECT_EQ(Plays("failed"), 0);
    EXPECT_EQ(Plays("crash"), 0);

    // Collecting sends the coins flying into the balance; they ring as they land.
    Forget();
    Click("Succeed/ContinueButton");
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Plays("coin"), 0) << "nothing has landed yet";
    h.RunFor(1.6f);
    EXPECT_GE(Plays("coin"), 2);
}

TEST_F(KnifeSoundsTest, EveryButtonClicksOncePerTap) {
    struct Tap {
        const char* button;
        const char* opens;
    };
    const Tap taps[] = {
        {"Main/SetButton", "Set"},         {"Set/Window/VoiceButton", "Set"},   {"Set/Window/VoiceButton", "Set"},
        {"Set/Window/ExitButton", "Main"}, {"Main/KnivesButton", "KnivesShop"}, {"KnivesShop/ExitButton", "Main"},
        {"Main/FruitButton", "FruitShop"}, {"FruitShop/ExitButton", "Main"},    {"Main/PlayButton", "Game"},
    };
    int clicks = 0;
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.button);
        WaitForAdToClose();
        Click(t.button);
        ++clicks;
        EXPECT_EQ(ActivePanels(), std::vector<std::string>{t.opens});
        EXPECT_EQ(Plays("click"), clicks);
    }
}

TEST_F(KnifeSoundsTest, TheSoundSwitchSilencesCuesAndMusicWithoutStoppingTheMusic) {
    Click("Main/SetButton");
    Click("Set/Window/VoiceButton");
    EXPECT_TRUE(sounds().sound->mute);
    EXPECT_TRUE(sounds().music->mute);
    EXPECT_TRUE(sounds().music->isPlaying()) << "muted, not stopped";
    const float musicAt = sounds().music->time();
    Forget();
    KnifeSounds::Play(KnifeCue::Coin);
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_TRUE(OneShots().back().muted);

    h.RunFor(0.5f);
    Click("Set/Window/VoiceButton");
    EXPECT_FALSE(sounds().sound->mute);
    EXPECT_FALSE(sounds().music->mute);
    EXPECT_GT(sounds().music->time(), musicAt) << "the music went on where it was";
    Forget();
    KnifeSounds::Play(KnifeCue::Coin);
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_FALSE(OneShots().back().muted);
}

TEST_F(KnifeSoundsTest, ACueAskedForTwiceInOneMomentPlaysOnce) {
    Forget();
    KnifeSounds::Play(KnifeCue::Juice);
    KnifeSounds::Play(KnifeCue::Juice);
    KnifeSounds::Play(KnifeCue::Chop);
    EXPECT_EQ(Plays("juice"), 1);
    EXPECT_EQ(Plays("chop"), 1) << "other cues are not held back";
    h.RunFor(KnifeSounds::kMinRepeatSeconds + 0.03f);
    KnifeSounds::Play(KnifeCue::Juice);
    EXPECT_EQ(Plays("juice"), 2);
    KnifeSounds::Play(KnifeCue::Fever);
    h.RunFor(KnifeSounds::kMinRepeatSeconds + 0.03f);
    KnifeSounds::Play(KnifeCue::Fever);
    EXPECT_EQ(Plays("fever"), 1) << "the fever's climb rings once";
    h.RunFor(KnifeSounds::kFeverRepeatSeconds);
    KnifeSounds::Play(KnifeCue::Fever);
    EXPECT_EQ(Plays("fever"), 2);
}

}  // namespace
