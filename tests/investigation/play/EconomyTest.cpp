// The coins and lives screens through the real scene and taps: the coin flight into a counter, the
// lives counter, the lives popup's layouts, refill and free life, the shop's video coins, the daily
// gift, the settings switches, and their analytics.
//
// Sections: the fixture; coin flights; the counters; the lives popup, refill and the free life; the
// shop's video; the settings switches; the daily gift.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AppEventsSdk.h"
#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "investigation/play/ButtonLive.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/PlayerModel.h"
#include "investigation/services/UISwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/UI.h"
#include "scenes/InvestigationEconomy.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;
using platform::Clock;

// A popup's slide in or out takes 0.6 s; a little more lets the last frame land.
constexpr float kSlide = 0.7f;
// The 64-bit type carries into products such as 10 * 3600 * kSecond, and times like liveAddTime
// are kept in these ticks, not in seconds.
constexpr int64_t kSecond = Clock::TicksPerSecond;

// GoogleTest builds a new fixture for each TEST_F, so every test here starts on its own harness
// with the home screen up, and balances, events and log lines of one test never reach another. The
// helpers go through the game's own singletons, so they can be used only after the constructor has
// loaded the scene.
class EconomyTest : public ::testing::Test {
protected:
    // Waits one second for home to settle, then hides the gift if it has come up. Setting the
    // object inactive takes it away at once, with no closing slide to wait for, and leaves the
    // gift untaken so that a test can still open and receive it.
    explicit EconomyTest(harness::HarnessOptions options = {}) : h(std::move(options)) {
        harness::OpenInvestigation(h, {.giftTaken = false});
        h.RunFor(1);
        // The home screen may greet a first start of the day with the gift; these tests open it themselves.
        if (FrameFirstOfDay* gift = Find<FrameFirstOfDay>(); gift && gift->gameObject().activeSelf()) {
            gift->gameObject().SetActive(false);
        }
    }

    // Turns the exception that MgrFrame::Get may throw for a frame it cannot give into a null
    // pointer, so the constructor can ask for the gift without failing the test. Callers must
    // check the result; Open and Shown use Get directly and let the exception through.
    template <class F>
    static F* Find() {
        try {
            return &MgrFrame::Get<F>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    PlayerModel& player() { return *MgrGame::ins->playerModel; }
    // The lives popup and the shop both show this same ad element. That is why the shop test can
    // start a foreign show on it and check that the shop does not pay for it.
    ads::AdElement& Rewarded() { return ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front()); }

    // Opens the frame directly, without a button, and returns once the slide is over, so that taps
    // on its buttons meet them at rest. Opening this way still sends the screen's analytics event,
    // which the event counts below include.
    template <class F>
    F& Open() {
        F& frame = MgrFrame::Get<F>();
        frame.Open();
        h.RunFor(kSlide);
        return frame;
    }

    // Stays true while a popup is sliding out, because its object is still active then. A test
    // that expects false must first run kSlide after the close.
    template <class F>
    static bool Shown() {
        return MgrFrame::Get<F>().gameObject().activeInHierarchy();
    }


    // Runs until the video on screen has played out and closed.
    void WatchToTheEnd() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run and may fail as well.
        ASSERT_TRUE(h.ads().Running()) << "a video started";
        ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
        h.Step(2);
    }

    // Counts from the start of the test, so expected numbers add up over several openings. Each
    // match is also checked for its shape: value 1 and no parameters. Those checks are EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : h.appEvents().events()) {
            if (e.name != name) continue;
            ++n;
            EXPECT_EQ(e.valueToSum, 1.0f) << name;
            EXPECT_FALSE(e.parameters) << name;
        }
        return n;
    }

    // Reads through a second store opened on the same file, so the answer comes from disk and not
    // from the values the game holds in memory. A missing key gives -1, which keeps it apart from
    // a stored 0 such as a switch that is off.
    int StoredInt(const std::string& key) {
        h.prefs().WaitForWrites();  // Save hands off; the write lands on the writer thread
        platform::PrefStore onDisk(h.prefs().File());
        return onDisk.GetInt(key, -1);
    }

    // A counter of our own on the home screen, placed as other screens place theirs.
    ButtonLive& LiveCounter() {
        auto& home = MgrFrame::Get<FrameHome>();
        ButtonLive& counter = scenes::BuildLiveCounter(home.transform(), {0.5f, 0.5f}, {0, 0});
        h.Step(1);
        return counter;
    }

    harness::Harness h;
};

