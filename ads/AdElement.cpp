#include "ads/AdElement.h"

#include "ads/SdkNetAd.h"
#include "platform/core/Debug.h"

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
    if (adState == AdState::Loading || adState == AdState::Loaded) return;
    SetAdState(AdState::Loading);
    PerformLoad();
}

void AdElement::Show() {
    if (GetAdState() != AdState::Loaded) return;
    SetAdState(AdState::Show);
    rewardPaidThisShow = false;
    if (SdkNetAd* registry = SdkNetAd::ins.get()) registry->ShowBreak(this);
    PerformShow();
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
    StartDelayLoadAd(5.0f);
}

void AdElement::EmitAdImpression() { EventAdImpression.Invoke(*this); }

void AdElement::EmitUserEarnedReward() {
    if (rewardPaidThisShow) {
        platform::Debug::Log("AdElement.EmitUserEarnedReward: a second reward for one show of " + id + " is ignored");
        return;
    }
    rewardPaidThisShow = true;
    EventUserEarnedReward.Invoke(*this);
}

void AdElement::EmitAdClosed() {
    platform::Debug::Log(">>>AdElement.EmitAdClused");
    SetAdState(AdState::Destory);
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

platform::Routine AdElement::DelayLoadAd(float time) {
    co_await platform::Wait(time);
    Load();
}

}  // namespace ads
