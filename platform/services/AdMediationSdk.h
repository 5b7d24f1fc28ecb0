// The simulated ad-mediation SDK: initialisation, self-loading placements, shows with timed callbacks,
// the bottom banner, privacy queries, scripted faults, counters and a JSON-lines trace.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/AppendOnlyLog.h"

namespace platform {

enum class AdCallback { InitFinished, RewardGiven, InterstitialClosed, RewardedClosed, BannerRemoved };

std::string_view AdCallbackName(AdCallback kind);

// The ad on screen, for the desktop overlay: what it is, how long it still runs, when it rewards.
struct RunningAd {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    float duration = 0;
    float elapsed = 0;
    float secondsLeft = 0;
    // Seconds from the start at which a rewarded video pays; absent for interstitials.
    std::optional<float> rewardAt;
    bool rewardGiven = false;
    // The number of this show, echoed with its reward and close callbacks.
    uint64_t show = 0;
};

struct AdMediationCounters {
    int initialiseCalls = 0;
    int loadsStarted = 0;
    int loadsFilled = 0;
    int loadsFailed = 0;
    int readyQueries = 0;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int showsRefused = 0;
    int rewardsGiven = 0;
    int earlyCloses = 0;
    int closes = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    int callbacksSent = 0;
    int privacyQueries = 0;
};

// One per engine (Engine::Current().GetSystem<AdMediationSdk>()), so every test starts fresh. Time
// runs on the engine's unscaled clock; callbacks are delivered on the main thread during the frame.
class AdMediationSdk final : public EngineSystem {
public:
    using InitCallback = std::function<void(bool success, const std::string& message)>;
    using PlacementCallback = std::function<void(const std::string& placement, const std::string& message)>;

    AdMediationSdk();
    static AdMediationSdk& Current();

    // Replaces the settings (and reseeds); slots already known keep their state.
    void Configure(AdMediationSettings settings);
    const AdMediationSettings& settings() const { return settings_; }

    // Setting a callback replaces the earlier one; a callback is read when it is delivered.
    void SetInitFinishedCallback(InitCallback cb) { initCallback_ = std::move(cb); }
    void SetRewardGivenCallback(PlacementCallback cb) { rewardGiven_ = std::move(cb); }
    void SetBannerRemovedCallback(PlacementCallback cb) { bannerRemoved_ = std::move(cb); }
    void SetInterstitialClosedCallback(PlacementCallback cb) { interstitialClosed_ = std::move(cb); }
    void SetRewardedClosedCallback(PlacementCallback cb) { rewardedClosed_ = std::move(cb); }

    std::string Initialise(int zone);
    bool initialised() const { return state_ == InitState::Done; }
    bool IsInterstitialReady(const std::string& placement);
    bool IsRewardedReady();
    // A show that cannot happen (not initialised, nothing loaded, another ad running) is refused and
    // answered with the closed (for a banner: removed) callback, so the caller never waits for an ad
    // that will not come.
    // Each show that starts gets a number, 1 and up, returned here and told back through
    // deliveringShow() with that show's callbacks; a refused show gets 0.
    uint64_t ShowInterstitial(const std::string& placement);
    uint64_t ShowRewarded(const std::string& customId);
    void ShowBannerAtBottom(const std::string& placement);
    void HideBottomBanner();
    bool bannerVisible() const { return bannerVisible_; }
    const std::string& bannerPlacement() const { return bannerPlacement_; }

    void IsEuropeanUnionUser(std::function<void(bool inEu, const std::string& message)> answer);
    // Status 0 undetermined, 1 accepted, 2 defined, 3 failed.
    void AccessPrivacyStatus(std::function<void(int status, const std::string& message)> answer);

    std::optional<RunningAd> Running() const { return running_; }
    // The viewer closes the running ad now; a rewarded video closed before its end pays nothing.
    void CloseRunning();

    // Scripted faults.
    void FailNextLoads(int count = 1) { failLoads_ += count; }
    void DuplicateNext(AdCallback kind) { ++duplicate_[kind]; }
    void DelayNext(AdCallback kind, float seconds) { delay_[kind].push_back(seconds); }
    // Sends a callback of the kind for any name, known or not, on the next delivery.
    void SendCallback(AdCallback kind, const std::string& placement, const std::string& message = "");
    // The show the callback now being delivered belongs to; 0 outside a delivery and for a callback
    // that names no show (a refusal, the banner, a scripted one).
    uint64_t deliveringShow() const { return deliveringShow_; }

    const AdMediationCounters& counters() const { return counters_; }
    // Whether rewarded show `show` ran to its end and gave its reward (one closed early never does).
    bool RewardedShowCompleted(uint64_t show) const { return completedRewarded_.count(show) != 0; }
    // Where the trace goes: <log folder>/ads_trace.jsonl once the engine has a log folder.
    std::string TracePath() const;

    void Frame() override;

private:
    enum class InitState { None, Pending, Done };
    enum class SlotState { Idle, Loading, Ready, Showing, Retrying };
    struct Slot {
        AdPlacementSettings config;
        SlotState state = SlotState::Idle;
        int64_t dueMicros = 0;
    };
    struct Pending {
        int64_t dueMicros;
        uint64_t order;
        std::function<void()> deliver;
    };

    Slot& SlotFor(AdKind kind, const std::string& placement);
    void StartLoad(AdKind kind, const std::string& placement, Slot& slot);
    void UpdateSlots();
    void UpdateRunning(int64_t stepMicros);
    uint64_t Begin(AdKind kind, const std::string& placement);
    void Finish(bool early);
    uint64_t Refuse(AdKind kind, const std::string& placement, const std::string& reason);
    void Schedule(float delaySeconds, std::function<void()> deliver);
    void SchedulePlacement(AdCallback kind, const std::string& placement, const std::string& message,
                           uint64_t show = 0);
    void Deliver(AdCallback kind, const std::string& placement, const std::string& message, uint64_t show);
    void DeliverDue();
    float Draw(float lo, float hi);
    void Trace(const std::string& event, nlohmann::json fields = nlohmann::json::object());

    AdMediationSettings settings_;
    std::mt19937_64 rng_;
    int64_t nowMicros_ = 0;
    InitState state_ = InitState::None;
    bool initOk_ = false;
    std::map<std::pair<AdKind, std::string>, Slot> slots_;
    std::optional<RunningAd> running_;
    std::pair<AdKind, std::string> runningSlot_;
    bool runningClosesEarly_ = false;
    uint64_t lastShow_ = 0;
    uint64_t deliveringShow_ = 0;
    bool bannerVisible_ = false;
    std::string bannerPlacement_;

    InitCallback initCallback_;
    PlacementCallback rewardGiven_, bannerRemoved_, interstitialClosed_, rewardedClosed_;

    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
    int failLoads_ = 0;
    std::map<AdCallback, int> duplicate_;
    std::map<AdCallback, std::vector<float>> delay_;

    AdMediationCounters counters_;
    std::set<uint64_t> completedRewarded_;
    uint64_t traceSeq_ = 0;
    AppendOnlyLog trace_;
    bool traceOpenFailed_ = false;
};

}  // namespace platform