// One coin flies for each whole ten of the gain, and the last one brings the remainder with it. A
// gain of 105 makes 105 / 10 = 10 coins: nine landings show 10 to 90 and the tenth shows 105. A
// gain of 25 makes two, showing 10 and then 25. All cases run on the same counter, so each also
// starts from what the one before left.
TEST_F(EconomyTest, CoinsFlyIntoTheCounterInStepsOfTenAndLandOnTheExactGain) {
    struct Case {
        int gain;
        std::vector<int> shown;  // the gain shown after each landing
    } cases[] = {
        {105, {10, 20, 30, 40, 50, 60, 70, 80, 90, 105}},
        {100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {25, {10, 25}},
    };
    auto& shop = Open<FrameShop>();
    ButtonShop& counter = *shop.btnShop;
    for (const Case& c : cases) {
        const int start = player().coin;
        std::vector<int> shown;
        std::vector<std::string> textAtLanding;
        int completed = 0;
        // The gains 105 and 100 log the same line for ten coins. Without clearing, the second case
        // would pass on the line the first one left.
        h.log().Clear();
        counter.AddCoin(
            c.gain, [&] { ++completed; },
            [&](int gain) {
                // The callback receives the gain shown so far, not the balance. Reading the text
                // inside it proves that the counter is already redrawn when the callback runs.
                shown.push_back(gain);
                textAtLanding.push_back(counter.textNum->text());
            });
        // Balance and file change inside AddCoin, before a frame has run, while the text keeps the
        // old count. The flight is only display, so cutting it short cannot lose coins.
        EXPECT_EQ(player().coin, start + c.gain) << "stored before the flight";
        EXPECT_EQ(StoredInt("Coin"), start + c.gain);
        EXPECT_EQ(counter.textNum->text(), std::to_string(start)) << "the flight counts up from the old count";

        // The two runs bracket the last landing at 1.2 s: nothing has completed at 1.1 s, and
        // everything has at 1.3 s.
        h.RunFor(1.1f);
        EXPECT_EQ(completed, 0) << c.gain << ": the last coin lands 1.2 s after the start";
        h.RunFor(0.2f);
        EXPECT_EQ(shown, c.shown) << c.gain;
        EXPECT_EQ(completed, 1) << c.gain;
        // Must stop the test on a mismatch, since the loop below indexes textAtLanding by the
        // length of the expected list.
        ASSERT_EQ(textAtLanding.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(textAtLanding[i], std::to_string(start + c.shown[i]));
        const int coins = static_cast<int>(c.shown.size());
        EXPECT_TRUE(h.log().Contains("addProgess=" + std::to_string(coins) + " addCount=" + std::to_string(coins)));
        EXPECT_EQ(counter.textNum->text(), std::to_string(start + c.gain));
        h.Step(1);
        EXPECT_EQ(ButtonShop::goAddCoins->transform().childCount(), 0) << "every coin is gone once landed";
    }
}

// Gains of 0 and 9 hold no whole ten, so no coin flies and no landing could ever call back. Both
// callbacks therefore have to run inside AddCoin, which is why this test lets no time pass before
// it checks them.
TEST_F(EconomyTest, AGainTooSmallForOneCoinShowsAtOnceAndCompletes) {
    ButtonShop& counter = *Open<FrameShop>().btnShop;
    for (int gain : {0, 9}) {
        const int start = player().coin;
        int completed = 0;
        std::vector<int> shown;
        counter.AddCoin(gain, [&] { ++completed; }, [&](int g) { shown.push_back(g); });
        EXPECT_EQ(completed, 1) << gain;
        EXPECT_EQ(shown, std::vector<int>{gain});
        EXPECT_EQ(counter.textNum->text(), std::to_string(start + gain));
        EXPECT_EQ(player().coin, start + gain);
    }
    // A negative gain takes nothing away and still lets the caller go on.
    const int start = player().coin;
    int completed = 0;
    counter.AddCoin(-50, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player().coin, start);
    EXPECT_TRUE(h.log().Contains("a gain of -50 coins is refused"));
}

TEST_F(EconomyTest, ANewGainReplacesTheOneInFlight) {
    ButtonShop& counter = *Open<FrameShop>().btnShop;
    const int start = player().coin;
    int firstDone = 0, secondDone = 0;
    counter.AddCoin(100, [&] { ++firstDone; });
    // The first gain's coins need 1.2 s in all, so at 0.8 s the flight is cut in the middle. Its
    // 100 coins are already in the balance, and the text jumps to start + 100 when the second gain
    // begins to count from there. The completion of the first gain is never called, so a caller
    // must not depend on it once another gain may follow.
    h.RunFor(0.8f);  // some coins of the first gain have landed, others are still flying
    counter.AddCoin(50, [&] { ++secondDone; });
    EXPECT_EQ(counter.textNum->text(), std::to_string(start + 100));
    h.RunFor(1.5f);
    EXPECT_EQ(secondDone, 1) << "coins of the replaced gain do not count towards the new one";
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(counter.textNum->text(), std::to_string(start + 150));
    EXPECT_EQ(player().coin, start + 150);
}

// The time text drops part seconds: 599.5 s left reads 09:59 and 61.5 s reads 01:01. The extra
// half second keeps the frame run before the check from tipping the text to the second below. With
// 5 lives or more the text is "Full" even though a due time is set, and 6 covers the case above
// the maximum.
TEST_F(EconomyTest, CountersOpenTheirScreensAndTheLivesCounterShowsFullOrTheNextLife) {
    ButtonLive& lives = LiveCounter();
    struct Case {
        int live;
        int64_t dueIn;  // ticks from now
        const char* time;
    } cases[] = {
        {5, 300 * kSecond, "Full"},
        {4, 599 * kSecond + kSecond / 2, "09:59"},
        {0, 61 * kSecond + kSecond / 2, "01:01"},
        {6, 300 * kSecond, "Full"},
    };
    for (const Case& c : cases) {
        // The fields are written without Save, so the lives counter has to pick them up by itself
        // on the next frame. The coin counter further down is checked the other way: after Save
        // and with no frame in between.
        player().live = c.live;
        player().liveAddTime = Clock::NowTicks() + c.dueIn;
        h.Step(1);
        EXPECT_EQ(lives.textLive->text(), std::to_string(c.live));
        EXPECT_EQ(lives.textTime->text(), c.time) << c.live;
    }

    h.Tap(lives.gameObject());
    h.RunFor(kSlide);
    EXPECT_TRUE(Shown<FrameLive>());
    EXPECT_EQ(Events("live_open"), 1);
    // The popup is closed and slid away before the next part, so that it does not lie over the
    // coin counter tapped there.
    MgrFrame::Get<FrameLive>().Close();
    h.RunFor(kSlide);

    ButtonShop& coins = scenes::BuildCoinCounter(MgrFrame::Get<FrameHome>().transform(), {0.5f, 0.5f}, {0, 300});
    h.Step(1);
    EXPECT_EQ(coins.textNum->text(), std::to_string(player().coin));
    player().coin = 1234;
    player().Save();
    EXPECT_EQ(coins.textNum->text(), "1234") << "every saved change shows";
    h.Tap(coins.gameObject());
    h.RunFor(kSlide);
    EXPECT_TRUE(Shown<FrameShop>());
    EXPECT_EQ(Events("shop_open"), 1);
}

// The layout follows the number of lives: none, some, or the full 5, each with its own box height,
// and the offers are hidden when there is nothing to refill.
TEST_F(EconomyTest, TheLivesScreenLaysOutForTheLivesAndFollowsEveryChange) {
    struct Case {
        int live;
        const char* layout;
        float height;
        bool offers;
    } cases[] = {
        {3, "NotFull", 900, true},
        {0, "NoLives", 1200, true},
        {5, "Full", 1200, false},
    };
    for (const Case& c : cases) {
        player().live = c.live;
        player().liveAddTime = Clock::NowTicks() + 545 * kSecond;
        player().Save();
        auto& frame = Open<FrameLive>();
        const platform::GameObject* shown = nullptr;
        for (const auto& layout : {frame.goNotFull, frame.goAdd, frame.goFull}) {
            if (layout->activeSelf()) {
                EXPECT_EQ(shown, nullptr) << "one layout at a time";
                shown = layout.get();
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), c.layout) << c.live;
        EXPECT_EQ(frame.dialogBox->sizeDelta(), (platform::Vector2{900, c.height})) << c.live;
        EXPECT_EQ(frame.goOffers->activeSelf(), c.offers);
        EXPECT_EQ(frame.textLive->text(), std::to_string(c.live));
        EXPECT_EQ(frame.textCoinLive->text(), "+5");
        EXPECT_EQ(frame.textCoinNum->text(), "1000");
        // The due time is 545 s ahead, or 09:05, and the slide has used up 0.7 s of it, so the
        // text is near 09:04. Only the start is compared, to leave the last digit free; rfind with
        // position 0 returns 0 exactly when the text begins with that string.
        EXPECT_EQ(frame.textNextIn1->text().rfind("NEXT IN 09:0", 0), 0u) << frame.textNextIn1->text();
        EXPECT_EQ(frame.textNextIn2->text(), frame.textNextIn1->text());
        frame.Close();
        h.RunFor(kSlide);
    }

    // While open, every saved change redraws: a life gained from 4 is the full layout.
    player().live = 4;
    player().Save();
    auto& frame = Open<FrameLive>();
    EXPECT_TRUE(frame.goNotFull->activeSelf());
    // No frame runs between this call and the checks, so the redraw has to happen within AddLive
    // itself.
    player().AddLive();
    EXPECT_TRUE(frame.goFull->activeSelf());
    EXPECT_EQ(frame.textLive->text(), "5");
    // Three openings in the loop and one after it.
    EXPECT_EQ(Events("live_open"), 4);
}

// The prices tried lie on both sides of the limit of 1000: 999 changes nothing, 1000 leaves 0
// coins and 1001 leaves 1. A purchase fills the lives from 2 to 5 at once.
TEST_F(EconomyTest, RefillingForCoinsNeedsTheFullPrice) {
    struct Case {
        int coin;
        bool bought;
    } cases[] = {{999, false}, {1000, true}, {1001, true}};
    for (const Case& c : cases) {
        player().coin = c.coin;
        player().live = 2;
        // Puts 2 lives on disk too, so the stored value checked after a refused purchase belongs
        // to this case and not to the refill before it.
        player().Save();
        auto& frame = Open<FrameLive>();
        h.Tap(frame.buttonCoin);
        EXPECT_EQ(player().coin, c.bought ? c.coin - 1000 : c.coin) << c.coin;
        EXPECT_EQ(player().live, c.bought ? 5 : 2) << c.coin;
        EXPECT_EQ(StoredInt("Live"), c.bought ? 5 : 2);
        EXPECT_EQ(frame.goFull->activeSelf(), c.bought) << "the layout follows the purchase";
        frame.Close();
        h.RunFor(kSlide);
    }
}

TEST_F(EconomyTest, AVideoOnTheLivesScreenGivesOneLife) {
    player().live = 2;
    player().Save();
    auto& frame = Open<FrameLive>();
    ASSERT_EQ(Rewarded().GetAdState(), ads::AdState::Loaded);
    EXPECT_FALSE(frame.imageAdLoading->enabled()) << "no spinner once a video is ready";
    h.Tap(frame.buttonFree);
    EXPECT_TRUE(frame.offer().IsShowing());
    WatchToTheEnd();
    EXPECT_EQ(player().live, 3);
    EXPECT_EQ(StoredInt("Live"), 3);
    EXPECT_EQ(frame.textLive->text(), "3");
    EXPECT_FALSE(frame.offer().IsShowing());
    EXPECT_TRUE(frame.imageAdLoading->enabled()) << "the spinner shows while the next video loads";
    // With no video ready the free button does nothing.
    h.Tap(frame.buttonFree);
    EXPECT_FALSE(h.ads().Running());
    EXPECT_EQ(player().live, 3);
}

// The reward may come after the video closed, and twice: the life is still given, once.
TEST_F(EconomyTest, ALivesVideoPayingAfterItsCloseStillGivesOneLife) {
    player().live = 2;
    player().Save();
    auto& frame = Open<FrameLive>();
    ASSERT_EQ(Rewarded().GetAdState(), ads::AdState::Loaded);
    // Both settings act on the next reward report: it comes 2 s late and then a second time. The
    // 2.5 s run further down is long enough for both, so a second life would show in the final
    // count.
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 2.0f);
    h.ads().DuplicateNext(platform::AdCallback::RewardGiven);
    h.Tap(frame.buttonFree);
    WatchToTheEnd();
    EXPECT_EQ(player().live, 2) << "the reward has not come yet";
    EXPECT_FALSE(frame.offer().IsShowing());
    h.RunFor(2.5f);
    EXPECT_EQ(player().live, 3);
    EXPECT_EQ(StoredInt("Live"), 3);
}

// The same ad is shown three times, and the shop must pay only for the show its own button started
// and that played out while it was open. The balance goes from start to start, then to start +
// 100, and stays there.
TEST_F(EconomyTest, TheShopPaysItsVideoWithACoinFlightButNotAnotherScreensShow) {
    const int start = player().coin;
    auto& shop = Open<FrameShop>();
    EXPECT_EQ(Events("shop_open"), 1);
    EXPECT_FALSE(shop.imageLoading->enabled());

    // Another screen's show of the same placement while the shop is open pays nothing here.
    Rewarded().Show();
    WatchToTheEnd();
    EXPECT_EQ(player().coin, start);
    // The shop does hear the foreign reward and logs it, but leaves the balance alone. Only the
    // beginning of the message is matched.
    EXPECT_TRUE(h.log().Contains("FrameShop: a reward of"));
    EXPECT_EQ(Events("shop_click_ad"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Rewarded().GetAdState() == ads::AdState::Loaded; }, 10));

    h.log().Clear();
    h.Tap(shop.buttonWatch);
    EXPECT_EQ(Events("shop_click_ad"), 1);
    WatchToTheEnd();
    EXPECT_EQ(player().coin, start + 100);
    EXPECT_EQ(StoredInt("Coin"), start + 100);
    h.RunFor(1.3f);
    EXPECT_TRUE(h.log().Contains("addProgess=10 addCount=10"));
    EXPECT_EQ(shop.btnShop->textNum->text(), std::to_string(start + 100));

    // Closing takes down a video still showing, and a reward after that reaches no shop.
    ASSERT_TRUE(h.RunUntil([&] { return Rewarded().GetAdState() == ads::AdState::Loaded; }, 10));
    h.Tap(shop.buttonWatch);
    ASSERT_EQ(Rewarded().GetAdState(), ads::AdState::Show);
    shop.Close();
    h.RunFor(kSlide);
    EXPECT_NE(Rewarded().GetAdState(), ads::AdState::Show);
    // Raises the reward by hand, after the close has taken the video down, to prove that the
    // closed shop no longer pays for it.
    Rewarded().EmitUserEarnedReward();
    EXPECT_EQ(player().coin, start + 100);
}

