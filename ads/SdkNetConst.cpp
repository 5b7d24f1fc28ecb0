/*
 * Holds the placement names and the deployment's identifiers, and checks the latter before use.
 * LoadDeploymentSettings resets every identifier to its built-in value, then applies the JSON
 * file, then the environment. Each value passes through Take, which tests its form and writes the
 * static field, so a refused value leaves the one from the step before. The placement lists are
 * constant; GetAdType and GetAdIds derive kinds and load order from them.
 */
#include "ads/SdkNetConst.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace ads {

namespace {

constexpr const char* kAppName = "Casual Games";
constexpr const char* kAppBundleId = "org.example.casualgames";
constexpr const char* kAdMobAppId = "ca-app-pub-0000000000000000~0000000000";
constexpr const char* kFacebookAppId = "0000000000000000";
constexpr const char* kUmengAppKey = "000000000000000000000000";

// Tests count characters from position from. The length is checked first, so a short string gives
// false instead of a read past its end.
bool AllOf(const std::string& s, size_t from, size_t count, const std::function<bool(char)>& ok) {
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i) {
        if (!ok(s[i])) return false;
    }
    return true;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool LowerHex(char c) { return Digit(c) || (c >= 'a' && c <= 'f'); }

bool ValidAppName(const std::string& s) { return !s.empty() && s.size() <= 100; }

bool ValidBundleId(const std::string& s) {
    // Reverse-domain: at least two dot-separated labels of letters, digits and underscores, each
    // starting with a letter.
    int labels = 0;
    size_t start = 0;
    for (;;) {
        // For "org.example.casualgames" the dots are at 3 and 11, so the labels start at 0, 4 and
        // 12. A trailing or doubled dot gives an empty label, which is refused.
        size_t dot = s.find('.', start);
        std::string label = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The cast is needed because isalpha and isalnum are undefined for negative char values,
        // which bytes outside ASCII can be.
        if (label.empty() || !std::isalpha(static_cast<unsigned char>(label[0]))) return false;
        for (char c : label) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        }
        ++labels;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool ValidAdMobAppId(const std::string& s) {
    const std::string prefix = "ca-app-pub-";
    // The prefix fills 0 to 10, sixteen digits fill 11 to 26, the tilde sits at 27 and ten digits
    // fill 28 to 37, 38 characters in all. The size test comes first, which keeps s[27] in range.
    return s.size() == 38 && s.compare(0, prefix.size(), prefix) == 0 && AllOf(s, 11, 16, Digit) && s[27] == '~' &&
           AllOf(s, 28, 10, Digit);
}

bool ValidFacebookAppId(const std::string& s) { return s.size() == 16 && AllOf(s, 0, 16, Digit); }
bool ValidUmengAppKey(const std::string& s) { return s.size() == 24 && AllOf(s, 0, 24, LowerHex); }

// Ties a JSON key and an environment variable to the static field they fill and the test a value
// must pass, so both sources follow the same rules.
struct Setting {
    const char* key;
    const char* env;
    std::string* field;
    bool (*valid)(const std::string&);
};

void Take(const Setting& s, const std::string& value, const char* source) {
    if (s.valid(value)) {
        *s.field = value;
    } else {
        // Names the key and the source but leaves the value out of the log.
        platform::Debug::LogWarning(std::string("SdkNetConst: ") + s.key + " from " + source +
                                    " is not of the expected form; it is not used");
    }
}

}  // namespace

const std::string SdkNetConst::NativeSplashColor = "#F89520";
std::string SdkNetConst::AppName = kAppName;
std::string SdkNetConst::AppBundleId = kAppBundleId;
std::string SdkNetConst::AdMobAppId = kAdMobAppId;
std::string SdkNetConst::FacebookAppId = kFacebookAppId;
std::string SdkNetConst::UmengAppKey = kUmengAppKey;

const std::vector<std::string> SdkNetConst::BannerAdUnits = {"Banner"};
const std::vector<std::string> SdkNetConst::InterstitialAdUnits = {"Interstitial_end"};
const std::vector<std::string> SdkNetConst::RewardedVideoAdUnits = {"Rewarded"};
const std::vector<std::string> SdkNetConst::NativeSplashAdUnits = {"Interstitial_splash"};

bool SdkNetConst::IsHasItem(const std::vector<std::string>& array, const std::string& item) {
    for (size_t i = 0; i < array.size(); ++i) {
        if (array[i] == item) return true;
    }
    return false;
}

// A name in none of the lists gives None, which still lets the registry create a placement for it.
AdType SdkNetConst::GetAdType(const std::string& adUnit) {
    if (IsHasItem(BannerAdUnits, adUnit)) return AdType::Banner;
    if (IsHasItem(InterstitialAdUnits, adUnit)) return AdType::Interstitial;
    if (IsHasItem(RewardedVideoAdUnits, adUnit)) return AdType::Rewarded;
    if (IsHasItem(NativeSplashAdUnits, adUnit)) return AdType::NativeSplash;
    return AdType::None;
}

std::vector<std::string> SdkNetConst::GetAdIds() {
    std::vector<std::string> ids;
    ids.insert(ids.end(), BannerAdUnits.begin(), BannerAdUnits.end());
    ids.insert(ids.end(), InterstitialAdUnits.begin(), InterstitialAdUnits.end());
    ids.insert(ids.end(), RewardedVideoAdUnits.begin(), RewardedVideoAdUnits.end());
    return ids;
}

void SdkNetConst::ResetDeploymentSettings() {
    AppName = kAppName;
    AppBundleId = kAppBundleId;
    AdMobAppId = kAdMobAppId;
    FacebookAppId = kFacebookAppId;
    UmengAppKey = kUmengAppKey;
}

void SdkNetConst::LoadDeploymentSettings(const std::filesystem::path& dataFolder) {
    // Starting from the built-in values keeps a second load from inheriting what an earlier folder
    // supplied.
    ResetDeploymentSettings();
    const Setting settings[] = {
        {"AppName", "FT_APP_NAME", &AppName, ValidAppName},
        {"AppBundleId", "FT_APP_BUNDLE_ID", &AppBundleId, ValidBundleId},
        {"AdMobAppId", "FT_ADMOB_APP_ID", &AdMobAppId, ValidAdMobAppId},
        {"FacebookAppId", "FT_FACEBOOK_APP_ID", &FacebookAppId, ValidFacebookAppId},
        {"UmengAppKey", "FT_UMENG_APP_KEY", &UmengAppKey, ValidUmengAppKey},
    };

    std::filesystem::path file = dataFolder / "sdk_settings.json";
    std::error_code ec;
    // An empty folder is skipped, since the path would otherwise be looked up in the working
    // directory. The error_code form reports a failed lookup as false instead of throwing.
    if (!dataFolder.empty() && std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        // With exceptions turned off, malformed text gives a discarded value, which the next test
        // catches.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            platform::Debug::LogWarning("SdkNetConst: sdk_settings.json is not a JSON object; the placeholders stay");
        } else {
            for (const Setting& s : settings) {
                auto it = doc.find(s.key);
                // A missing key is no error; the field keeps its built-in value unless the
                // environment sets it.
                if (it == doc.end()) continue;
                if (it->is_string()) {
                    Take(s, it->get<std::string>(), "sdk_settings.json");
                } else {
                    platform::Debug::LogWarning(std::string("SdkNetConst: ") + s.key +
                                                " in sdk_settings.json is not a string; it is not used");
                }
            }
        }
    }
    // Runs after the file so that a valid variable replaces the file's value; an invalid one
    // leaves that value in place.
    for (const Setting& s : settings) {
        // A variable set to an empty string counts as unset and draws no warning.
        if (const char* v = std::getenv(s.env); v && *v) Take(s, v, "the environment");
    }
}

}  // namespace ads
