// Sections: callback names; settings and initialisation; placements loading (SlotFor, StartLoad,
// UpdateSlots); readiness and shows (ShowInterstitial, ShowRewarded, Begin, the running show,
// Finish, Refuse); the banner; privacy queries; callbacks scheduled and delivered; the frame; the
// trace.
#include "platform/services/AdMediationSdk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Debug.h"

namespace platform {

std::string_view AdCallbackName(AdCallback kind) {
    switch (kind) {
        case AdCallback::InitFinished: return "init_finished";
        case AdCallback::RewardGiven: return "reward_given";
        case AdCallback::InterstitialClosed: return "interstitial_closed";
        case AdCallback::RewardedClosed: return "rewarded_closed";
        case AdCallback::BannerRemoved: return "banner_removed";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

namespace {

// Negative times become 0, so nothing falls due before the present. The product is taken in double
// because a float cannot hold large microsecond counts exactly; 0.25 gives 250000.
int64_t SecondsToMicros(float s) { return std::llround(static_cast<double>(std::max(0.0f, s)) * 1e6); }

AdCallback ClosedCallbackOf(AdKind kind) {
    return kind == AdKind::Rewarded ? AdCallback::RewardedClosed : AdCallback::InterstitialClosed;
}

}  // namespace

// The preset named "always" has to exist, as its result is dereferenced at once.
AdMediationSdk::AdMediationSdk() { Configure(*AdMediationSettings::Preset("always")); }

AdMediationSdk& AdMediationSdk::Current() { return Engine::Current().GetSystem<AdMediationSdk>(); }

// May be called at any point of a run. Reseeding restarts the random sequence, so equal settings
// and calls give equal draws. Existing slots get a new config but keep their state and due time: a
// load under way still ends when it was going to, and is then judged by the new fill rate.
void AdMediationSdk::Configure(AdMediationSettings settings) {
    settings_ = std::move(settings);
    rng_.seed(settings_.seed);
    for (auto& [key, slot] : slots_) {
        auto it = settings_.placements.find(key);
        slot.config = it != settings_.placements.end() ? it->second
                      : key.first == AdKind::Rewarded  ? settings_.rewardedDefaults
                                                       : settings_.interstitialDefaults;
    }
    // Placements the new settings add start loading now instead of on the first query; SlotFor
    // leaves those already known as they are.
    if (initialised() && initOk_) {
        for (const auto& [key, config] : settings_.placements) SlotFor(key.first, key.second);
    }
    Trace("configure", {{"preset", settings_.preset}});
}

// The returned text tells only the state at the time of the call; the outcome comes later through
// the InitFinished callback. A call while pending schedules nothing, and a call after completion
// schedules one more callback with the first run's result.
std::string AdMediationSdk::Initialise(int zone) {
    ++counters_.initialiseCalls;
    Trace("initialise", {{"zone", zone}});
    if (state_ == InitState::Pending) {
        Trace("initialise_ignored", {{"reason", "already initialising"}});
        return "initialising";
    }
    if (state_ == InitState::Done) {
        SchedulePlacement(AdCallback::InitFinished, "", "already initialised");
        return "initialised";
    }
    state_ = InitState::Pending;
    // Nothing is scheduled here, so the state stays Pending and shows are refused as not
    // initialised.
    if (!settings_.initCompletes) return "initialising";
    // The settings are read when the delay has passed, so a Configure in between decides success
    // and placements. State and result are set before SlotFor, which starts a load only once both
    // are good.
    Schedule(settings_.initDelay, [this] {
        state_ = InitState::Done;
        initOk_ = settings_.initSuccess;
        Trace("init_done", {{"success", initOk_}});
        if (initOk_) {
            for (const auto& [key, config] : settings_.placements) SlotFor(key.first, key.second);
        }
        SchedulePlacement(AdCallback::InitFinished, "", initOk_ ? "init ok" : "init failed");
    });
    return "initialising";
}

// Finds a slot or makes it on first mention. A name missing from the settings gets the defaults of
// its kind, so a mere readiness query is enough to start stocking an unknown placement.
AdMediationSdk::Slot& AdMediationSdk::SlotFor(AdKind kind, const std::string& placement) {
    auto key = std::make_pair(kind, placement);
    auto it = slots_.find(key);
    if (it != slots_.end()) return it->second;
    Slot slot;
    auto cfg = settings_.placements.find(key);
    slot.config = cfg != settings_.placements.end() ? cfg->second
                  : kind == AdKind::Rewarded         ? settings_.rewardedDefaults
                                                     : settings_.interstitialDefaults;
    Slot& added = slots_.emplace(key, slot).first->second;
    if (initialised() && initOk_) StartLoad(kind, placement, added);
    return added;
}

// dueMicros has two meanings by state: the end of the load while Loading, the time of the next
// attempt while Retrying. A latency of 0.5 drawn at 2 seconds gives 2500000.
void AdMediationSdk::StartLoad(AdKind kind, const std::string& placement, Slot& slot) {
    ++counters_.loadsStarted;
    slot.state = SlotState::Loading;
    float latency = Draw(slot.config.loadLatencyMin, slot.config.loadLatencyMax);
    slot.dueMicros = nowMicros_ + SecondsToMicros(latency);
    Trace("load_start", {{"kind", AdKindName(kind)}, {"placement", placement}, {"latency", latency}});
}

// Moves each slot whose time has come one step on: Retrying to Loading, or Loading to Ready or
// Retrying. Ready and Showing slots have old due times and are passed over by their state.
void AdMediationSdk::UpdateSlots() {
    for (auto& [key, slot] : slots_) {
        if (slot.dueMicros > nowMicros_) continue;
        if (slot.state == SlotState::Retrying) {
            StartLoad(key.first, key.second, slot);
            // The new load is judged on a later frame at the earliest, even when its latency is 0.
            continue;
        }
        if (slot.state != SlotState::Loading) continue;
        // Scripted failures are used up by whichever loads finish next, of either kind, and take
        // no random draw for the fill.
        bool scripted = failLoads_ > 0;
        bool filled = false;
        if (scripted) {
            --failLoads_;
        } else {
            float fill = slot.config.fillRate;
            // Rates of 1 and 0 are settled without a draw; at 0.3 the load fills when the number
            // drawn from 0 to 1 is below 0.3.
            filled = fill >= 1.0f || (fill > 0.0f && Draw(0.0f, 1.0f) < fill);
        }
        nlohmann::json where = {{"kind", AdKindName(key.first)}, {"placement", key.second}};
        if (filled) {
            ++counters_.loadsFilled;
            slot.state = SlotState::Ready;
            Trace("load_filled", where);
        } else {
            ++counters_.loadsFailed;
            slot.state = SlotState::Retrying;
            slot.dueMicros = nowMicros_ + SecondsToMicros(settings_.retryDelay);
            where["reason"] = scripted ? "scripted failure" : "no fill";
            Trace("load_failed", where);
        }
    }
}

// The first query for a new placement returns false and starts its load, since SlotFor creates the
// slot; later queries see it become ready.
bool AdMediationSdk::IsInterstitialReady(const std::string& placement) {
    ++counters_.readyQueries;
    if (!initialised() || !initOk_) return false;
    return SlotFor(AdKind::Interstitial, placement).state == SlotState::Ready;
}

// One ready video under any placement is enough, which matches ShowRewarded falling back to
// whatever is in stock.
bool AdMediationSdk::IsRewardedReady() {
    ++counters_.readyQueries;
    if (!initialised() || !initOk_) return false;
    bool any = false;
    for (const auto& [key, slot] : slots_) {
        if (key.first != AdKind::Rewarded) continue;
        any = true;
        if (slot.state == SlotState::Ready) return true;
    }
    // With no rewarded placement on the dashboard the SDK still keeps one unnamed video in stock.
    if (!any) SlotFor(AdKind::Rewarded, "");
    return false;
}

// Returns the show's number, or 0 when refused. A refusal also schedules the closed callback, so
// the game gets its answer by the same route either way.
uint64_t AdMediationSdk::ShowInterstitial(const std::string& placement) {
    if (!initialised() || !initOk_) return Refuse(AdKind::Interstitial, placement, "not initialised");
    if (running_) return Refuse(AdKind::Interstitial, placement, "another ad is running");
    Slot& slot = SlotFor(AdKind::Interstitial, placement);
    if (slot.state != SlotState::Ready) return Refuse(AdKind::Interstitial, placement, "not loaded");
    // Showing takes the ad out of stock; the slot starts loading again only in Finish, which finds
    // it through runningSlot_.
    slot.state = SlotState::Showing;
    runningSlot_ = {AdKind::Interstitial, placement};
    return Begin(AdKind::Interstitial, placement);
}

uint64_t AdMediationSdk::ShowRewarded(const std::string& customId) {
    if (!initialised() || !initOk_) return Refuse(AdKind::Rewarded, customId, "not initialised");
    if (running_) return Refuse(AdKind::Rewarded, customId, "another ad is running");
    // The custom identifier names the placement when the dashboard has one of that name; otherwise
    // any video in stock plays under it.
    Slot* chosen = nullptr;
    // Looks the name up without SlotFor, so an identifier that names no placement does not become
    // a slot of its own.
    auto own = slots_.find({AdKind::Rewarded, customId});
    if (own != slots_.end() && own->second.state == SlotState::Ready) {
        chosen = &own->second;
        runningSlot_ = own->first;
    } else {
        for (auto& [key, slot] : slots_) {
            if (key.first == AdKind::Rewarded && slot.state == SlotState::Ready) {
                chosen = &slot;
                // The slot played and the name reported can differ: if "bonus" plays the video of
                // slot "main", callbacks carry "bonus" while "main" is the slot that loads again.
                runningSlot_ = key;
                break;
            }
        }
    }
    if (!chosen) return Refuse(AdKind::Rewarded, customId, "not loaded");
    chosen->state = SlotState::Showing;
    return Begin(AdKind::Rewarded, customId);
}

// Callers must have checked that no ad is running and have set runningSlot_, because running_ is
// overwritten here.
uint64_t AdMediationSdk::Begin(AdKind kind, const std::string& placement) {
    RunningAd ad;
    ad.show = ++lastShow_;
    ad.kind = kind;
    ad.placement = placement;
    ad.duration = kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    ad.secondsLeft = ad.duration;
    // Set only for rewarded ads, and UpdateRunning takes its presence as the sign that a reward is
    // due at the end.
    if (kind == AdKind::Rewarded) ad.rewardAt = ad.duration;
    running_ = ad;
    // The ad covers the whole screen: the game beneath stands still until it closes.
    Engine::Current().HoldGameTime(true);
    // Settled once at the start, and drawn only where an early close is possible. With a chance of
    // 0.25, a close after 5 seconds and a 30 second ad, a draw below 0.25 ends it at 5 seconds;
    // for a 5 second ad nothing is drawn.
    runningClosesEarly_ = settings_.earlyCloseChance > 0.0f && settings_.earlyCloseAfter < ad.duration &&
                          Draw(0.0f, 1.0f) < settings_.earlyCloseChance;
    if (kind == AdKind::Rewarded) {
        ++counters_.rewardedShows;
    } else {
        ++counters_.interstitialShows;
    }
    Trace("show", {{"kind", AdKindName(kind)}, {"placement", placement}, {"seconds", ad.duration}});
    return ad.show;
}

void AdMediationSdk::UpdateRunning(int64_t stepMicros) {
    if (!running_) return;
    RunningAd& ad = *running_;
    ad.elapsed += static_cast<float>(static_cast<double>(stepMicros) / 1e6);
    ad.secondsLeft = std::max(0.0f, ad.duration - ad.elapsed);
    // Tested before the normal end, so one long frame that passes both points still counts as an
    // early close and gives no reward.
    if (runningClosesEarly_ && ad.elapsed >= settings_.earlyCloseAfter) {
        ++counters_.earlyCloses;
        Finish(true);
        return;
    }
    if (ad.elapsed < ad.duration) return;
    // Without closeByItself the ad stays up past its end and comes here on every frame;
    // rewardGiven keeps the reward to one.
    if (ad.rewardAt && !ad.rewardGiven) {
        ad.rewardGiven = true;
        ++counters_.rewardsGiven;
        // Recorded when the reward is earned, which is before its callback is delivered and holds
        // even if a scripted delay holds that callback back.
        completedRewarded_.insert(ad.show);
        Trace("reward", {{"placement", ad.placement}});
        SchedulePlacement(AdCallback::RewardGiven, ad.placement, "reward given", ad.show);
    }
    // Comes after the reward, so with equal delays the reward callback is delivered before the
    // closed one. Finish empties running_, which ad refers to, so ad must not be used after it.
    if (settings_.closeByItself) Finish(false);
}

// Whether the close is early depends on the time played, not on who asks: closing at 30 of 30
// seconds is a normal close.
void AdMediationSdk::CloseRunning() {
    if (!running_) return;
    bool early = running_->elapsed < running_->duration;
    if (early) ++counters_.earlyCloses;
    Finish(early);
}

// Needs a running ad. It works on a copy, as running_ is emptied first, and then releases the game
// time that Begin held.
void AdMediationSdk::Finish(bool early) {
    RunningAd ad = *running_;
    running_.reset();
    Engine::Current().HoldGameTime(false);
    auto slot = slots_.find(runningSlot_);
    // Restocks the slot that was played; its load is looked at from the next frame on, because
    // UpdateSlots has already run in this one.
    if (slot != slots_.end()) StartLoad(slot->first.first, slot->first.second, slot->second);
    ++counters_.closes;
    Trace("close", {{"kind", AdKindName(ad.kind)}, {"placement", ad.placement}, {"early", early},
                    {"rewarded", ad.rewardGiven}});
    SchedulePlacement(ClosedCallbackOf(ad.kind), ad.placement, early ? "closed early" : "closed", ad.show);
}

uint64_t AdMediationSdk::Refuse(AdKind kind, const std::string& placement, const std::string& reason) {
    ++counters_.showsRefused;
    Trace("show_refused", {{"kind", AdKindName(kind)}, {"placement", placement}, {"reason", reason}});
    SchedulePlacement(ClosedCallbackOf(kind), placement, reason);
    return 0;
}

void AdMediationSdk::ShowBannerAtBottom(const std::string& placement) {
    if (!initialised() || !initOk_) {
        ++counters_.showsRefused;
        Trace("show_refused", {{"kind", "banner"}, {"placement", placement}, {"reason", "not initialised"}});
        SchedulePlacement(AdCallback::BannerRemoved, placement, "not initialised");
        return;
    }
    // Showing the same banner again changes nothing. Another placement replaces the name on screen
    // without a BannerRemoved for the earlier one.
    if (bannerVisible_ && bannerPlacement_ == placement) return;
    bannerVisible_ = true;
    bannerPlacement_ = placement;
    ++counters_.bannerShows;
    Trace("banner_show", {{"placement", placement}});
}

void AdMediationSdk::HideBottomBanner() {
    if (!bannerVisible_) {
        Trace("banner_hide_ignored", {{"reason", "no banner on screen"}});
        return;
    }
    bannerVisible_ = false;
    ++counters_.bannerHides;
    Trace("banner_hide", {{"placement", bannerPlacement_}});
    // The placement name is kept after hiding so that the callback can still carry it.
    SchedulePlacement(AdCallback::BannerRemoved, bannerPlacement_, "removed");
}

// Works before initialisation too. The answer is fixed at the time of the question, so a Configure
// during the delay does not change it.
void AdMediationSdk::IsEuropeanUnionUser(std::function<void(bool, const std::string&)> answer) {
    ++counters_.privacyQueries;
    bool inEu = settings_.userInEu;
    Trace("privacy_query", {{"query", "is_eu"}, {"answer", inEu}});
    Schedule(settings_.answerDelay, [answer = std::move(answer), inEu] {
        if (answer) answer(inEu, inEu ? "user is in the EU" : "user is not in the EU");
    });
}

void AdMediationSdk::AccessPrivacyStatus(std::function<void(int, const std::string&)> answer) {
    ++counters_.privacyQueries;
    int status = settings_.privacyStatus;
    Trace("privacy_query", {{"query", "access_privacy"}, {"answer", status}});
    Schedule(settings_.answerDelay, [answer = std::move(answer), status] {
        if (answer) answer(status, "privacy status");
    });
}

void AdMediationSdk::SendCallback(AdCallback kind, const std::string& placement, const std::string& message) {
    Trace("scripted_callback", {{"callback", AdCallbackName(kind)}, {"placement", placement}});
    SchedulePlacement(kind, placement, message);
}

// Nothing is called from here: even a delay of 0 waits for DeliverDue, so the game's callbacks do
// not run inside its own call to the SDK. The order number settles ties between equal due times.
void AdMediationSdk::Schedule(float delaySeconds, std::function<void()> deliver) {
    pending_.push_back({nowMicros_ + SecondsToMicros(delaySeconds), nextOrder_++, std::move(deliver)});
}

// Applies the scripted delays and duplicates for this kind of callback. With delays 2 and 0
// queued, the first callback waits 2 seconds, the second none, and later ones go without delay as
// the list is empty.
void AdMediationSdk::SchedulePlacement(AdCallback kind, const std::string& placement, const std::string& message,
                                       uint64_t show) {
    float delay = 0.0f;
    if (auto it = delay_.find(kind); it != delay_.end() && !it->second.empty()) {
        delay = it->second.front();
        it->second.erase(it->second.begin());
    }
    int copies = 1;
    if (auto it = duplicate_.find(kind); it != duplicate_.end() && it->second > 0) {
        --it->second;
        // Each use of the script doubles one callback; both copies share the same delay and show
        // number.
        copies = 2;
    }
    for (int i = 0; i < copies; ++i) {
        Schedule(delay, [this, kind, placement, message, show] { Deliver(kind, placement, message, show); });
    }
}

void AdMediationSdk::Deliver(AdCallback kind, const std::string& placement, const std::string& message, uint64_t show) {
    ++counters_.callbacksSent;
    Trace("callback", {{"callback", AdCallbackName(kind)}, {"placement", placement}});
    // Reset on every way out, a throwing callback included, so no later delivery reads a stale show.
    struct ShowScope {
        uint64_t& slot;
        ShowScope(uint64_t& s, uint64_t value) : slot(s) { slot = value; }
        ~ShowScope() { slot = 0; }
    } scope(deliveringShow_, show);
    switch (kind) {
        case AdCallback::InitFinished:
            // Passes the result as it stands at delivery, with the message that was fixed when the
            // callback was scheduled.
            if (initCallback_) initCallback_(initOk_, message);
            return;
        case AdCallback::RewardGiven:
            if (rewardGiven_) rewardGiven_(placement, message);
            return;
        case AdCallback::InterstitialClosed:
            if (interstitialClosed_) interstitialClosed_(placement, message);
            return;
        case AdCallback::RewardedClosed:
            if (rewardedClosed_) rewardedClosed_(placement, message);
            return;
        case AdCallback::BannerRemoved:
            if (bannerRemoved_) bannerRemoved_(placement, message);
            return;
    }
}

void AdMediationSdk::DeliverDue() {
    // A callback may show another ad or hide the banner; what that schedules for now is delivered in
    // a further round, with a bound so a callback that keeps rescheduling cannot hold the frame.
    for (int round = 0; round < 16; ++round) {
        // Due entries are moved out before any is called, because a callback may add to pending_
        // and so move its elements. What is still due after the last round stays there for the
        // next frame.
        std::vector<Pending> due;
        for (size_t i = 0; i < pending_.size();) {
            if (pending_[i].dueMicros <= nowMicros_) {
                due.push_back(std::move(pending_[i]));
                // The next entry slides into place i, so i advances only when nothing was removed.
                pending_.erase(pending_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (due.empty()) return;
        // After a long frame several times may have passed: an entry due at 2.5 seconds goes
        // before one due at 3, even if it was scheduled later.
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
        });
        for (auto& p : due) Engine::Guard("ad-mediation callback", p.deliver);
    }
}

// Runs on unscaled time, since an ad has to go on while it holds the game's time. Slots and the
// running ad come before delivery, so what they schedule without delay reaches the game in the
// same frame. An ad started by a callback begins to count on the next frame.
void AdMediationSdk::Frame() {
    int64_t step = std::max<int64_t>(0, Engine::Current().time().unscaledDeltaMicros);
    nowMicros_ += step;
    UpdateSlots();
    UpdateRunning(step);
    DeliverDue();
}

float AdMediationSdk::Draw(float lo, float hi) {
    // An empty or reversed range gives lo and leaves the random sequence untouched; the
    // distribution itself requires lo not to exceed hi.
    if (!(hi > lo)) return lo;
    std::uniform_real_distribution<float> dist(lo, hi);
    return dist(rng_);
}

std::string AdMediationSdk::TracePath() const {
    // TryCurrent allows for there being no engine yet, as the constructor already traces through
    // Configure.
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->logFolder().empty()) return {};
    return (std::filesystem::path(engine->logFolder()) / "ads_trace.jsonl").string();
}

// Opens the file on the first event that has a path. Without a path the event is dropped but later
// ones try again, so tracing begins once a log folder is known; a failed open turns it off for
// good.
void AdMediationSdk::Trace(const std::string& event, nlohmann::json fields) {
    if (!trace_.IsOpen() && !traceOpenFailed_) {
        std::string path = TracePath();
        if (path.empty()) return;
        std::string why;
        if (!trace_.Open(path, why)) {
            traceOpenFailed_ = true;
            Debug::LogWarning("ad-mediation trace: cannot open " + path + " (" + why + "); tracing is off");
            return;
        }
    }
    if (!trace_.IsOpen()) return;
    // Set for each line so that a changed limit from Configure takes effect while the file is
    // open.
    trace_.SetRolloverBytes(settings_.traceRolloverBytes);
    nlohmann::json line = {{"t", static_cast<double>(nowMicros_) / 1e6}, {"seq", traceSeq_++}, {"event", event}};
    // A field named t, seq or event would replace the common value of that name.
    for (auto& [k, v] : fields.items()) line[k] = v;
    trace_.Append(line.dump());
}

}  // namespace platform
