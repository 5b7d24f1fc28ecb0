/*
 * Offers coins for a rewarded video. Each OnEnable takes the ad offer with a reward callback and
 * OnDisable releases it, so the offer is held only while the popup is shown. Update follows the
 * loading state, the watch button starts the show, and the reward callback pays through the shop's
 * counter or straight into the player model.
 */
#include "investigation/play/FrameShop.h"

#include "ads/AdElement.h"
#include "ads/AnEventName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

void FrameShop::OnEnable() {
    if (!isStart) {
        isStart = true;
        if (buttonClose) buttonClose->onClick.Add(this, &FrameShop::ButtonClose_OnClick);
        if (buttonWatch) {
            buttonWatch->onClick.Add(this, &FrameShop::ButtonWatch_OnClick);
        } else {
            platform::Debug::LogError("FrameShop: no buttonWatch; the video offer cannot be taken");
        }
    }
    // The callback holds a Ref and tests it, rather than capturing a bare this that could dangle
    // once the popup is destroyed.
    const platform::Ref<FrameShop> self(this);
    adOffer.Take([self](ads::AdElement& ad) {
        if (self) self->GameAd_EventRewardedVideoReceivedReward(ad);
    });
    ads::SdkNetAn::LogEvent(ads::AnEventName::ShopOpen, 1.0f);
    // Sets the loading image right away instead of leaving its previous state until the next
    // frame.
    Update();
}

void FrameShop::Update() {
    if (imageLoading) imageLoading->enabled(!adOffer.IsLoaded());
}

void FrameShop::OnDisable() { adOffer.Release(true); }

void FrameShop::OnDestroy() {
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameShop::ButtonClose_OnClick);
    if (buttonWatch) buttonWatch->onClick.Remove(this, &FrameShop::ButtonWatch_OnClick);
}

void FrameShop::ButtonWatch_OnClick() {
    // An early tap is neither logged nor shown.
    if (!adOffer.IsLoaded()) return;
    ads::SdkNetAn::LogEvent(ads::AnEventName::ShopClickAd, 1.0f);
    adOffer.Show();
}

void FrameShop::ButtonClose_OnClick() { Close(); }

void FrameShop::GameAd_EventRewardedVideoReceivedReward(ads::AdElement& /*ad*/) {
    if (btnShop) {
        btnShop->AddCoin(PlayerModel::ShopAdCoin);
        // Leaving here keeps the fallback below from paying the same coins again.
        return;
    }
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    if (!player) {
        platform::Debug::LogError("FrameShop: no player model; the video's coins are not paid");
        return;
    }
    platform::Debug::LogWarning("FrameShop: no btnShop; the video's coins are paid without their flight");
    player->coin += PlayerModel::ShopAdCoin;
    player->Save();
}

}  // namespace investigation
