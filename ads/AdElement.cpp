/*
 * Moves one ad placement through its states and pays each show's reward at most once. Load sets
 * Loading and hands over to PerformLoad; the loaded, failed and closed Emit methods set the new
 * state before raising their event. StartShow appends a record per show, and a later reward is
 * matched to a record by ticket or, without one, to the latest. A close or a failed load queues
 * another Load on the registry, so the cycle restarts by itself.
 */
#include "ads/AdElement.h"

#include "ads/RewardPayouts.h"
#include "ads/SdkNetAd.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace ads {

std::string_view AdStateName(AdState state) {
    switch (state) {
        case AdState::None: return "None";
        case AdState::Create: return "Create";
        case AdState::Loading: return "Loading";
        case AdState::Loaded: return "Loaded";
        case AdState::LoadFail: return "LoadFail";
        case AdState::Show: return "Show";
        case AdState::Hide: return "Hide";
        case AdState::Destory: return "Destory";
    }
    // Reached only by a value outside the enum, such as one cast from a stray integer.
    return "?";
}

std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Rewarded: return "Rewarded";
        case AdType::NativeSplash: return "NativeSplash";
    }
    return "?";
}

AdElement::~AdElement() = default;

AdState AdElement::GetAdState() { return adState; }
void AdElement::SetAdState(AdState state) { adState = state; }
AdType AdElement::GetAdType() const { return adType; }
void AdElement::SetAdType(AdType type) { adType = type; }

void AdElement::Create() {}

void AdElement::Load() {
    // A delayed reload that fires after someone has already called Load ends here, so no second
    // request starts.
    if (adState == AdState::Loading || adState == AdState::Loaded) return;
    SetAdState(AdState::Loading);
    PerformLoad();
}

void AdElement::Show() { StartShow(nullptr, {}); }

void AdElement::Show(platform::Object& owner) { StartShow(&owner, ScreenName(owner)); }

void AdElement::Show(std::string_view screen) { StartShow(nullptr, std::string(screen)); }

std::string AdElement::ScreenName(const platform::Object& screen) {
    if (const auto* component = dynamic_cast<const platform::Component*>(&screen)) return component->name();
    if (const auto* object = dynamic_cast<const platform::GameObject*>(&screen)) return object->name();
    return "a screen";
}

void AdElement::StartShow(platform::Object* owner, std::string starter) {
    // Asks the virtual getter, not the field: an override may turn Loading into Loaded on this
    // very read.
    if (GetAdState() != AdState::Loaded) return;
    SetAdState(AdState::Show);
    // A few closed shows are kept so a reward arriving well after its close still finds its owner.
    constexpr size_t kKeptShows = 8;
    // The ninth show drops the record of the first, whose ticket then finds nothing.
    if (shows.size() >= kKeptShows) shows.erase(shows.begin());
    ShowRecord show;
    show.number = ++showCount;
    // Kept apart from the reference, which reads as null once the owner is destroyed: Pay must
    // tell a show that never had an owner, still paid, from one whose owner is gone.
    show.owned = owner != nullptr;
    show.owner = owner;
    show.starter = std::move(starter);
    // The record must be in place before PerformShow, because SetShowTicket writes to the last
    // record.
    shows.push_back(std::move(show));
    if (SdkNetAd* registry = SdkNetAd::ins.get()) registry->ShowBreak(this);
    PerformShow();
}

void AdElement::SetShowTicket(uint64_t ticket) {
    if (!shows.empty() && !shows.back().closed) shows.back().ticket = ticket;
}

bool AdElement::RewardIsFor(const platform::Object& screen) const {
    return payingShow != 0 && payingOwned && payingOwner.RawObject() == &screen;
}

void AdElement::ReportPayout(uint64_t show, std::string_view paidBy) const {
    RewardPayouts* ledger = RewardPayouts::Current();
    if (!ledger) return;
    RewardPayout payout;
    payout.placement = id;
    payout.show = show;
    payout.paidBy = paidBy;
    for (const ShowRecord& record : shows) {
        // When no record matches, the payout is still told, with SDK number 0 and an empty
        // starter.
        if (record.number != show) continue;
        payout.sdkShow = record.ticket;
        payout.startedBy = record.starter;
        break;
    }
    ledger->Record(std::move(payout));
}

