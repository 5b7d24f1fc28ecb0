// The simulated ad-mediation SDK: initialisation, self-loading placements, timed shows and their
// callbacks, the banner, privacy answers, scripted faults, counters and the trace file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/services/AdMediationSdk.h"
#include "tests/support/Harness.h"

using platform::AdCallback;
using platform::AdKind;
using platform::AdMediationSettings;

namespace {

class AdMediationSdkTest : public ::testing::Test {
protected:
    // Settings go in before Initialise is called, so that the first loads already follow them.
    void Use(AdMediationSettings s) {
        sdk().Configure(std::move(s));
        Listen();
    }
    void Listen() {
        sdk().SetInitFinishedCallback([this](bool ok, const std::string& msg) {
            calls.push_back(std::string("init:") + (ok ? "true" : "false"));
            initTime = platform::Time::unscaledTime();
            (void)msg;
        });
        // Makes a callback that adds "label:name" to the shared list, so tests can compare the
        // order of different callbacks as well as their number. Only the label's pointer is kept,
        // which is fine for string literals; a temporary string would not live long enough. The
        // second argument is dropped.
        auto record = [this](const char* what) {
            return [this, what](const std::string& name, const std::string&) {
                calls.push_back(std::string(what) + ":" + name);
            };
        };
        sdk().SetRewardGivenCallback(record("reward"));
        sdk().SetInterstitialClosedCallback(record("interstitial_closed"));
        sdk().SetRewardedClosedCallback(record("rewarded_closed"));
        sdk().SetBannerRemovedCallback(record("banner_removed"));
    }
    // Initialises and runs until the dashboard's ads have loaded.
    void Ready() {
        // Waits for both the interstitial and the rewarded video, then clears the list, so that
        // init:true and anything earlier do not appear in a test's expected calls. A failed ASSERT
        // leaves only this helper.
        sdk().Initialise(0);
        ASSERT_TRUE(h.RunUntil([&] { return sdk().IsInterstitialReady("Interstitial_end") && sdk().IsRewardedReady(); }, 5));
        calls.clear();
    }
    platform::AdMediationSdk& sdk() { return h.ads(); }

