// The placement state machine: every state against every operation, the delayed reloads, the break
// view, and the one-reward-per-show rule.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdElement.h"
#include "ads/AdInterstitial.h"
#include "tests/ads/AdTestSupport.h"

using ads::AdElement;
using ads::AdState;

namespace {

// An interstitial that records its hooks, so the break view and the hooks can both be watched.
class ProbeAd : public ads::AdInterstitial {
public:
    // Hook names in call order. Tests compare the whole list, so a hook that runs twice or out of
    // turn fails as well as a missing one.
    std::vector<std::string> hooks;

protected:
    void PerformCreate() override { hooks.push_back("Create"); }
    void PerformLoad() override { hooks.push_back("Load"); }
    void PerformShow() override { hooks.push_back("Show"); }
    void PerformHide() override { hooks.push_back("Hide"); }
    void PerformDestory() override { hooks.push_back("Destory"); }
};

// Counts each event of one placement. The handlers capture this, so the counter object must stay
// in place for as long as the placement can still raise events.
struct EventCounts {
    int loaded = 0, impression = 0, failed = 0, closed = 0, reward = 0;
    void Watch(AdElement& ad) {
        ad.EventAdLoaded.Add([this](AdElement&) { ++loaded; });
        ad.EventAdImpression.Add([this](AdElement&) { ++impression; });
        ad.EventAdFailedToLoad.Add([this](AdElement&) { ++failed; });
        ad.EventAdClosed.Add([this](AdElement&) { ++closed; });
        ad.EventUserEarnedReward.Add([this](AdElement&) { ++reward; });
    }
    int Total() const { return loaded + impression + failed + closed + reward; }
};

// One value per operation in the table; Apply turns it into the call.
enum class Op { Load, Show, Hide, Destory, EmitAdLoaded, EmitAdFailedToLoad, EmitAdClosed, EmitAdImpression, EmitUserEarnedReward };

// The column order of the table: entry i of a row's after belongs to kStates[i], so reordering
// this list means reordering every row.
const AdState kStates[] = {AdState::None,     AdState::Create, AdState::Loading, AdState::Loaded,
                           AdState::LoadFail, AdState::Show,   AdState::Hide,    AdState::Destory};

constexpr std::optional<AdState> kIgnored = std::nullopt;
using S = AdState;

// One operation with its expected outcome from all eight starting states.
struct Row {
    Op op;
    const char* name;
    // The state after the operation for each state of kStates; kIgnored: nothing happens.
    std::array<std::optional<AdState>, 8> after;
    // Null when the operation runs no hook at all; the hook list must then stay empty.
    const char* hook;   // the Perform hook a non-ignored operation runs
    // Picks the counter that must read exactly 1 afterwards. Null means that no event of any kind
    // may fire.
    int* (*event)(EventCounts&);
    float reload;       // seconds until the automatic Load, 0 for none
};

void Apply(AdElement& ad, Op op) {
    switch (op) {
        case Op::Load: ad.Load(); break;
        case Op::Show: ad.Show(); break;
        case Op::Hide: ad.Hide(); break;
        case Op::Destory: ad.Destory(); break;
        case Op::EmitAdLoaded: ad.EmitAdLoaded(); break;
        case Op::EmitAdFailedToLoad: ad.EmitAdFailedToLoad(); break;
        case Op::EmitAdClosed: ad.EmitAdClosed(); break;
        case Op::EmitAdImpression: ad.EmitAdImpression(); break;
        case Op::EmitUserEarnedReward: ad.EmitUserEarnedReward(); break;
    }
}

// Nine operations against eight states give 72 independent runs. For example, Load from Show must
// end in Loading with the single hook "Load", while Load from Loaded must change nothing and run
// no hook.
TEST(AdElementTest, TransitionTableOverEveryStateAndOperation) {
    const Row rows[] = {
        {Op::Load, "Load", {S::Loading, S::Loading, kIgnored, kIgnored, S::Loading, S::Loading, S::Loading, S::Loading}, "Load", nullptr, 0},
        // The base placement's property never advances Loading, so only Loaded shows.
        {Op::Show, "Show", {kIgnored, kIgnored, kIgnored, S::Show, kIgnored, kIgnored, kIgnored, kIgnored}, "Show", nullptr, 0},
        {Op::Hide, "Hide", {kIgnored, kIgnored, kIgnored, kIgnored, kIgnored, S::Hide, kIgnored, kIgnored}, "Hide", nullptr, 0},
        {Op::Destory, "Destory", {S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, kIgnored}, "Destory", nullptr, 0},
        {Op::EmitAdLoaded, "EmitAdLoaded", {S::Loaded, S::Loaded, S::Loaded, S::Loaded, S::Loaded, S::Loaded, S::Loaded, S::Loaded}, nullptr,
         [](EventCounts& e) { return &e.loaded; }, 0},
        {Op::EmitAdFailedToLoad, "EmitAdFailedToLoad", {S::LoadFail, S::LoadFail, S::LoadFail, S::LoadFail, S::LoadFail, S::LoadFail, S::LoadFail, S::LoadFail}, nullptr,
         [](EventCounts& e) { return &e.failed; }, 5.0f},
        {Op::EmitAdClosed, "EmitAdClosed", {S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, S::Destory, S::Destory}, nullptr,
         [](EventCounts& e) { return &e.closed; }, 0.2f},
        {Op::EmitAdImpression, "EmitAdImpression", {S::None, S::Create, S::Loading, S::Loaded, S::LoadFail, S::Show, S::Hide, S::Destory}, nullptr,
         [](EventCounts& e) { return &e.impression; }, 0},
        // No show was started, whatever the state reads, so the reward is dropped.
        {Op::EmitUserEarnedReward, "EmitUserEarnedReward", {S::None, S::Create, S::Loading, S::Loaded, S::LoadFail, S::Show, S::Hide, S::Destory}, nullptr,
         nullptr, 0},
    };

    for (const Row& row : rows) {
        for (size_t i = 0; i < 8; ++i) {
            const AdState from = kStates[i];
            SCOPED_TRACE(std::string(ads::AdStateName(from)) + " -> " + row.name);
            // A new layer and placement for every combination, so a reload timer or break view
            // left by one run cannot disturb the next.
            adtest::AdLayer layer;
            ProbeAd ad;
            ad.id = "probe";
            EventCounts events;
            events.Watch(ad);
            // Forces the starting state directly, without the calls that would normally lead
            // there. Nothing has been shown yet even when the state reads Show, which is why the
            // reward row expects no event.
            ad.SetAdState(from);
            // The close must hide a break view that is up; everything else must leave it down.
            layer.breakView().SetActive(row.op == Op::EmitAdClosed);

            Apply(ad, row.op);

            const bool ignored = !row.after[i].has_value();
            // For an ignored operation the state must stay as it was. The event check further down
            // does not look at ignored, so it applies to every column of a row.
            const AdState expected = ignored ? from : *row.after[i];
            // The qualified name calls AdElement's own getter even where a subclass overrides it,
            // so reading the state cannot bring in subclass behaviour.
            EXPECT_EQ(ad.AdElement::GetAdState(), expected);
            if (row.hook && !ignored) {
                EXPECT_EQ(ad.hooks, std::vector<std::string>{row.hook});
            } else {
                EXPECT_TRUE(ad.hooks.empty());
            }
            if (row.event) {
                // One event of the expected kind and a total of one together rule out a second
                // event of another kind.
                EXPECT_EQ(*row.event(events), 1);
                EXPECT_EQ(events.Total(), 1);
            } else {
                EXPECT_EQ(events.Total(), 0);
            }
            // Up only after Show from Loaded. The close rows began with it up, so finding it down
            // here proves that the close lowered it.
            EXPECT_EQ(layer.breakView().activeSelf(), row.op == Op::Show && !ignored);

            if (row.reload > 0) {
                // Brackets the delay from both sides. For the 5 second reload the clock stops at
                // 4.9, where the state must be unchanged, and then at 5.1, where it must be
                // Loading. For 0.2 the stops are 0.1 and 0.3.
                layer.h.RunFor(row.reload - 0.1f);
                EXPECT_EQ(ad.AdElement::GetAdState(), expected);
                layer.h.RunFor(0.2f);
                EXPECT_EQ(ad.AdElement::GetAdState(), AdState::Loading);
                // The rows with a reload have no hook of their own, so this one "Load" can only
                // come from the timer.
                EXPECT_EQ(ad.hooks, std::vector<std::string>{"Load"});
            } else {
                // Six seconds outlasts the longest reload in the table, so a timer started by
                // mistake would show up as Loading.
                layer.h.RunFor(6.0f);
                EXPECT_EQ(ad.AdElement::GetAdState(), expected);
            }
        }
    }
}

// Runs without an ad layer. Calling Create does not put the placement into AdState::Create; it
// still reads None.
TEST(AdElementTest, CreateLeavesTheStateNone) {
    ProbeAd ad;
    ad.Create();
    EXPECT_EQ(ad.GetAdState(), AdState::None);
}

// The handler reads the state while the event is being raised, which proves that the state changes
// before the subscribers are told. A handler that looks at the placement can rely on seeing
// Destory, not Show.
TEST(AdElementTest, ClosedHandlersSeeDestoryAndTheReloadFollows) {
    adtest::AdLayer layer;
    ProbeAd ad;
    ad.SetAdState(AdState::Loaded);
    ad.Show();
    std::vector<AdState> seen;
    ad.EventAdClosed.Add([&](AdElement& a) { seen.push_back(a.GetAdState()); });
    ad.EmitAdClosed();
    EXPECT_EQ(seen, std::vector<AdState>{AdState::Destory});
    EXPECT_TRUE(layer.h.log().Contains(">>>AdElement.EmitAdClused"));
    // Just past the 0.2 second delay after a close.
    layer.h.RunFor(0.25f);
    EXPECT_EQ(ad.GetAdState(), AdState::Loading);
}

// Reloads are started on the registry, so they survive the screen that caused them, and every
// failure is retried again without limit.
TEST(AdElementTest, EveryFailedLoadIsRetriedFiveSecondsLaterEvenWithoutSubscribers) {
    adtest::AdLayer layer;
    ProbeAd ad;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each round starts from where the last one ended: the first failure comes from None, the
        // later ones from the Loading that the retry produced. Three rounds therefore give three
        // loads, with no limit or growing delay between them.
        ad.EmitAdFailedToLoad();
        EXPECT_EQ(ad.GetAdState(), AdState::LoadFail);
        layer.h.RunFor(5.1f);
        EXPECT_EQ(ad.GetAdState(), AdState::Loading);
    }
    EXPECT_EQ(ad.hooks, (std::vector<std::string>{"Load", "Load", "Load"}));
}