void AdElement::Hide() {
    if (adState != AdState::Show) return;
    SetAdState(AdState::Hide);
    PerformHide();
}

void AdElement::Destory() {
    if (adState == AdState::Destory) return;
    SetAdState(AdState::Destory);
    PerformDestory();
}

void AdElement::EmitAdLoaded() {
    SetAdState(AdState::Loaded);
    EventAdLoaded.Invoke(*this);
}

void AdElement::EmitAdFailedToLoad() {
    SetAdState(AdState::LoadFail);
    EventAdFailedToLoad.Invoke(*this);
    // LoadFail passes the guard in Load, so a placement that keeps failing tries again after each
    // wait, without a limit.
    StartDelayLoadAd(5.0f);
}

void AdElement::EmitAdImpression() { EventAdImpression.Invoke(*this); }

void AdElement::EmitUserEarnedReward() {
    // Without a number the reward can only be the latest show's, and only while it runs or before
    // the reload that follows its close.
    ShowRecord* show = shows.empty() ? nullptr : &shows.back();
    // A close leaves the state at Destory until the next Load sets Loading, normally 0.2 seconds
    // later. From then on a reward without a ticket could belong to either show, so it is dropped.
    if (!show || (show->closed && adState != AdState::Destory)) {
        platform::Debug::Log("AdElement.EmitUserEarnedReward: a reward of " + id +
                             " with no show under way is dropped");
        return;
    }
    Pay(*show);
}

void AdElement::EmitUserEarnedReward(uint64_t ticket) {
    // Zero is also the ticket of a record that was never given one, so searching for it could pay
    // an old show.
    if (ticket == 0) return EmitUserEarnedReward();
    ShowRecord* show = FindShow(ticket);
    if (!show) {
        platform::Debug::Log("AdElement.EmitUserEarnedReward: a reward of " + id + " for show ticket " +
                             std::to_string(ticket) + ", which is not one of its shows, is dropped");
        return;
    }
    Pay(*show);
}

AdElement::ShowRecord* AdElement::FindShow(uint64_t ticket) {
    for (ShowRecord& show : shows) {
        if (show.ticket == ticket) return &show;
    }
    return nullptr;
}

void AdElement::Pay(ShowRecord& show) {
    const std::string which = "show " + std::to_string(show.number) + " of " + id;
    if (show.paid) {
        platform::Debug::Log("AdElement.EmitUserEarnedReward: a second reward for one show of " + id +
                             " is ignored (" + which + ")");
        return;
    }
    // Marked before the owner check and the handlers, so a repeat is refused even when the owner
    // is gone or a handler emits the reward again.
    show.paid = true;
    if (show.owned && !show.owner) {
        platform::Debug::Log("AdElement.EmitUserEarnedReward: the screen that started " + which +
                             " is gone; its reward is dropped");
        return;
    }
    payingShow = show.number;
    payingOwned = show.owned;
    payingOwner = show.owner;
    // Cleared however the handlers leave, so no later call sees this show as being paid.
    struct Clear {
        AdElement& ad;
        ~Clear() {
            ad.payingShow = 0;
            ad.payingOwned = false;
            ad.payingOwner = nullptr;
        }
    } clear{*this};
    EventUserEarnedReward.Invoke(*this);
}

void AdElement::EmitAdClosed() {
    platform::Debug::Log(">>>AdElement.EmitAdClused");
    // State and record are settled before the event, so a handler may call Load at once; the
    // delayed reload then finds Loading or Loaded and does nothing.
    SetAdState(AdState::Destory);
    if (!shows.empty()) shows.back().closed = true;
    if (SdkNetAd* registry = SdkNetAd::ins.get()) registry->HideBreak(this);
    EventAdClosed.Invoke(*this);
    StartDelayLoadAd(0.2f);
}

void AdElement::StartDelayLoadAd(float time) {
    SdkNetAd* registry = SdkNetAd::ins.get();
    if (!registry) {
        platform::Debug::LogWarning("AdElement " + id + ": no ad registry is running, so it will not reload by itself");
        return;
    }
    registry->StartRoutine(DelayLoadAd(time));
}

// The routine resumes on this placement after the wait, so the placement must outlive it.
platform::Routine AdElement::DelayLoadAd(float time) {
    co_await platform::Wait(time);
    Load();
}

}  // namespace ads
