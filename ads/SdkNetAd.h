// SdkNetAd: the ad registry: one placement per name for the whole run, load-all, queued work until
// the SDK is ready, and the break view over interstitials.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdElement.h"
#include "ads/AdSdk.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ads {

class SdkNetAd : public platform::ComponentOf<SdkNetAd> {
public:
    static platform::Ref<SdkNetAd> ins;

    SdkNetAd() = default;
    // A copy carries the scene's values; it makes its own adapter and placements when created.
    SdkNetAd(const SdkNetAd& other);
    ~SdkNetAd() override;

    platform::Ref<platform::GameObject> breakView;
    // Set by the interstitial splash when it closes.
    bool openSplashClosed = false;

    // Any name is served: one in no list of SdkNetConst gives a placement of kind None that never
    // shows. Before the registry exists this logs an error and returns an inert placement.
    static AdElement& GetAd(const std::string& id);
    // Loads the banner, interstitial and rewarded placements; never the splash.
    static void LoadAll();

    // Runs OnInitFinished now when the SDK has finished initialising, else once it has.
    void InitFinishedCallback(std::function<void()> OnInitFinished);
    // Covers the screen for interstitial kinds only.
    void ShowBreak(AdElement* ad);
    void HideBreak(AdElement* ad);

    AdSdk* adapter() const { return adSdk.get(); }

    void Awake() override;
    // The break view never outlives a trip out of the application.
    void OnApplicationPause(bool paused) override;

private:
    AdElement& _GetAd(const std::string& id);
    void _LoadAll();
    void OnSdkInitFinished();

    std::unique_ptr<AdSdk> adSdk;
    std::map<std::string, AdElement*> adDic;
    std::vector<std::function<void()>> initFinishedCallbackList;
};

}  // namespace ads
