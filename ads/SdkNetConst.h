// SdkNetConst: the placement names of every ad kind and the deployment's service identifiers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdElement.h"

namespace ads {

class SdkNetConst {
public:
    static const std::string NativeSplashColor;

    // Deployment settings: placeholders of the documented forms until LoadDeploymentSettings reads
    // "sdk_settings.json" in the data folder and then the environment (FT_APP_NAME, FT_APP_BUNDLE_ID,
    // FT_ADMOB_APP_ID, FT_FACEBOOK_APP_ID, FT_UMENG_APP_KEY; the environment wins). Values are never
    // logged; one of the wrong form is refused with a line naming only the field.
    static std::string AppName;
    static std::string AppBundleId;
    static std::string AdMobAppId;
    static std::string FacebookAppId;
    static std::string UmengAppKey;

    static const std::vector<std::string> BannerAdUnits;
    static const std::vector<std::string> InterstitialAdUnits;
    static const std::vector<std::string> RewardedVideoAdUnits;
    static const std::vector<std::string> NativeSplashAdUnits;

    // The first list holding the name decides, in the order banner, interstitial, rewarded, splash.
    static AdType GetAdType(const std::string& adUnit);
    // Banner, interstitial and rewarded names, in that order; never the splash.
    static std::vector<std::string> GetAdIds();

    static void LoadDeploymentSettings(const std::filesystem::path& dataFolder);
    // Back to the placeholders (tests).
    static void ResetDeploymentSettings();

private:
    static bool IsHasItem(const std::vector<std::string>& array, const std::string& item);
};

}  // namespace ads