TEST_F(EconomyTest, SettingsShowTheStoredFlagsAndStoreEachSwitchAtOnce) {
    // Stored as off before the screen opens, so a switch that merely showed a default of on would
    // be caught.
    player().isOnMusic = false;
    player().Save();
    auto& settings = Open<FrameSettings>();
    EXPECT_EQ(Events("setting_open"), 1) << "once per opening, the first included";
    EXPECT_FALSE(settings.switchMusic->isOn);
    EXPECT_TRUE(settings.switchSound->isOn);

    struct Step {
        platform::Ref<UISwitch> toggle;
        const char* key;
        bool after;
    } steps[] = {
        {settings.switchMusic, "IsOnMusic", true},
        {settings.switchSound, "IsOnSound", false},
        {settings.switchMusic, "IsOnMusic", false},
    };
    // Music goes off, on, off and sound goes on, off, so both end off and both sources must be
    // muted below. The test itself never saves here; the value on disk has to come from the
    // switch.
    for (const Step& s : steps) {
        h.Tap(s.toggle->gameObject());
        EXPECT_EQ(StoredInt(s.key), s.after ? 1 : 0) << s.key << ": on disk at once";
    }
    EXPECT_TRUE(MgrSound::ins->aSourceMusic->mute);
    EXPECT_TRUE(MgrSound::ins->aSourceSound->mute);
    EXPECT_FALSE(player().isOnSound);

    h.Tap(settings.buttonClose);
    h.RunFor(kSlide);
    EXPECT_FALSE(Shown<FrameSettings>());
    // Changed elsewhere, the flags show on the next opening.
    player().isOnSound = true;
    player().Save();
    // The frame object is reused, so the settings reference from the first opening still points at
    // the switches now on screen.
    Open<FrameSettings>();
    EXPECT_TRUE(settings.switchSound->isOn);
    EXPECT_EQ(Events("setting_open"), 2);
}