TEST(AdElementTest, AfterHideOnlyAReloadMakesItShowable) {
    adtest::AdLayer layer;
    ProbeAd ad;
    ad.SetAdState(AdState::Loaded);
    ad.Show();
    ad.Hide();
    // Ignored, because the state is Hide and only Loaded can show. The hook list at the end
    // confirms it: there is no second "Show" directly after "Hide".
    ad.Show();
    EXPECT_EQ(ad.GetAdState(), AdState::Hide);
    ad.Load();
    // The probe's load hook only records its name, so the test itself has to report the finished
    // load.
    ad.EmitAdLoaded();
    ad.Show();
    EXPECT_EQ(ad.GetAdState(), AdState::Show);
    EXPECT_EQ(ad.hooks, (std::vector<std::string>{"Show", "Hide", "Load", "Show"}));
}

TEST(AdElementTest, OnlyInterstitialKindsRaiseTheBreakView) {
    adtest::AdLayer layer;
    ProbeAd interstitial;
    ads::AdBanner banner;
    interstitial.SetAdState(AdState::Loaded);
    banner.SetAdState(AdState::Loaded);
    // The banner goes first, while the view is still down. After the interstitial the view would
    // be up anyway and the check would prove nothing.
    banner.Show();
    EXPECT_FALSE(layer.breakView().activeSelf());
    interstitial.Show();
    EXPECT_TRUE(layer.breakView().activeSelf());
    // Any close takes it down, whatever its kind.
    banner.EmitAdClosed();
    EXPECT_FALSE(layer.breakView().activeSelf());
}

// The right to a reward comes from a successful Show and is used up by the first payment. Neither
// a repeated callback nor the close renews it; only the next Show does.
TEST(AdElementTest, OneShowPaysAtMostOneReward) {
    adtest::AdLayer layer;
    ProbeAd ad;
    int rewards = 0;
    ad.EventUserEarnedReward.Add([&](AdElement&) { ++rewards; });
    ad.SetAdState(AdState::Loaded);
    ad.Show();
    ad.EmitUserEarnedReward();
    ad.EmitUserEarnedReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(layer.h.log().Contains("a second reward for one show"));
    // A reward after the close still belongs to that show and is still not paid twice.
    ad.EmitAdClosed();
    // No time passes between the close and this call, so the delayed reload has not run and the
    // state is still Destory.
    ad.EmitUserEarnedReward();
    EXPECT_EQ(rewards, 1);
    // The next show pays again.
    ad.SetAdState(AdState::Loaded);
    // Setting Loaded by hand skips the reload wait. The show itself is what allows the count to go
    // from 1 to 2.
    ad.Show();
    ad.EmitUserEarnedReward();
    EXPECT_EQ(rewards, 2);
}

}  // namespace
