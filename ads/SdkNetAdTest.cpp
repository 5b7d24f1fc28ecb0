#include "ads/SdkNetAdTest.h"

#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"

namespace ads {

void SdkNetAdTest::Start() {
    SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]).Load();
    SdkNetAd::LoadAll();
}

void SdkNetAdTest::ButtonShowBanner_OnClick() { SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonHideBanner_OnClick() { SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]).Hide(); }
void SdkNetAdTest::ButtonInterstitial_OnClick() { SdkNetAd::GetAd(SdkNetConst::InterstitialAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonRewarded_OnClick() { SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonNativeSplash_OnClick() { SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]).Show(); }

}  // namespace ads
