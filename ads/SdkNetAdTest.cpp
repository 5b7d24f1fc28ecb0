/*
 * Connects five buttons to the first placement of each kind and starts loading when the panel
 * starts. The handlers fetch the placement by name on each press, so they hold no pointer and act
 * on the object that Start loaded.
 */
#include "ads/SdkNetAdTest.h"

#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"

namespace ads {

void SdkNetAdTest::Start() {
    // A button left unset is skipped, so a panel may carry just some of them.
    if (buttonShowBanner) buttonShowBanner->onClick.Add(this, &SdkNetAdTest::ButtonShowBanner_OnClick);
    if (buttonHideBanner) buttonHideBanner->onClick.Add(this, &SdkNetAdTest::ButtonHideBanner_OnClick);
    if (buttonInterstitial) buttonInterstitial->onClick.Add(this, &SdkNetAdTest::ButtonInterstitial_OnClick);
    if (buttonRewarded) buttonRewarded->onClick.Add(this, &SdkNetAdTest::ButtonRewarded_OnClick);
    if (buttonNativeSplash) buttonNativeSplash->onClick.Add(this, &SdkNetAdTest::ButtonNativeSplash_OnClick);
    // Loaded separately because LoadAll leaves the splash out.
    SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]).Load();
    SdkNetAd::LoadAll();
}

void SdkNetAdTest::ButtonShowBanner_OnClick() { SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonHideBanner_OnClick() { SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]).Hide(); }
void SdkNetAdTest::ButtonInterstitial_OnClick() { SdkNetAd::GetAd(SdkNetConst::InterstitialAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonRewarded_OnClick() { SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits[0]).Show(); }
void SdkNetAdTest::ButtonNativeSplash_OnClick() { SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]).Show(); }

}  // namespace ads
