// UpltvSdk: the adapter onto the ad-mediation SDK: registers its callbacks and creates its placements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdSdk.h"

namespace ads {

class UpltvSdk : public AdSdk {
public:
    UpltvSdk();
    ~UpltvSdk() override;

    // Every placement created, in creation order.
    std::vector<AdElement*> ads;

    std::string ClassName() const override { return "UpltvSdk"; }

protected:
    void PerformInit() override;
    std::unique_ptr<AdElement> PerformCreateAd(AdType adType, const std::string& adId) override;

private:
    AdElement* GetAd(const std::string& adId);
    void UPSDKInitFinishedCallback(bool args1, const std::string& args2);
    void UPAdDidCloseCallback(const std::string& placeId, const std::string& msg);
    void UPRewardDidGivenCallback(const std::string& placeId, const std::string& msg);

    // The SDK outlives the adapter; its callbacks check this before touching the adapter.
    std::shared_ptr<int> life;
};

}  // namespace ads
