// SdkNetAn: initialises and activates the app-events SDK (at creation and on every resume) and
// forwards analytics events to it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AppEventsSdk.h"

namespace ads {

class SdkNetAn : public platform::ComponentOf<SdkNetAn> {
public:
    using Parameters = platform::AppEventParameters;

    // Passes the values on unchanged; the first form sends no parameters at all.
    static void LogEvent(const std::string& logEvent, std::optional<float> valueToSum);
    static void LogEvent(const std::string& logEvent, std::optional<float> valueToSum, const Parameters& parameters);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Activates the application, initialising the SDK first when it is not yet.
    static void Activate();
};

}  // namespace ads
