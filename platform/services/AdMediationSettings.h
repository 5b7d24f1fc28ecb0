// Settings of the simulated ad-mediation SDK: initialisation, per-placement fill and latency, show times.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class AdKind { Interstitial, Rewarded, Banner };

std::string_view AdKindName(AdKind kind);

// How one placement's ads arrive: each load takes a latency drawn from [min, max] seconds and fills
// with the given chance.
struct AdPlacementSettings {
    float fillRate = 1.0f;
    float loadLatencyMin = 1.0f;
    float loadLatencyMax = 1.0f;
};

struct AdMediationSettings {
    std::string preset = "always";
    uint64_t seed = 1;

    // Initialisation: the callback comes initDelay seconds after Initialise, with initSuccess as its
    // flag; with initCompletes false it never comes. A failed initialisation serves no ads.
    bool initCompletes = true;
    float initDelay = 0.5f;
    bool initSuccess = true;

    // Placements the mediation dashboard knows; they start loading as soon as initialisation ends.
    // Names asked about that are not listed get a slot with the defaults of their kind on first use.
    std::map<std::pair<AdKind, std::string>, AdPlacementSettings> placements;
    AdPlacementSettings interstitialDefaults;
    AdPlacementSettings rewardedDefaults;
    // After an unfilled load the SDK tries again by itself.
    float retryDelay = 3.0f;

    float interstitialSeconds = 5.0f;
    // The reward is given when the video has been watched to its end, then the video closes.
    float rewardedSeconds = 15.0f;
    // Chance that the simulated viewer closes a video or interstitial after earlyCloseAfter seconds.
    float earlyCloseChance = 0.0f;
    float earlyCloseAfter = 3.0f;
    // Headless, ads end by themselves; the desktop overlay may instead wait for its close button.
    bool closeByItself = true;

    // Answers to the two privacy queries, after answerDelay seconds.
    bool userInEu = false;
    // 0 undetermined, 1 accepted, 2 defined, 3 failed.
    int privacyStatus = 1;
    float answerDelay = 0.1f;

    // The trace in the data folder rolls over to ads_trace.jsonl.1 at this size; 0 never rolls over.
    uint64_t traceRolloverBytes = uint64_t{4} << 20;

    // "always", "never" (initialises, never fills) or "flaky" (slow, half the loads fill, early
    // closes); nullopt for an unknown name.
    static std::optional<AdMediationSettings> Preset(std::string_view name);
};

}  // namespace platform
