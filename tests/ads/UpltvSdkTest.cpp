// The adapter through the simulated SDK: readiness read through AdState, shows, rewards and closes
// reaching the placements the screens hold, and callbacks for unknown names dropped.
#include <gtest/gtest.h>

#include "ads/RewardPayouts.h"
#include "ads/SdkNetAd.h"
#include "ads/UpltvSdk.h"
#include "tests/ads/AdTestSupport.h"

using ads::AdElement;
using ads::AdState;
using ads::SdkNetAd;
using platform::AdCallback;

namespace {

// Counts a placement's rewards and closes and notes the state the placement reads at the moment of
// each callback, for example "reward:Show". The handlers capture this object's address, so it must
// not be copied or moved to another place once Watch has been called.
struct Watched {
    int rewards = 0, closes = 0;
    std::vector<std::string> order;
    void Watch(AdElement& ad) {
        ad.EventUserEarnedReward.Add([this](AdElement& a) {
            ++rewards;
            order.push_back("reward:" + std::string(ads::AdStateName(a.GetAdState())));
        });
        ad.EventAdClosed.Add([this](AdElement& a) {
            ++closes;
            order.push_back("closed:" + std::string(ads::AdStateName(a.GetAdState())));
        });
    }
};

TEST(UpltvSdkTest, InitialisesTheSdkWithZeroAndLogsBothEnds) {
    // The false keeps the constructor from waiting for initialisation, so the test can still see
    // the state before it finishes.
    adtest::AdLayer layer("always", false);
    EXPECT_TRUE(layer.h.log().Contains("Init AdSdk UpltvSdk"));
    EXPECT_FALSE(layer.registry().adapter()->InitFinished());
    ASSERT_TRUE(layer.h.RunUntil([&] { return layer.registry().adapter()->InitFinished(); }, 2));
    EXPECT_TRUE(layer.h.log().Contains("InitFinished AdSdk UpltvSdk"));
    EXPECT_EQ(layer.h.ads().counters().initialiseCalls, 1);
}

TEST(UpltvSdkTest, ABannerReadsLoadedAsSoonAsItLoadsWithoutAskingTheSdk) {
    adtest::AdLayer layer;
    AdElement& banner = SdkNetAd::GetAd("Banner");
    // Taken before the load, so the comparison at the end covers the load and both state reads.
    const int queries = layer.h.ads().counters().readyQueries;
    EXPECT_EQ(banner.GetAdState(), AdState::None);
    banner.Load();
    EXPECT_EQ(banner.GetAdState(), AdState::Loaded);
    EXPECT_EQ(layer.h.ads().counters().readyQueries, queries);
}

TEST(UpltvSdkTest, AnInterstitialReadsLoadedOnlyOnceTheSdkIsReadyAndKeepsTheAnswer) {
    // AdLayer takes only a preset's name, so this test builds the harness itself to change one
    // placement's timing. The settings must be in place before the launch scene loads and starts
    // the SDK.
    auto settings = *platform::AdMediationSettings::Preset("always");
    settings.placements[{platform::AdKind::Interstitial, "Interstitial_end"}] = {1.0f, 3.0f, 3.0f};
    harness::Harness h(adtest::WithSplash("none"));
    h.ads().Configure(settings);
    h.LoadScene(0);
    AdElement& ad = SdkNetAd::GetAd("Interstitial_end");
    ad.Load();
    // Initialisation takes 0.5 s and the ad is ready 3 s after that, at about 3.5 s. This stops at
    // 3.3 s, just before, and the 0.4 s run further down reaches 3.7 s, just after.
    h.RunFor(0.5f + 2.8f);
    EXPECT_EQ(ad.GetAdState(), AdState::Loading);
    // Showing an ad that is not ready must change nothing: the state stays Loading and the later
    // readiness is still noticed.
    ad.Show();
    EXPECT_EQ(ad.GetAdState(), AdState::Loading);
    h.RunFor(0.4f);
    EXPECT_EQ(ad.GetAdState(), AdState::Loaded);
    // The read above has already stored Loaded, so one more read must be answered without another
    // query to the SDK.
    const int queries = h.ads().counters().readyQueries;
    EXPECT_EQ(ad.GetAdState(), AdState::Loaded);
    EXPECT_EQ(h.ads().counters().readyQueries, queries);
}

TEST(UpltvSdkTest, TheSplashPlacementNeverAsksTheSdkAndStaysLoading) {
    adtest::AdLayer layer;
    AdElement& splash = SdkNetAd::GetAd("Interstitial_splash");
    splash.Load();
    const int queries = layer.h.ads().counters().readyQueries;
    // Ten seconds is far longer than the other placements need to load under this preset, so a
    // state still at Loading is not just a matter of timing.
    layer.h.RunFor(10.0f);
    EXPECT_EQ(splash.GetAdState(), AdState::Loading);
    splash.Show();
    EXPECT_EQ(splash.GetAdState(), AdState::Loading);
    EXPECT_EQ(layer.h.ads().counters().readyQueries, queries);
}

TEST(UpltvSdkTest, ARewardedVideoPaysAndClosesThePlacementTheScreensHold) {
    adtest::AdLayer layer;
    // The same reference is used through load, show, close and reload. Handlers added to it once
    // must go on working, so the placement has to be reused and not replaced by a new object.
    AdElement& held = SdkNetAd::GetAd("Rewarded");  // as a screen would keep it
    Watched w;
    w.Watch(held);
    held.Load();
    ASSERT_TRUE(layer.h.RunUntil([&] { return held.GetAdState() == AdState::Loaded; }, 3));
    held.Show();
    EXPECT_EQ(held.GetAdState(), AdState::Show);
    // Unlike an interstitial, a rewarded video does not bring up the break view.
    EXPECT_FALSE(layer.breakView().activeSelf());
    ASSERT_TRUE(layer.h.ads().Running());
    EXPECT_EQ(layer.h.ads().Running()->placement, "Rewarded");

    ASSERT_TRUE(layer.h.RunUntil([&] { return w.closes == 1; }, 20));
    // The reward arrives while the placement still reads Show, and the state changes to Destory
    // before the close handlers run.
    EXPECT_EQ(w.order, (std::vector<std::string>{"reward:Show", "closed:Destory"}));
    EXPECT_TRUE(layer.h.log().Contains(">>>AdElement.EmitAdClused"));
    layer.h.RunFor(0.25f);
    // The qualified call goes straight to the base version and skips any override, so this check
    // does not itself trigger what an overriding read would do. The placement must have left
    // Destory on its own within the quarter second.
    EXPECT_NE(held.AdElement::GetAdState(), AdState::Destory);
    // The SDK loads a new video by itself and the placement sees it.
    ASSERT_TRUE(layer.h.RunUntil([&] { return held.GetAdState() == AdState::Loaded; }, 3));
}

TEST(UpltvSdkTest, AnInterstitialCoversTheScreenUntilItCloses) {
    adtest::AdLayer layer;
    AdElement& ad = SdkNetAd::GetAd("Interstitial_end");
    Watched w;
    w.Watch(ad);
    ad.Load();
    ASSERT_TRUE(layer.h.RunUntil([&] { return ad.GetAdState() == AdState::Loaded; }, 3));
    ad.Show();
    EXPECT_TRUE(layer.breakView().activeSelf());
    // Stops half a second before the ad's end, so the view is checked late in the show and the
    // wait below only has to cover the close.
    layer.h.RunFor(layer.h.ads().settings().interstitialSeconds - 0.5f);
    EXPECT_TRUE(layer.breakView().activeSelf());
    ASSERT_TRUE(layer.h.RunUntil([&] { return w.closes == 1; }, 2));
    EXPECT_FALSE(layer.breakView().activeSelf());
    EXPECT_EQ(w.rewards, 0);
}

// Runs one rewarded show per fault and compares the full order of callbacks. In the delayed case
// the reward comes a second after the close, when the placement has already loaded its next video,
// hence "reward:Loaded".
TEST(UpltvSdkTest, RewardFaultsPayExactlyOnce) {
    struct Case {
        const char* name;
        void (*fault)(platform::AdMediationSdk&);
        std::vector<std::string> order;
        bool logsIgnored;
    };
    const Case cases[] = {
        {"reward sent twice", [](platform::AdMediationSdk& s) { s.DuplicateNext(AdCallback::RewardGiven); },
         {"reward:Show", "closed:Destory"}, true},
        // Handlers may not assume an order: a reward after the close still pays.
        {"reward after the close", [](platform::AdMediationSdk& s) { s.DelayNext(AdCallback::RewardGiven, 1.0f); },
         {"closed:Destory", "reward:Loaded"}, false},
        {"close sent twice", [](platform::AdMediationSdk& s) { s.DuplicateNext(AdCallback::RewardedClosed); },
         {"reward:Show", "closed:Destory", "closed:Destory"}, false},
    };
    // Every case gets a new layer, so a fault or a loaded ad left from one case cannot reach the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adtest::AdLayer layer;
        AdElement& held = SdkNetAd::GetAd("Rewarded");
        Watched w;
        w.Watch(held);
        held.Load();
        ASSERT_TRUE(layer.h.RunUntil([&] { return held.GetAdState() == AdState::Loaded; }, 3));
        // The fault applies to the next callback of its kind, so it is set after loading and
        // before the show it is meant for.
        c.fault(layer.h.ads());
        held.Show();
        // The extra 1.5 s leaves room for the reward that is delayed by 1 s.
        layer.h.RunFor(layer.h.ads().settings().rewardedSeconds + 1.5f);
        EXPECT_EQ(w.order, c.order);
        EXPECT_EQ(w.rewards, 1);
        // Only a repeated reward is held back and logged; a repeated close reaches the handlers
        // both times.
        EXPECT_EQ(layer.h.log().Contains("a second reward for one show of Rewarded is ignored"), c.logsIgnored);
    }
}