    harness::Harness h;
    std::vector<std::string> calls;
    float initTime = -1;
};

TEST(AdMediationSdkCaseTest, InitialisationEndsAfterItsDelayWithTheConfiguredFlagOrNever) {
    struct Case {
        const char* name;
        bool completes;
        bool success;
        // Null means that no callback may come at all. That case sets the success flag to true, so
        // a report made from the flag alone would be caught.
        const char* expected;
    };
    const Case cases[] = {
        {"success", true, true, "init:true"},
        {"false flag", true, false, "init:false"},
        {"never", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, so no loaded ads or pending callbacks carry over from
        // the one before.
        harness::Harness local;
        auto s = *AdMediationSettings::Preset("always");
        s.initCompletes = c.completes;
        s.initSuccess = c.success;
        s.initDelay = 1.0f;
        std::vector<std::string> got;
        local.ads().Configure(s);
        local.ads().SetInitFinishedCallback([&](bool ok, const std::string&) { got.push_back(ok ? "init:true" : "init:false"); });
        local.ads().Initialise(0);
        // With a delay of 1 s nothing may have come at 0.9 s. By 2.9 s the answer is well overdue,
        // so an empty list then means never.
        local.RunFor(0.9f);
        EXPECT_TRUE(got.empty());
        local.RunFor(2.0f);
        if (c.expected) {
            EXPECT_EQ(got, std::vector<std::string>{c.expected});
        } else {
            EXPECT_TRUE(got.empty());
        }
        // A failed or pending initialisation serves no ads.
        local.RunFor(3.0f);
        // By now 5.9 s have passed, enough for a load under this preset, so an ad that is not
        // ready was held back by the initialisation and not by its latency.
        EXPECT_EQ(local.ads().IsInterstitialReady("Interstitial_end"), c.completes && c.success);
    }
}

TEST_F(AdMediationSdkTest, TheLastCallbackSetIsTheOneCalled) {
    Use(*AdMediationSettings::Preset("always"));
    int first = 0, second = 0;
    // Setting a callback replaces the one before it rather than adding to it, so the first counter
    // must stay at 0.
    sdk().SetInitFinishedCallback([&](bool, const std::string&) { ++first; });
    sdk().SetInitFinishedCallback([&](bool, const std::string&) { ++second; });
    sdk().Initialise(0);
    h.RunFor(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdMediationSdkTest, APlacementIsReadyAfterItsLatencyAndReadyAgainAfterAShow) {
    auto s = *AdMediationSettings::Preset("always");
    // Both latency values are 2 s, which makes the loading time exact and lets the checks below
    // close in on it from either side.
    s.placements[{AdKind::Interstitial, "Interstitial_end"}] = {1.0f, 2.0f, 2.0f};
    s.interstitialSeconds = 3.0f;
    Use(s);
    sdk().Initialise(0);
    // Initialisation takes 0.5 s and loading 2 s, so the ad is due at 2.5 s: not there at 2.4 s,
    // there at 2.6 s.
    h.RunFor(0.5f + 1.9f);
    EXPECT_FALSE(sdk().IsInterstitialReady("Interstitial_end"));
    h.RunFor(0.2f);
    EXPECT_TRUE(sdk().IsInterstitialReady("Interstitial_end"));
    calls.clear();

    sdk().ShowInterstitial("Interstitial_end");
    ASSERT_TRUE(sdk().Running());
    EXPECT_EQ(sdk().Running()->kind, AdKind::Interstitial);
    EXPECT_EQ(sdk().Running()->placement, "Interstitial_end");
    // Showing an ad uses up the loaded one at once, even while it is still on screen.
    EXPECT_FALSE(sdk().IsInterstitialReady("Interstitial_end"));
    h.RunFor(1.0f);
    // One second of the 3 s show has passed; the tolerance allows for time moving in whole frames.
    EXPECT_NEAR(sdk().Running()->secondsLeft, 2.0f, 0.05f);
    EXPECT_FALSE(sdk().Running()->rewardAt);

    // This takes the show to 3.1 s, just past its end. The next load starts at the close and needs
    // 2 s again, so the placement is not ready here but is after another 2.1 s.
    h.RunFor(2.1f);
    EXPECT_FALSE(sdk().Running());
    EXPECT_EQ(calls, std::vector<std::string>{"interstitial_closed:Interstitial_end"});
    EXPECT_FALSE(sdk().IsInterstitialReady("Interstitial_end"));
    h.RunFor(2.1f);
    EXPECT_TRUE(sdk().IsInterstitialReady("Interstitial_end"));
}

TEST_F(AdMediationSdkTest, ARewardedVideoWatchedToItsEndPaysThenCloses) {
    Use(*AdMediationSettings::Preset("always"));
    Ready();
    sdk().ShowRewarded("Rewarded");
    ASSERT_TRUE(sdk().Running());
    // The reward falls due at the video's full length, so leaving at any earlier moment earns
    // nothing.
    EXPECT_EQ(*sdk().Running()->rewardAt, sdk().settings().rewardedSeconds);
    // Half a second before the end neither callback may have come; the next run passes the end by
    // half a second and must bring both, the reward first.
    h.RunFor(sdk().settings().rewardedSeconds - 0.5f);
    EXPECT_TRUE(calls.empty());
    h.RunFor(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward:Rewarded", "rewarded_closed:Rewarded"}));
    EXPECT_EQ(sdk().counters().rewardsGiven, 1);
}

TEST(AdMediationSdkCaseTest, ClosingEarlyPaysNoReward) {
    struct Case {
        const char* name;
        bool byViewer;  // the overlay's close button, else the simulated viewer
    };
    for (const Case& c : {Case{"close button", true}, Case{"simulated viewer", false}}) {
        SCOPED_TRACE(c.name);
        harness::Harness local;
        auto s = *AdMediationSettings::Preset("always");
        // A chance of 1 makes the simulated viewer leave on every show, so this case does not
        // depend on the random seed.
        if (!c.byViewer) s.earlyCloseChance = 1.0f;
        local.ads().Configure(s);
        std::vector<std::string> got;
        local.ads().SetRewardGivenCallback([&](const std::string& n, const std::string&) { got.push_back("reward:" + n); });
        local.ads().SetRewardedClosedCallback([&](const std::string& n, const std::string&) { got.push_back("closed:" + n); });
        local.ads().Initialise(0);
        ASSERT_TRUE(local.RunUntil([&] { return local.ads().IsRewardedReady(); }, 5));
        local.ads().ShowRewarded("Rewarded");
        local.RunFor(2.0f);
        if (c.byViewer) local.ads().CloseRunning();
        // Runs on for the video's full length, so that a reward still pending after the early
        // close would turn up in the list.
        local.RunFor(s.rewardedSeconds);
        EXPECT_EQ(got, std::vector<std::string>{"closed:Rewarded"});
        // Both ways of leaving go into the same counter.
        EXPECT_EQ(local.ads().counters().earlyCloses, 1);
        EXPECT_EQ(local.ads().counters().rewardsGiven, 0);
    }
}

TEST_F(AdMediationSdkTest, AShowThatCannotHappenIsAnsweredWithAClose) {
    Use(*AdMediationSettings::Preset("always"));
    sdk().ShowInterstitial("Interstitial_end");  // before initialisation
    sdk().ShowBannerAtBottom("Banner");
    // The answers to refused shows are looked for after a step, not straight after the calls. They
    // use the same callbacks as a real close, so a caller waiting for one is not left hanging.
    h.Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"interstitial_closed:Interstitial_end", "banner_removed:Banner"}));
    EXPECT_FALSE(sdk().bannerVisible());
    Ready();
    sdk().ShowInterstitial("Interstitial_end");
    sdk().ShowRewarded("Rewarded");  // another ad is running
    h.Step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded_closed:Rewarded"});
    // The three are the interstitial and the banner asked for before initialisation, and the
    // rewarded video asked for while the interstitial was running.
    EXPECT_EQ(sdk().counters().showsRefused, 3);
    EXPECT_EQ(sdk().Running()->kind, AdKind::Interstitial);
}

TEST_F(AdMediationSdkTest, TheBannerShowsAndHidesWithARemovedReport) {
    Use(*AdMediationSettings::Preset("always"));
    Ready();
    // The list at the end holds a single report, which shows that this call added none.
    sdk().HideBottomBanner();  // nothing on screen: no report
    sdk().ShowBannerAtBottom("Banner");
    // Visibility changes within the call, while the report of a removal is checked one step later.
    EXPECT_TRUE(sdk().bannerVisible());
    EXPECT_EQ(sdk().bannerPlacement(), "Banner");
    sdk().HideBottomBanner();
    EXPECT_FALSE(sdk().bannerVisible());
    h.Step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"banner_removed:Banner"});
}

