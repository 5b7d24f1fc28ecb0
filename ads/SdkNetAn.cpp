/*
 * Forwards events to the app-events SDK and activates the application at creation and on each
 * resume, initialising the SDK first if needed.
 */
#include "ads/SdkNetAn.h"

namespace ads {

void SdkNetAn::LogEvent(const std::string& logEvent, std::optional<float> valueToSum) {
    platform::AppEventsSdk::Current().LogAppEvent(logEvent, valueToSum, std::nullopt);
}

void SdkNetAn::LogEvent(const std::string& logEvent, std::optional<float> valueToSum, const Parameters& parameters) {
    platform::AppEventsSdk::Current().LogAppEvent(logEvent, valueToSum, parameters);
}

void SdkNetAn::Activate() {
    auto& sdk = platform::AppEventsSdk::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // Activation waits in the callback, so it follows initialisation; later resumes take the
    // branch above.
    sdk.Init([] { platform::AppEventsSdk::Current().ActivateApp(); });
}

void SdkNetAn::Awake() { Activate(); }

void SdkNetAn::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

}  // namespace ads
