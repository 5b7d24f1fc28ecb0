// FrameShop: the coin shop popup; its one offer is ShopAdCoin coins for watching a rewarded video.
#pragma once

#include "investigation/play/RewardedOffer.h"
#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ads {
class AdElement;
}

namespace investigation {

class ButtonShop;

class FrameShop : public FrameOf<FrameShop> {
public:
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonWatch;
    // Spins over the watch button while no video is ready.
    platform::Ref<platform::Image> imageLoading;
    // The shop's own coin counter, where the paid coins fly.
    platform::Ref<ButtonShop> btnShop;

    // Takes the rewarded placement, logs the opening and listens for its reward while open.
    void OnEnable() override;
    void Update() override;
    // Stops listening and takes down a video still showing.
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the video when one is loaded; otherwise nothing.
    void ButtonWatch_OnClick();
    void ButtonClose_OnClick();
    // Pays ShopAdCoin; reached only for a show this screen started.
    void GameAd_EventRewardedVideoReceivedReward(ads::AdElement& ad);

    const RewardedOffer& offer() const { return adOffer; }

private:
    RewardedOffer adOffer{"FrameShop"};
    bool isStart = false;
};

}  // namespace investigation