TEST_F(EconomyTest, TheAnalyticsSwitchShowsAndStoresThePlayersAnswer) {
    auto& events = platform::AppEventsSdk::Current();
    auto& settings = Open<FrameSettings>();
    ASSERT_TRUE(settings.switchAnalytics);
    EXPECT_TRUE(settings.switchAnalytics->isOn);
    h.Tap(settings.switchAnalytics->gameObject());
    // The answer is kept by the events SDK, not in the player model, and saying no also stops the
    // recording.
    EXPECT_EQ(events.consent(), platform::AnalyticsConsent::Off);
    EXPECT_FALSE(events.recording());
    h.Tap(settings.buttonClose);
    h.RunFor(kSlide);
    // Answered elsewhere (the other game's settings), the switch shows it on the next opening.
    events.SetConsent(true);
    Open<FrameSettings>();
    EXPECT_TRUE(settings.switchAnalytics->isOn);
    // Unlike the sound flags, which are stored as 0 or 1, the answer is stored as text.
    EXPECT_EQ(platform::PlayerPrefs::GetString(platform::AppEventsSdk::kConsentKey), "on");
}

TEST_F(EconomyTest, TheDailyGiftPaysOnceAndClosesWhenTheLastCoinLands) {
    const int start = player().coin;
    auto& gift = Open<FrameFirstOfDay>();
    h.Tap(gift.buttonReceive);
    // The second tap comes while the first one's coins are still in flight, and must not pay
    // again.
    h.Tap(gift.buttonReceive);
    EXPECT_EQ(player().coin, start + 100);
    EXPECT_EQ(StoredInt("Coin"), start + 100);
    h.RunFor(0.9f);
    EXPECT_TRUE(Shown<FrameFirstOfDay>()) << "coins are still flying";
    // Brings the run to 1.3 s, past the last landing at 1.2 s, and then adds the slide that this
    // landing starts.
    h.RunFor(0.4f + kSlide);
    EXPECT_FALSE(Shown<FrameFirstOfDay>());
    EXPECT_EQ(gift.btnShop->textNum->text(), std::to_string(start + 100));
    EXPECT_EQ(player().coin, start + 100);
}

