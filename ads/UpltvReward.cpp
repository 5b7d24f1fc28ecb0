#include "ads/UpltvReward.h"

#include "platform/services/AdMediationSdk.h"

namespace ads {

// Only a placement waiting for its ad asks the SDK; the answer is kept.
AdState UpltvReward::GetAdState() {
    AdState state = AdElement::GetAdState();
    if (state == AdState::Loading && platform::AdMediationSdk::Current().IsRewardedReady()) {
        SetAdState(AdState::Loaded);
        state = AdState::Loaded;
    }
    return state;
}

void UpltvReward::PerformShow() { SetShowTicket(platform::AdMediationSdk::Current().ShowRewarded(id)); }

}  // namespace ads
