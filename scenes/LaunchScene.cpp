#include "scenes/LaunchScene.h"

#include "ads/ComTest.h"
#include "ads/FacebookTest.h"
#include "ads/InterstitialSplash.h"
#include "ads/NativeSplash.h"
#include "ads/PolyAdTest.h"
#include "ads/SdkNet.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetAdTest.h"
#include "ads/SdkNetAn.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace scenes {

using platform::GameObject;

namespace {

// Four corners counter-clockwise from the bottom left open the ad test panels.
constexpr const char* kTestKey = "0123";

void BuildDebugPanels(platform::Transform& parent) {
    GameObject& panels = GameObject::Create("DebugPanels", parent);
    panels.AddComponent<ads::FacebookTest>();

    // The ad panels load placements and take the SDK's init callback when they start, so they stay
    // hidden until a tester enters the corner sequence.
    GameObject& adPanels = GameObject::Create("AdTestPanels", panels.transform());
    adPanels.SetActive(false);
    GameObject::Create("SdkNetAdTest", adPanels.transform()).AddComponent<ads::SdkNetAdTest>();
    GameObject::Create("PolyAdTest", adPanels.transform()).AddComponent<ads::PolyAdTest>();

    auto& trigger = GameObject::Create("ComTest", panels.transform()).AddComponent<ads::ComTest>();
    trigger.testKey = kTestKey;
    trigger.testTarget = &adPanels;
}

}  // namespace

void BuildLaunchScene(platform::Scene& /*scene*/, const SceneOptions& options) {
    GameObject& root = GameObject::Create("SdkNet");
    auto& net = root.AddComponent<ads::SdkNet>();

    // Registry and analytics wait, inactive, until the root has made itself persistent.
    GameObject& adObject = GameObject::Create("SdkNetAd", root.transform());
    adObject.SetActive(false);
    auto& registry = adObject.AddComponent<ads::SdkNetAd>();
    GameObject& anObject = GameObject::Create("SdkNetAn", root.transform());
    anObject.SetActive(false);
    auto& analytics = anObject.AddComponent<ads::SdkNetAn>();

    GameObject& breakView = GameObject::Create("BreakView", root.transform());
    breakView.SetActive(false);
    registry.breakView = &breakView;

    net.ad = &registry;
    net.an = &analytics;

    if (options.debugPanels) BuildDebugPanels(root.transform());

    if (options.splash == "none") return;
    GameObject& splash = GameObject::Create("Splash");
    if (options.splash == "native") {
        auto& native = splash.AddComponent<ads::NativeSplash>();
        GameObject& whiteBlock = GameObject::Create("WhiteBlock", splash.transform());
        whiteBlock.SetActive(false);
        native.whiteBlock = &whiteBlock;
    } else {
        if (options.splash != "interstitial") {
            platform::Debug::LogWarning("launch scene: unknown splash '" + options.splash +
                                        "'; using the interstitial splash");
        }
        splash.AddComponent<ads::InterstitialSplash>();
    }
}

}  // namespace scenes
