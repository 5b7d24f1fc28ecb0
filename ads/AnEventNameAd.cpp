/*
 * Defines the ad event names on one pattern: ad, the placement kind, then what happened. All four
 * kinds have req and impression; only the rewarded kind adds reward, and only the native splash
 * adds click.
 */
#include "ads/AnEventNameAd.h"

namespace ads {

const std::string AnEventNameAd::AdBannerReq = "ad_banner_req";
const std::string AnEventNameAd::AdBannerImpression = "ad_banner_impression";
const std::string AnEventNameAd::AdInterstitialReq = "ad_interstitial_req";
const std::string AnEventNameAd::AdInterstitialImpression = "ad_interstitial_impression";
const std::string AnEventNameAd::ADRewardReq = "ad_reward_req";
const std::string AnEventNameAd::ADRewardImpression = "ad_reward_impression";
// By the pattern, the first reward is the kind and the second the event.
const std::string AnEventNameAd::ADRewardReward = "ad_reward_reward";
const std::string AnEventNameAd::ADNativeSplashReq = "ad_native_splash_req";
const std::string AnEventNameAd::ADNativeSplashImpression = "ad_native_splash_impression";
const std::string AnEventNameAd::ADNativeSplashClick = "ad_native_splash_click";

}  // namespace ads