TEST(UpltvSdkTest, AnEarlyCloseGivesNoReward) {
    adtest::AdLayer layer;
    AdElement& held = SdkNetAd::GetAd("Rewarded");
    Watched w;
    w.Watch(held);
    held.Load();
    ASSERT_TRUE(layer.h.RunUntil([&] { return held.GetAdState() == AdState::Loaded; }, 3));
    held.Show();
    layer.h.RunFor(3.0f);
    layer.h.ads().CloseRunning();
    // Runs on long after the close, so a reward that came late would still be counted.
    layer.h.RunFor(20.0f);
    EXPECT_EQ(w.rewards, 0);
    EXPECT_EQ(w.closes, 1);
}

// What the run's watch holds payouts against: each payout names the SDK's show and the screen that
// started it, and the SDK tells a video watched to its end from one closed early.
TEST(UpltvSdkTest, APayoutNamesTheAdShowAndItsScreenAndTheSdkTellsWhichShowsRanToTheirEnd) {
    adtest::AdLayer layer;
    AdElement& held = SdkNetAd::GetAd("Rewarded");
    platform::GameObject& owner = platform::GameObject::Create("Revive");
    // One handler plays both screens: it pays "Revive" for shows started by the owner object and
    // "Shop" for any other show with a number other than 0.
    held.EventUserEarnedReward.Add([&](AdElement& a) {
        if (a.RewardIsFor(owner)) a.ReportPayout(a.RewardShow(), AdElement::ScreenName(owner));
        if (a.RewardShow() != 0 && !a.RewardIsFor(owner)) a.ReportPayout(a.RewardShow(), "Shop");
    });
    auto loaded = [&] { return held.GetAdState() == AdState::Loaded; };
    auto closed = [&] { return held.AdElement::GetAdState() == AdState::Destory; };
    const float video = layer.h.ads().settings().rewardedSeconds;
    auto& payouts = layer.h.engine().GetSystem<ads::RewardPayouts>();

    held.Load();
    ASSERT_TRUE(layer.h.RunUntil(loaded, 3));
    held.Show("Shop");
    ASSERT_TRUE(layer.h.ads().Running());
    // The SDK's number for the show is copied while the video runs, because Running() describes
    // only the current show.
    const uint64_t watched = layer.h.ads().Running()->show;
    ASSERT_TRUE(layer.h.RunUntil(closed, video + 1));
    ASSERT_TRUE(layer.h.RunUntil(loaded, 3));
    held.Show(owner);
    ASSERT_TRUE(layer.h.ads().Running());
    const uint64_t stopped = layer.h.ads().Running()->show;
    // Two seconds in, the video is closed early. This show earns no payout but still uses up a
    // show number.
    layer.h.RunFor(2.0f);
    layer.h.ads().CloseRunning();
    ASSERT_TRUE(layer.h.RunUntil(closed, 1));
    ASSERT_TRUE(layer.h.RunUntil(loaded, 3));
    held.Show(owner);
    const uint64_t revived = layer.h.ads().Running()->show;
    ASSERT_TRUE(layer.h.RunUntil(closed, video + 1));

    EXPECT_TRUE(layer.h.ads().RewardedShowCompleted(watched));
    EXPECT_FALSE(layer.h.ads().RewardedShowCompleted(stopped));
    EXPECT_TRUE(layer.h.ads().RewardedShowCompleted(revived));
    const std::vector<ads::RewardPayout> paid = payouts.Since(0);
    // Three shows give two payouts. The second payout therefore has show number 3, as the show
    // closed early was number 2.
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(payouts.total(), 2u);
    EXPECT_EQ(paid[0].number, 1u);
    EXPECT_EQ(paid[0].placement, "Rewarded");
    EXPECT_EQ(paid[0].show, 1u);
    EXPECT_EQ(paid[0].sdkShow, watched);
    EXPECT_EQ(paid[0].startedBy, "Shop");
    EXPECT_EQ(paid[0].paidBy, "Shop");
    EXPECT_EQ(paid[1].show, 3u);
    EXPECT_EQ(paid[1].sdkShow, revived);
    EXPECT_EQ(paid[1].startedBy, "Revive");
    EXPECT_EQ(paid[1].paidBy, "Revive");
    // Since takes the number of the last payout already seen: 0 returns both payouts, and 2
    // returns none.
    EXPECT_TRUE(payouts.Since(2).empty());
}

