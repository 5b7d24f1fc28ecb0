// ADSManger: the knife game's ad pacing — readiness flags, rewarded-ad buttons, banner backdrop,
// and the show and hide operations the panels call.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ads {
class AdElement;
class SdkNetAd;
}  // namespace ads

namespace knife {

class ADSManger : public platform::ComponentOf<ADSManger> {
public:
    static platform::Ref<ADSManger> ins;

    // The rewarded-ad buttons of the knife game panels; enabled exactly while a video is ready.
    std::vector<platform::Ref<platform::Button>> ads = std::vector<platform::Ref<platform::Button>>(2);
    platform::Ref<platform::Image> bannerBg;
    // The interstitial placement read Loaded at the last frame's check.
    bool interstitialLoaded = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The rewarded placement read Loaded at the last frame's check.
    bool RewardLoaded() const { return rewardLoaded; }
    bool isInterstitialLoaded() const { return interstitialLoaded; }

    // true shows the placement (only when it is loaded), false hides it (only when it is shown).
    void playReward(bool show);
    void playReward();
    // Shows the video on behalf of owner: its reward goes to owner's handlers only.
    void playReward(platform::Object& owner);
    void playInterstitial(bool show);
    void playBanner(bool show);

    // The stored level is past 2; logs the level.
    bool isTimeToInterstitial();
    void playNextLevelInterstitial();
    // From level 4 on, every second call shows a loaded interstitial.
    void playeRefreshInterstitial();
    void gameFalsedPlayInterstitial();

    void AdsBtnShow();
    void adsBtnHide();

private:
    // The placement of that name, or null (logged once) while no ad registry exists: a knife game
    // started without the launch scene has no ads to show.
    ads::AdElement* Placement(const std::string& name);
    // The three placements the frame watches, fetched once per ad registry: a registry keeps its
    // placements for its whole life. False (nothing fetched) while there is no registry.
    bool WatchPlacements();

    struct Watched {
        platform::Ref<ads::SdkNetAd> registry;
        ads::AdElement* reward = nullptr;
        ads::AdElement* interstitial = nullptr;
        ads::AdElement* banner = nullptr;
    };
    Watched watched;
    void SetAdButtons(bool on, float alpha);
    // True while every button in `ads` still shows what the last SetAdButtons gave it.
    bool AdButtonsShow(bool on, const platform::Color& color) const;

    // What SetAdButtons last wrote, so the every-frame check touches the buttons only on a change.
    struct ShownButton {
        platform::Ref<platform::Button> button;
        std::vector<platform::Ref<platform::Image>> images;  // its own, then its children's
        int childCount = 0;
    };
    std::vector<ShownButton> shownButtons;
    bool buttonsShown = false;

    // The manager's interstitial counter setting, kept with its state; nothing reads it.
    [[maybe_unused]] int interstitialTime = 1;
    int currentTime = 0;
    bool rewardLoaded = false;
    bool warnedNoRegistry = false;
};

}  // namespace knife
