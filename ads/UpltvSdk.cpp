/*
 * Connects the mediation SDK's global callbacks to the placements made here. PerformInit registers
 * the callbacks and then starts the SDK; PerformCreateAd builds a placement by kind and records it
 * in ads. Close and reward reports arrive with a placement name, which GetAd looks up in ads
 * before the event is passed on; a report for an unknown name is logged and dropped.
 */
#include "ads/UpltvSdk.h"

#include "ads/UpltvBanner.h"
#include "ads/UpltvInterstitial.h"
#include "ads/UpltvReward.h"
#include "platform/core/Debug.h"
#include "platform/services/AdMediationSdk.h"

namespace ads {

UpltvSdk::UpltvSdk() : life(std::make_shared<int>(0)) {}

UpltvSdk::~UpltvSdk() = default;

void UpltvSdk::PerformInit() {
    auto& sdk = platform::AdMediationSdk::Current();
    // The callbacks hold a weak pointer, so they do not keep life alive themselves; it expires
    // with the adapter, and later reports are ignored before this is used.
    std::weak_ptr<int> alive = life;
    sdk.SetInitFinishedCallback([this, alive](bool ok, const std::string& msg) {
        if (!alive.expired()) UPSDKInitFinishedCallback(ok, msg);
    });
    auto closed = [this, alive](const std::string& placeId, const std::string& msg) {
        if (!alive.expired()) UPAdDidCloseCallback(placeId, msg);
    };
    sdk.SetRewardGivenCallback([this, alive](const std::string& placeId, const std::string& msg) {
        if (!alive.expired()) UPRewardDidGivenCallback(placeId, msg);
    });
    // One handler serves all three kinds, because the placement name alone finds the ad.
    sdk.SetBannerRemovedCallback(closed);
    sdk.SetInterstitialClosedCallback(closed);
    sdk.SetRewardedClosedCallback(closed);
    // Comes last so that a report made during start-up finds its callback registered.
    sdk.Initialise(0);
}

std::unique_ptr<AdElement> UpltvSdk::PerformCreateAd(AdType adType, const std::string& adId) {
    std::unique_ptr<AdElement> ad;
    switch (adType) {
        case AdType::Rewarded: ad = std::make_unique<UpltvReward>(); break;
        case AdType::Interstitial: ad = std::make_unique<UpltvInterstitial>(); break;
        case AdType::Banner: ad = std::make_unique<UpltvBanner>(); break;
        // Kinds without a class here, the native splash among them, get the plain base element.
        default: ad = std::make_unique<AdElement>(); break;
    }
    // Kind and name are set before Create, so they are in place when it runs.
    ad->SetAdType(adType);
    ad->id = adId;
    ad->Create();
    // Ownership goes to the caller; ads keeps a plain pointer, so the placement must live as long
    // as reports can look it up.
    ads.push_back(ad.get());
    return ad;
}

AdElement* UpltvSdk::GetAd(const std::string& adId) {
    for (AdElement* ad : ads) {
        if (ad->id == adId) return ad;
    }
    return nullptr;
}

void UpltvSdk::UPSDKInitFinishedCallback(bool /*args1*/, const std::string& /*args2*/) { EmitInitFinished(); }

void UpltvSdk::UPAdDidCloseCallback(const std::string& placeId, const std::string& /*msg*/) {
    if (AdElement* ad = GetAd(placeId)) {
        ad->EmitAdClosed();
    } else {
        platform::Debug::Log("UpltvSdk: dropped a close report for unknown placement '" + placeId + "'");
    }
}

void UpltvSdk::UPRewardDidGivenCallback(const std::string& placeId, const std::string& /*msg*/) {
    if (AdElement* ad = GetAd(placeId)) {
        // The SDK's show number tells a late reward of an earlier show from the reward of the one now up.
        ad->EmitUserEarnedReward(platform::AdMediationSdk::Current().deliveringShow());
    } else {
        platform::Debug::Log("UpltvSdk: dropped a reward report for unknown placement '" + placeId + "'");
    }
}

}  // namespace ads
