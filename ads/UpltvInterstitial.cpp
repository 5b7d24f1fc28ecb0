#include "ads/UpltvInterstitial.h"

#include "platform/services/AdMediationSdk.h"

namespace ads {

// Only a placement waiting for its ad asks the SDK; the answer is kept.
AdState UpltvInterstitial::GetAdState() {
    AdState state = AdElement::GetAdState();
    if (state == AdState::Loading && platform::AdMediationSdk::Current().IsInterstitialReady(id)) {
        SetAdState(AdState::Loaded);
        state = AdState::Loaded;
    }
    return state;
}

void UpltvInterstitial::PerformShow() { platform::AdMediationSdk::Current().ShowInterstitial(id); }

}  // namespace ads
