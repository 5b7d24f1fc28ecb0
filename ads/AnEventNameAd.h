// AnEventNameAd: names of ad analytics events, kept for reports; nothing logs them yet.
#pragma once

#include <string>

namespace ads {

class AnEventNameAd {
public:
    static const std::string AdBannerReq;
    static const std::string AdBannerImpression;
    static const std::string AdInterstitialReq;
    static const std::string AdInterstitialImpression;
    static const std::string ADRewardReq;
    static const std::string ADRewardImpression;
    static const std::string ADRewardReward;
    static const std::string ADNativeSplashReq;
    static const std::string ADNativeSplashImpression;
    static const std::string ADNativeSplashClick;
};

}  // namespace ads
