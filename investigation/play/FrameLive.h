// FrameLive: the lives popup: refill every life for BuyLiveToMaxCoin coins or one life for a
// rewarded video, with the countdown to the next free life.
#pragma once

#include <string>

#include "investigation/play/RewardedOffer.h"
#include "investigation/services/FrameBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ads {
class AdElement;
}

namespace investigation {

class PlayerModel;

class FrameLive : public FrameOf<FrameLive> {
public:
    // Dialog sizes: the taller one for no lives and for full lives.
    static constexpr float DialogWidth = 900;
    static constexpr float DialogTallHeight = 1200;
    static constexpr float DialogShortHeight = 900;
    // Put before each countdown.
    static constexpr const char* NextInText = "NEXT IN ";

    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonBigClose;
    platform::Ref<platform::Text> textLive;
    platform::Ref<platform::RectTransform> dialogBox;
    // 1 to LiveMax - 1 lives.
    platform::Ref<platform::GameObject> goNotFull;
    platform::Ref<platform::GameObject> goFull;
    // No lives.
    platform::Ref<platform::GameObject> goAdd;
    // The two offers, shown while the lives are not full (optional: without it they always show).
    platform::Ref<platform::GameObject> goOffers;
    platform::Ref<platform::Button> buttonCoin;
    platform::Ref<platform::Button> buttonFree;
    platform::Ref<platform::Text> textNextIn1;
    platform::Ref<platform::Text> textNextIn2;
    platform::Ref<platform::Text> textCoinLive;
    platform::Ref<platform::Text> textCoinNum;
    // Spins over the free button while no video is ready.
    platform::Ref<platform::Image> imageAdLoading;

    // Logs the opening, lays out for the current lives and follows every saved change while open.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Refills every life when the coins suffice; a refused purchase changes nothing.
    void ButtonCoin_OnClick();
    // Shows the video when one is loaded; otherwise nothing.
    void ButtonFree_OnClick();
    void ButtonClose_OnClick();
    // One more life; reached only for a show this screen started.
    void GameAd_EventRewardedVideoReceivedReward(ads::AdElement& ad);
    // Shows the layout for the current lives: none, full (LiveMax or more) or some.
    void Layout();

    const RewardedOffer& offer() const { return adOffer; }

private:
    void OnPlayerChange(PlayerModel& player);
    void Connect(platform::Button* button, void (FrameLive::*handler)());
    void Disconnect(platform::Button* button, void (FrameLive::*handler)());

    platform::Ref<PlayerModel> playerModel;
    RewardedOffer adOffer{"FrameLive"};
    platform::EventToken changeToken;
    bool isStart = false;
};

}  // namespace investigation
