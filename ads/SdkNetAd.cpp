/*
 * Hands out ad placements by name and starts the ad SDK behind them. Awake publishes the registry
 * in ins, makes the adapter and starts it; the static calls go through ins, so they need Awake to
 * have run. A placement is created through the adapter on the first request for its name and its
 * pointer kept in adDic. Work that must wait for the SDK is queued and run from the adapter's
 * finish event.
 */
#include "ads/SdkNetAd.h"

#include "ads/AdInterstitial.h"
#include "ads/SdkNetConst.h"
#include "ads/UpltvSdk.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace ads {

platform::Ref<SdkNetAd> SdkNetAd::ins;

SdkNetAd::SdkNetAd(const SdkNetAd& other)
    : platform::ComponentOf<SdkNetAd>(other), breakView(other.breakView), openSplashClosed(other.openSplashClosed) {}

SdkNetAd::~SdkNetAd() = default;

void SdkNetAd::Awake() {
    ins = this;
    adDic.clear();
    adSdk = std::make_unique<UpltvSdk>();
    // Added before Init, so a finish reported during Init itself still reaches the queue.
    adSdk->EventSdkInitFinished.Add(this, &SdkNetAd::OnSdkInitFinished);
    adSdk->Init();
}

AdElement& SdkNetAd::GetAd(const std::string& id) {
    if (SdkNetAd* registry = ins.get(); registry && registry->adSdk) return registry->_GetAd(id);
    platform::Debug::LogError("SdkNetAd.GetAd(\"" + id + "\") before the ad registry exists; the placement is inert");
    // Never shown and never reloaded: without a registry nothing can reach a network.
    static AdElement inert;
    return inert;
}

void SdkNetAd::LoadAll() {
    if (SdkNetAd* registry = ins.get(); registry && registry->adSdk) {
        registry->_LoadAll();
        return;
    }
    platform::Debug::LogError("SdkNetAd.LoadAll before the ad registry exists; nothing is loaded");
}

AdElement& SdkNetAd::_GetAd(const std::string& id) {
    auto it = adDic.find(id);
    // Later requests for the same name get the same object, so its load state is shared by every
    // caller.
    if (it == adDic.end()) {
        AdType kind = SdkNetConst::GetAdType(id);
        it = adDic.emplace(id, &adSdk->CreateAd(kind, id)).first;
    }
    return *it->second;
}

void SdkNetAd::_LoadAll() {
    for (const std::string& name : SdkNetConst::GetAdIds()) GetAd(name).Load();
}

void SdkNetAd::InitFinishedCallback(std::function<void()> OnInitFinished) {
    if (!OnInitFinished) return;
    if (adSdk && adSdk->InitFinished()) {
        OnInitFinished();
    } else {
        initFinishedCallbackList.push_back(std::move(OnInitFinished));
    }
}

void SdkNetAd::OnSdkInitFinished() {
    // A callback may queue another; the count is read again on every step.
    for (size_t i = 0; i < initFinishedCallbackList.size(); ++i) {
        // Copied out first: a callback that queues another can make the vector reallocate, which
        // would destroy the function while it runs.
        std::function<void()> callback = initFinishedCallbackList[i];
        platform::Engine::Guard("SdkNetAd init-finished callback", callback);
    }
    initFinishedCallbackList.clear();
}

void SdkNetAd::ShowBreak(AdElement* ad) {
    if (!ad) return;
    // Other kinds, such as a banner, leave the view as it is.
    if (dynamic_cast<AdInterstitial*>(ad) && breakView) breakView->SetActive(true);
}

void SdkNetAd::HideBreak(AdElement* /*ad*/) {
    if (breakView) breakView->SetActive(false);
}

// Pausing and resuming both hide the view, as the flag is not looked at.
void SdkNetAd::OnApplicationPause(bool /*paused*/) { HideBreak(nullptr); }

}  // namespace ads
