#include "ads/UpltvBanner.h"

#include "platform/services/AdMediationSdk.h"

namespace ads {

// The SDK fetches banners by itself, so a banner that is loading counts as ready without asking.
AdState UpltvBanner::GetAdState() {
    AdState state = AdElement::GetAdState();
    if (state == AdState::Loading) {
        SetAdState(AdState::Loaded);
        state = AdState::Loaded;
    }
    return state;
}

void UpltvBanner::PerformShow() { platform::AdMediationSdk::Current().ShowBannerAtBottom(id); }

void UpltvBanner::PerformHide() { platform::AdMediationSdk::Current().HideBottomBanner(); }

}  // namespace ads
