// Both launch splash flows through the real launch scene: with the SDK ready at once, never ready,
// never initialising, and paused while the splash interstitial shows.
#include <gtest/gtest.h>

#include "ads/SdkNetAd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/ads/AdTestSupport.h"

using ads::AdElement;
using ads::AdState;
using ads::SdkNetAd;
using platform::GameObject;

namespace {

// Frames of 20 ms divide every wait of the splash exactly, so chained one-second waits do not drift
// by a frame each and the times can be checked to two frames.
constexpr float kStep = 0.02f;
constexpr float kTolerance = 2.5f * kStep;

class SplashFlow {
public:
    SplashFlow(const std::string& splash, platform::AdMediationSettings settings) : h(adtest::WithSplash(splash)) {
        adtest::RegisterStandInGameScene();
        h.ads().Configure(std::move(settings));
        h.LoadScene(0);
        registry = SdkNetAd::ins.get();
        registry->InitFinishedCallback([this] { sdkReadyAt = platform::Time::unscaledTime(); });
    }
    static platform::AdMediationSettings Preset(const char* name) { return *platform::AdMediationSettings::Preset(name); }

    // Runs until cond holds and returns the game time it first held at.
    float TimeWhen(const std::function<bool()>& cond, float maxSeconds = 30) {
        EXPECT_TRUE(h.RunUntil(cond, maxSeconds, kStep));
        // Real time: game time stands still while a full-screen ad shows.
        return platform::Time::unscaledTime();
    }
    static bool SplashGone() { return GameObject::Find("Splash") == nullptr; }