TEST_F(AdMediationSdkTest, PrivacyQueriesAnswerFromTheSettings) {
    auto s = *AdMediationSettings::Preset("always");
    s.userInEu = true;
    s.privacyStatus = 2;
    Use(s);
    // The starting values differ from the expected answers, so a query that never calls back fails
    // the test. Initialise is not called here: the queries do not depend on it.
    bool inEu = false;
    int status = -1;
    sdk().IsEuropeanUnionUser([&](bool eu, const std::string&) { inEu = eu; });
    sdk().AccessPrivacyStatus([&](int st, const std::string&) { status = st; });
    h.RunFor(0.5f);
    EXPECT_TRUE(inEu);
    EXPECT_EQ(status, 2);
}

TEST_F(AdMediationSdkTest, AFailedLoadIsRetriedByTheSdk) {
    auto s = *AdMediationSettings::Preset("always");
    s.retryDelay = 2.0f;
    Use(s);
    // Set before Initialise because the SDK starts loading by itself once that is done, and the
    // failure has to be waiting for the first load.
    sdk().FailNextLoads(1);
    sdk().Initialise(0);
    h.RunFor(1.5f);
    EXPECT_EQ(sdk().counters().loadsFailed, 1);
    // Which placement takes the single failure is left open, so the check is only that the two are
    // not both ready. At 1.5 s the retry, 2 s after the failure, cannot have come yet.
    EXPECT_FALSE(sdk().IsInterstitialReady("Interstitial_end") && sdk().IsRewardedReady());
    h.RunFor(3.0f);
    EXPECT_TRUE(sdk().IsInterstitialReady("Interstitial_end"));
    EXPECT_TRUE(sdk().IsRewardedReady());
}

TEST_F(AdMediationSdkTest, ScriptedCallbacksComeTwiceLateOrForAnyName) {
    Use(*AdMediationSettings::Preset("always"));
    Ready();
    // Applies to the next reward only: the later show in this test gets a single one. The repeat
    // arrives before the close, so a game that pays on each callback would pay twice.
    sdk().DuplicateNext(AdCallback::RewardGiven);
    sdk().ShowRewarded("Rewarded");
    h.RunFor(sdk().settings().rewardedSeconds + 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward:Rewarded", "reward:Rewarded", "rewarded_closed:Rewarded"}));

    calls.clear();
    ASSERT_TRUE(h.RunUntil([&] { return sdk().IsRewardedReady(); }, 5));
    // Holding the reward back for 2 s lets the close overtake it, so a game may not take a close
    // as proof that no reward will follow. It is still missing 0.5 s after the video's end and has
    // come by 2.5 s.
    sdk().DelayNext(AdCallback::RewardGiven, 2.0f);
    sdk().ShowRewarded("Rewarded");
    h.RunFor(sdk().settings().rewardedSeconds + 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded_closed:Rewarded"});
    h.RunFor(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded_closed:Rewarded", "reward:Rewarded"}));

    calls.clear();
    // The name is passed on as given, without a show and without being matched against the known
    // placements.
    sdk().SendCallback(AdCallback::InterstitialClosed, "no_such_placement");
    h.Step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"interstitial_closed:no_such_placement"});
}

TEST_F(AdMediationSdkTest, NeverFillsUnderTheNeverPreset) {
    Use(*AdMediationSettings::Preset("never"));
    sdk().Initialise(0);
    h.RunFor(20.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"init:true"});
    EXPECT_FALSE(sdk().IsInterstitialReady("Interstitial_end"));
    EXPECT_FALSE(sdk().IsRewardedReady());
    // Initialisation succeeds and only the loads fail. More than four failures within 20 s means
    // that the SDK keeps retrying.
    EXPECT_GT(sdk().counters().loadsFailed, 4);
    EXPECT_EQ(sdk().counters().loadsFilled, 0);
    // An unknown preset name gives an empty optional, not a default. That is why only known names
    // are dereferenced directly in these tests.
    EXPECT_FALSE(AdMediationSettings::Preset("sometimes"));
}