TEST(UpltvSdkTest, CallbacksForUnknownNamesAreDropped) {
    adtest::AdLayer layer;
    Watched w;
    for (const char* name : {"Banner", "Interstitial_end", "Rewarded"}) w.Watch(SdkNetAd::GetAd(name));
    // Reports are sent straight from the SDK with no show behind them. The names belong to no
    // placement, so no watched placement may hear them, and the log must say what was dropped.
    layer.h.ads().SendCallback(AdCallback::RewardGiven, "never_created");
    layer.h.ads().SendCallback(AdCallback::InterstitialClosed, "interstitial_click");
    layer.h.ads().SendCallback(AdCallback::BannerRemoved, "");
    layer.h.Step(2);
    EXPECT_EQ(w.rewards + w.closes, 0);
    EXPECT_TRUE(layer.h.log().Contains("dropped a reward report for unknown placement 'never_created'"));
    EXPECT_TRUE(layer.h.log().Contains("dropped a close report for unknown placement 'interstitial_click'"));
}

TEST(UpltvSdkTest, HidingTheBannerReportsItRemovedAndItComesBackLoaded) {
    adtest::AdLayer layer;
    AdElement& banner = SdkNetAd::GetAd("Banner");
    Watched w;
    w.Watch(banner);
    banner.Load();
    banner.Show();
    EXPECT_TRUE(layer.h.ads().bannerVisible());
    EXPECT_EQ(layer.h.ads().bannerPlacement(), "Banner");
    banner.Hide();
    EXPECT_FALSE(layer.h.ads().bannerVisible());
    // The banner disappears from the SDK at once, but the close report reaches the handlers only
    // on the next frame.
    layer.h.Step(1);
    EXPECT_EQ(w.closes, 1);
    // No second Load call is made: the placement has to go back to Loaded by itself.
    layer.h.RunFor(0.3f);
    EXPECT_EQ(banner.GetAdState(), AdState::Loaded);
}

}  // namespace

