// Shared set-up of the ad layer tests: the launch scene's ad root without a splash, and a stand-in game
// scene under build index 1.
#pragma once

#include <string>

#include "ads/SdkNetAd.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdMediationSdk.h"
#include "tests/support/Harness.h"

namespace adtest {

inline harness::HarnessOptions WithSplash(const std::string& splash, bool debugPanels = false) {
    harness::HarnessOptions o;
    o.sceneOptions.splash = splash;
    o.sceneOptions.debugPanels = debugPanels;
    return o;
}

// The game scene as the splash sees it: one marker object.
inline void RegisterStandInGameScene() {
    platform::SceneManager::Register(1, "StandIn", [](platform::Scene&) { platform::GameObject::Create("GameMarker"); });
}

inline bool GameSceneLoaded() { return platform::GameObject::Find("GameMarker") != nullptr; }

// The ad root of the launch scene with the SDK configured by preset and initialised.
class AdLayer {
public:
    explicit AdLayer(const std::string& preset = "always", bool waitForInit = true) : h(WithSplash("none")) {
        h.ads().Configure(*platform::AdMediationSettings::Preset(preset));
        h.LoadScene(0);
        if (waitForInit) h.RunUntil([] { return ads::SdkNetAd::ins->adapter()->InitFinished(); }, 5);
    }
    ads::SdkNetAd& registry() { return *ads::SdkNetAd::ins; }
    platform::GameObject& breakView() { return *registry().breakView; }

    harness::Harness h;
};

}  // namespace adtest