// Once the last coin has landed the gift is on its way out: the home screen it uncovers takes the
// player's next tap at once, not only after the slide.
TEST_F(EconomyTest, TheHomeScreenTakesATapAsSoonAsTheGiftStartsClosing) {
    auto& gift = Open<FrameFirstOfDay>();
    h.Tap(gift.buttonReceive);
    // Falls between the last landing at 1.2 s and the end of the 0.6 s slide that follows it, so
    // the gift is still active but must already let taps through to home.
    h.RunFor(1.3f);
    ASSERT_TRUE(Shown<FrameFirstOfDay>()) << "still sliding away";
    h.Tap(MgrFrame::Get<FrameHome>().buttonSetting);
    EXPECT_TRUE(Shown<FrameSettings>());
}

// One installation started again and again: the gift belongs to each calendar date.
TEST(EconomyDayTest, TheDailyGiftComesOncePerCalendarDate) {
    // All starts share this folder, so what one run saves is what the next one reads, as on one
    // device.
    const auto folder = harness::MakeTempFolder("ft-economy-day");
    // Nine in the morning. Ten hours later is still the same date, so no second gift is due. The
    // third start has the same day and month one year on, which a comparison that left out the
    // year would take for the same date.
    const int64_t day = Clock::FromDate(2026, 12, 22) + 9 * 3600 * kSecond;
    struct Start {
        int64_t at;
        bool firstOfDay;
    } starts[] = {
        {day, true},
        {day + 10 * 3600 * kSecond, false},
        {Clock::FromDate(2027, 12, 22) + 9 * 3600 * kSecond, true},
    };
    int expectedCoin = PlayerModel::StartCoin;
    for (const Start& s : starts) {
        harness::HarnessOptions options;
        options.clockTicks = s.at;
        options.dataFolder = folder;
        // Lives for one pass of the loop, so each game is shut down before the next opens the same
        // folder.
        harness::Harness h(options);
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
        PlayerModel& player = *MgrGame::ins->playerModel;
        EXPECT_EQ(player.isFirstStartOfDay, s.firstOfDay) << s.at;
        if (!player.isFirstStartOfDay) continue;
        auto& gift = MgrFrame::Get<FrameFirstOfDay>();
        if (!gift.gameObject().activeSelf()) gift.Open();
        h.RunFor(kSlide);
        h.Tap(platform::UI::ScreenCenterOf(gift.buttonReceive->gameObject()));
        h.RunFor(1.3f + kSlide);
        // Two of the three starts pay, so the balance ends at StartCoin plus two gifts; the second
        // start must add nothing.
        expectedCoin += PlayerModel::FistStartPerDayCoin;
        EXPECT_EQ(player.coin, expectedCoin);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
