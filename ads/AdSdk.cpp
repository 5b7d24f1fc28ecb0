/*
 * Logs and forwards initialisation to the adapter's hooks, and owns the placements they create.
 * The finished flag is set before the event, so handlers already read InitFinished as true.
 */
#include "ads/AdSdk.h"

#include "platform/core/Debug.h"

namespace ads {

AdSdk::~AdSdk() = default;

void AdSdk::Init() {
    platform::Debug::Log("Init AdSdk " + ClassName());
    PerformInit();
}

AdElement& AdSdk::CreateAd(AdType adType, const std::string& adId) {
    owned.push_back(PerformCreateAd(adType, adId));
    // A hook may return null; a plain element replaces it, so the reference is valid.
    if (!owned.back()) owned.back() = std::make_unique<AdElement>();
    return *owned.back();
}

void AdSdk::EmitInitFinished() {
    platform::Debug::Log("InitFinished AdSdk " + ClassName());
    initFinished = true;
    EventSdkInitFinished.Invoke();
}

std::unique_ptr<AdElement> AdSdk::PerformCreateAd(AdType /*adType*/, const std::string& /*adId*/) {
    return std::make_unique<AdElement>();
}

}  // namespace ads