// Two screens share the placement: the first screen's reward, sent twice and late enough to land
// during the second screen's show, is paid once to the first screen (or dropped once it is gone),
// and the second show still pays its own screen.
TEST(UpltvSdkTest, ALateRewardGoesToTheScreenThatStartedItsShowNeverToTheNextOne) {
    struct Case {
        const char* name;
        bool firstGone;
        std::vector<std::string> paid;
    };
    const Case cases[] = {
        {"both screens open", false, {"first", "second"}},
        {"first screen destroyed", true, {"second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adtest::AdLayer layer;
        AdElement& held = SdkNetAd::GetAd("Rewarded");
        platform::GameObject& first = platform::GameObject::Create("FirstScreen");
        platform::GameObject& second = platform::GameObject::Create("SecondScreen");
        // The case that destroys the first screen leaves the plain reference unusable, so the
        // handler asks this Ref, which then tests as empty, before it touches the screen.
        platform::Ref<platform::GameObject> firstHeld = first;
        std::vector<std::string> paid;
        held.EventUserEarnedReward.Add([&](AdElement& a) {
            if (firstHeld && a.RewardIsFor(*firstHeld)) paid.push_back("first");
            if (a.RewardIsFor(second)) paid.push_back("second");
        });
        auto loaded = [&] { return held.GetAdState() == AdState::Loaded; };
        const float video = layer.h.ads().settings().rewardedSeconds;

        held.Load();
        ASSERT_TRUE(layer.h.RunUntil(loaded, 3));
        // Both faults fall on the first show's reward: it comes 5 s late and twice. The second
        // show's reward is sent normally.
        layer.h.ads().DelayNext(AdCallback::RewardGiven, 5.0f);
        layer.h.ads().DuplicateNext(AdCallback::RewardGiven);
        held.Show(first);
        ASSERT_TRUE(layer.h.RunUntil([&] { return held.GetAdState() == AdState::Destory; }, video + 1));
        ASSERT_TRUE(layer.h.RunUntil(loaded, 3));
        held.Show(second);
        // Destroyed after the second show has begun and before the late reward arrives, so the
        // reward finds its own screen gone while another one is waiting for a reward.
        if (c.firstGone) platform::DestroyImmediate(first);
        layer.h.RunFor(4.5f);
        // Guards the test's own timing: if the second video had already ended by now, the late
        // reward would not have met a running show and the case would prove nothing.
        ASSERT_TRUE(layer.h.ads().Running().has_value()) << "the late reward lands while the second video runs";
        // A further full video length lets the second show finish and pay, whatever part of it was
        // left.
        layer.h.RunFor(video);

        EXPECT_EQ(paid, c.paid);
        // One reward per show is counted, so the duplicate does not raise the number, and a reward
        // dropped for a missing screen still counts.
        EXPECT_EQ(layer.h.ads().counters().rewardsGiven, 2);
        EXPECT_TRUE(layer.h.log().Contains("a second reward for one show of Rewarded is ignored"));
        EXPECT_EQ(layer.h.log().Contains("is gone; its reward is dropped"), c.firstGone);
    }
}