    harness::Harness h;
    SdkNetAd* registry = nullptr;
    float sdkReadyAt = -1;
};

TEST(InterstitialSplashTest, AReadyInterstitialShowsOneSecondAfterTheSdkAndTheSplashClosesWithIt) {
    SplashFlow f("interstitial", SplashFlow::Preset("always"));
    AdElement& interstitial = SdkNetAd::GetAd("Interstitial_end");
    float shownAt = f.TimeWhen([&] { return interstitial.AdElement::GetAdState() == AdState::Show; });
    ASSERT_GE(f.sdkReadyAt, 0);
    EXPECT_NEAR(shownAt - f.sdkReadyAt, 1.0f, kTolerance);
    EXPECT_TRUE(f.h.log().Contains("interstitialAd.Show"));
    EXPECT_TRUE(f.registry->breakView->activeSelf());
    // The game scene is already loaded behind the splash.
    f.h.Step(1, kStep);
    EXPECT_TRUE(adtest::GameSceneLoaded());
    EXPECT_FALSE(f.SplashGone());

    float closedAt = f.TimeWhen(SplashFlow::SplashGone);
    EXPECT_NEAR(closedAt - shownAt, f.h.ads().settings().interstitialSeconds, kTolerance);
    EXPECT_TRUE(f.registry->openSplashClosed);
    EXPECT_FALSE(f.registry->breakView->activeSelf());
    EXPECT_TRUE(adtest::GameSceneLoaded());
    EXPECT_TRUE(f.h.ads().bannerVisible());
    EXPECT_EQ(SdkNetAd::GetAd("Banner").GetAdState(), AdState::Show);
    EXPECT_EQ(SdkNetAd::GetAd("Rewarded").AdElement::GetAdState(), AdState::Loading);
}

TEST(InterstitialSplashTest, WithNoAdTheSplashClosesEightSecondsAfterItBegan) {
    SplashFlow f("interstitial", SplashFlow::Preset("never"));
    float gameAt = f.TimeWhen(adtest::GameSceneLoaded);
    ASSERT_GE(f.sdkReadyAt, 0);
    EXPECT_NEAR(gameAt - f.sdkReadyAt, 1.0f, kTolerance);
    float closedAt = f.TimeWhen(SplashFlow::SplashGone);
    EXPECT_NEAR(closedAt - f.sdkReadyAt, 8.0f, kTolerance);
    EXPECT_EQ(f.h.ads().counters().interstitialShows, 0);
    EXPECT_FALSE(f.h.log().Contains("interstitialAd.Show"));
    EXPECT_TRUE(f.h.ads().bannerVisible());
    EXPECT_TRUE(f.registry->openSplashClosed);
}

// Seven tests one second apart: an ad that arrives after the seventh is not shown by the splash.
TEST(InterstitialSplashTest, AnAdReadyOnlyAfterTheSeventhTestIsNotShown) {
    auto s = SplashFlow::Preset("always");
    // Initialisation at 0.5 s, the routine's first test at 1.5 s and its last at 7.5 s.
    s.placements[{platform::AdKind::Interstitial, "Interstitial_end"}] = {1.0f, 7.3f, 7.3f};
    SplashFlow f("interstitial", s);
    f.TimeWhen(SplashFlow::SplashGone);
    EXPECT_NEAR(platform::Time::unscaledTime() - f.sdkReadyAt, 8.0f, kTolerance);
    EXPECT_TRUE(f.h.ads().IsInterstitialReady("Interstitial_end"));
    EXPECT_EQ(f.h.ads().counters().interstitialShows, 0);
}

TEST(InterstitialSplashTest, PausingDuringTheInterstitialClosesTheSplashAtOnce) {
    SplashFlow f("interstitial", SplashFlow::Preset("always"));
    AdElement& interstitial = SdkNetAd::GetAd("Interstitial_end");
    f.TimeWhen([&] { return interstitial.AdElement::GetAdState() == AdState::Show; });
    f.h.Step(3, kStep);
    f.h.engine().SetPaused(true);
    EXPECT_FALSE(GameObject::Find("Splash"));  // inactive at once
    EXPECT_TRUE(f.registry->openSplashClosed);
    EXPECT_FALSE(f.registry->breakView->activeSelf());
    EXPECT_TRUE(f.h.ads().bannerVisible());
    f.h.Step(1, kStep);
    f.h.engine().SetPaused(false);
    // The ad still closes later; the destroyed splash no longer hears of it.
    int closes = 0;
    interstitial.EventAdClosed.Add([&](AdElement&) { ++closes; });
    f.h.RunFor(f.h.ads().settings().interstitialSeconds + 1.0f, kStep);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(interstitial.EventAdClosed.Count(), 1u);
    EXPECT_TRUE(adtest::GameSceneLoaded());
    EXPECT_FALSE(f.h.log().Contains("exception"));
}

// A player offline with an SDK that never finishes initialising still reaches the game.
TEST(InterstitialSplashTest, AnSdkThatNeverInitialisesDoesNotHoldTheSplash) {
    auto s = SplashFlow::Preset("always");
    s.initCompletes = false;
    SplashFlow f("interstitial", s);
    float closedAt = f.TimeWhen(SplashFlow::SplashGone);
    EXPECT_NEAR(closedAt, 8.0f, kTolerance);
    EXPECT_TRUE(adtest::GameSceneLoaded());
    EXPECT_TRUE(f.h.log().Contains("the ad SDK has not initialised; going on without an ad"));
    EXPECT_TRUE(f.registry->openSplashClosed);
    EXPECT_LT(f.sdkReadyAt, 0);
}

TEST(InterstitialSplashTest, AnSdkReadyAfterTheSplashGaveUpChangesNothing) {
    auto s = SplashFlow::Preset("always");
    s.initDelay = 9.0f;
    SplashFlow f("interstitial", s);
    f.TimeWhen(SplashFlow::SplashGone);
    f.h.RunFor(5.0f, kStep);
    EXPECT_GE(f.sdkReadyAt, 0);
    EXPECT_EQ(f.h.ads().counters().interstitialShows, 0);
    EXPECT_FALSE(f.h.log().Contains("exception"));
}

TEST(NativeSplashTest, HandsOverEightSecondsAndOneFrameAfterItStartsWhateverTheSdkDoes) {
    struct Case {
        const char* name;
        const char* preset;
        bool pauseMidway;
    };
    for (const Case& c : {Case{"ready at once", "always", false}, Case{"never ready", "never", false},
                          Case{"paused and resumed", "always", true}}) {
        SCOPED_TRACE(c.name);
        SplashFlow f("native", SplashFlow::Preset(c.preset));
        if (c.pauseMidway) {
            f.h.RunFor(3.0f, kStep);
            f.h.engine().SetPaused(true);
            f.h.Step(2, kStep);
            f.h.engine().SetPaused(false);
        }
        float gameAt = f.TimeWhen(adtest::GameSceneLoaded);
        EXPECT_NEAR(gameAt, 8.0f + kStep, kTolerance);
        // The launch scene is replaced; the ad root lives on.
        EXPECT_FALSE(GameObject::Find("Splash"));
        EXPECT_TRUE(SdkNetAd::ins);
        EXPECT_EQ(SdkNetAd::GetAd("Interstitial_splash").GetAdState(), AdState::Destory);
        EXPECT_EQ(SdkNetAd::GetAd("Banner").AdElement::GetAdState(), AdState::Loading);
        EXPECT_EQ(SdkNetAd::GetAd("Rewarded").AdElement::GetAdState(), AdState::Loading);
        EXPECT_EQ(f.h.ads().counters().interstitialShows, 0);
    }
}

TEST(NativeSplashTest, HoldsTheGameSceneUntilTheSplashEnds) {
    SplashFlow f("native", SplashFlow::Preset("always"));
    f.h.RunFor(7.5f, kStep);
    EXPECT_FALSE(adtest::GameSceneLoaded());
    EXPECT_TRUE(GameObject::Find("Splash"));
    EXPECT_EQ(SdkNetAd::GetAd("Interstitial_splash").GetAdState(), AdState::Loading);
}

}  // namespace
