/*
 * Builds the named configurations for the simulated ad SDK. A preset starts from the header's
 * defaults, records its name and overrides only what sets it apart. The same numbers go to the two
 * listed placements and to the defaults of their kinds, so an interstitial or rewarded name
 * outside the dashboard behaves like a listed one.
 */
#include "platform/services/AdMediationSettings.h"

namespace platform {

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "?";
}

namespace {

// The application's mediation dashboard: the end-of-level interstitial and the rewarded video.
void AddDashboard(AdMediationSettings& s, AdPlacementSettings interstitial, AdPlacementSettings rewarded) {
    s.placements[{AdKind::Interstitial, "Interstitial_end"}] = interstitial;
    s.placements[{AdKind::Rewarded, "Rewarded"}] = rewarded;
    s.interstitialDefaults = interstitial;
    s.rewardedDefaults = rewarded;
}

}  // namespace

std::optional<AdMediationSettings> AdMediationSettings::Preset(std::string_view name) {
    AdMediationSettings s;
    s.preset = std::string(name);
    if (name == "always") {
        // Ready well within the first second after initialisation, every time.
        AddDashboard(s, {1.0f, 0.5f, 0.5f}, {1.0f, 0.5f, 0.5f});
        return s;
    }
    if (name == "never") {
        // Equal latency bounds make every load take exactly one second before it comes back
        // unfilled.
        AddDashboard(s, {0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f});
        return s;
    }
    if (name == "flaky") {
        s.initDelay = 2.0f;
        AddDashboard(s, {0.5f, 1.0f, 5.0f}, {0.5f, 1.0f, 5.0f});
        s.earlyCloseChance = 0.3f;
        return s;
    }
    // Unknown names are refused, not replaced by a fallback.
    return std::nullopt;
}

}  // namespace platform