// The same seed gives the same run, so a flaky session can be replayed.
TEST(AdMediationSdkCaseTest, TheFlakyPresetIsReproducibleFromItsSeed) {
    // Plays 35 * 300 = 10500 frames, showing the rewarded video whenever it is ready and noting
    // the frame. One random choice made differently would shift the later frames, so the list
    // compares the whole course of a run and not just its totals.
    auto run = [](uint64_t seed) {
        harness::Harness local;
        auto s = *AdMediationSettings::Preset("flaky");
        s.seed = seed;
        local.ads().Configure(s);
        local.ads().Initialise(0);
        std::vector<int> readyFrames;
        for (int frame = 0; frame < 35 * 300; ++frame) {
            local.Step(1);
            if (local.ads().IsRewardedReady()) {
                readyFrames.push_back(frame);
                local.ads().ShowRewarded("Rewarded");
            }
        }
        auto c = local.ads().counters();
        return std::make_tuple(readyFrames, c.loadsFailed, c.earlyCloses, c.rewardsGiven);
    };
    auto a = run(7);
    EXPECT_EQ(a, run(7));
    // Without some failures and early exits the comparison would prove little, as a run with no
    // chance in it always repeats itself.
    EXPECT_GT(std::get<1>(a), 0);  // some loads do not fill
    EXPECT_GT(std::get<2>(a), 0);  // some viewers leave early
}

TEST_F(AdMediationSdkTest, EveryStepIsTracedAsJsonLinesInTheDataFolder) {
    Use(*AdMediationSettings::Preset("always"));
    Ready();
    sdk().ShowInterstitial("Interstitial_end");
    h.RunFor(sdk().settings().interstitialSeconds + 0.5f);

    // The harness is still alive while the file is read, so each line must already have been
    // written out and not be waiting for the SDK to shut down.
    std::ifstream in(h.dataFolder() / "ads_trace.jsonl");
    ASSERT_TRUE(in);
    std::vector<std::string> events;
    std::string line;
    // Starting at -1 requires the first line to have number 0; after that each number must be one
    // higher, so a lost or repeated line fails.
    int64_t lastSeq = -1;
    while (std::getline(in, line)) {
        // A line that is not valid JSON makes parse throw, which fails the test.
        auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["seq"].get<int64_t>(), lastSeq + 1);
        lastSeq = j["seq"].get<int64_t>();
        events.push_back(j["event"].get<std::string>());
    }
    // Only the presence of each event is checked, not its order or how often it occurs.
    for (const char* e : {"initialise", "init_done", "load_start", "load_filled", "show", "close", "callback"}) {
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
    }
    EXPECT_EQ(sdk().counters().interstitialShows, 1);
    EXPECT_EQ(sdk().counters().closes, 1);
    EXPECT_EQ(sdk().counters().initialiseCalls, 1);
}

TEST(AdMediationSdkCaseTest, ATracePathThatIsASymlinkIsRefusedAndTheSdkStillWorks) {
    harness::HarnessOptions options;
    options.registerScenes = false;
    harness::Harness h(options);
    const std::filesystem::path trace = h.dataFolder() / "ads_trace.jsonl";
    const std::filesystem::path victim = h.dataFolder().parent_path() / "victim.txt";
    { std::ofstream(victim) << "not the game's\n"; }
    // symlink_status looks at the path itself and does not follow a link. The path must still be
    // free here, or create_symlink would throw.
    ASSERT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(trace)));
    std::filesystem::create_symlink(victim, trace);

    h.ads().Configure(*AdMediationSettings::Preset("always"));
    h.ads().Initialise(0);
    EXPECT_TRUE(h.RunUntil([&] { return h.ads().IsRewardedReady(); }, 5));
    // Exactly one message although many steps would have been traced: the failure is reported
    // once, not for every event.
    EXPECT_EQ(h.log().Count("ad-mediation trace: cannot open " + trace.string() + " (it is a symbolic link)"), 1);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's\n");
    // The link must still be there too, so the SDK may neither write through it nor replace it
    // with a file of its own.
    EXPECT_TRUE(std::filesystem::is_symlink(trace));
}

}  // namespace
