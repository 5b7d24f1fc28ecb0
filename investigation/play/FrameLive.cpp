/*
 * Shows the player's lives and passes two offers, coins or a video, on to the player model. The
 * click handlers never touch the labels: they ask the model for the change, and its EventChange
 * brings the display up to date through Layout. That subscription and the video offer are taken in
 * OnEnable and given back in OnDisable, while the buttons stay connected from the first showing
 * until OnDestroy. Update keeps the countdown and the loading mark current.
 */
#include "investigation/play/FrameLive.h"

#include "ads/AdElement.h"
#include "ads/AnEventName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

// Accepts a missing button, so a layout without one of them still works. Disconnect must be given
// the same button and handler pair to undo it.
void FrameLive::Connect(platform::Button* button, void (FrameLive::*handler)()) {
    if (button) button->onClick.Add(this, handler);
}

void FrameLive::Disconnect(platform::Button* button, void (FrameLive::*handler)()) {
    if (button) button->onClick.Remove(this, handler);
}

// Runs at every showing, so isStart guards the button connections: added again, a handler would
// run twice for one tap and ask for two purchases.
void FrameLive::OnEnable() {
    if (!isStart) {
        isStart = true;
        Connect(buttonClose.get(), &FrameLive::ButtonClose_OnClick);
        Connect(buttonBigClose.get(), &FrameLive::ButtonClose_OnClick);
        Connect(buttonCoin.get(), &FrameLive::ButtonCoin_OnClick);
        Connect(buttonFree.get(), &FrameLive::ButtonFree_OnClick);
    }
    ads::SdkNetAn::LogEvent(ads::AnEventName::LiveOpen, 1.0f);
    playerModel = MgrGame::ins ? MgrGame::ins->playerModel : nullptr;
    if (!playerModel) platform::Debug::LogError("FrameLive: no player model; the lives cannot be shown or bought");
    Layout();
    // The offer and the player model keep these callbacks, so they hold a reference that is tested
    // at each call instead of a plain this.
    const platform::Ref<FrameLive> self(this);
    adOffer.Take([self](ads::AdElement& ad) {
        if (self) self->GameAd_EventRewardedVideoReceivedReward(ad);
    });
    if (playerModel) changeToken = playerModel->EventChange.Add([self](PlayerModel& player) {
        if (self) self->OnPlayerChange(player);
    });
    // Called directly so that the countdown and loading mark are right at once, without waiting
    // for the next frame.
    Update();
}

void FrameLive::OnDisable() {
    adOffer.Release(false);
    // Uses the model stored at enabling, not the manager's present one, because the token was
    // issued by that model's event.
    if (playerModel) playerModel->EventChange.Remove(changeToken);
    changeToken = {};
}

void FrameLive::OnDestroy() {
    Disconnect(buttonClose.get(), &FrameLive::ButtonClose_OnClick);
    Disconnect(buttonBigClose.get(), &FrameLive::ButtonClose_OnClick);
    Disconnect(buttonCoin.get(), &FrameLive::ButtonCoin_OnClick);
    Disconnect(buttonFree.get(), &FrameLive::ButtonFree_OnClick);
}

void FrameLive::OnPlayerChange(PlayerModel& /*player*/) { Layout(); }

// The refill amount and its price are written even without a player model; the layouts then stay
// as they were.
void FrameLive::Layout() {
    if (textCoinLive) textCoinLive->text(std::string("+").append(std::to_string(InvestigationTuning::Current().liveMax)));
    if (textCoinNum) textCoinNum->text(std::to_string(InvestigationTuning::Current().livesRefillCoins));
    if (!playerModel) return;
    const int lives = playerModel->live;
    if (textLive) textLive->text(std::to_string(lives));
    for (platform::GameObject* layout : {goNotFull.get(), goFull.get(), goAdd.get()}) {
        if (layout) layout->SetActive(false);
    }
    // With a liveMax of 5, for example: 0 lives shows goAdd at height 1200, 3 shows goNotFull at
    // 900, and 5 or 6 shows goFull at 1200. The offers are visible in the first two cases. All
    // three layouts were hidden above, so at most one is on afterwards.
    float height = DialogTallHeight;
    platform::GameObject* shown = nullptr;
    // A video may lift the lives above LiveMax and nothing stops a count below zero: both ends
    // read as their nearest layout.
    if (lives <= 0) {
        shown = goAdd.get();
    } else if (lives >= InvestigationTuning::Current().liveMax) {
        shown = goFull.get();
    } else {
        shown = goNotFull.get();
        height = DialogShortHeight;
    }
    if (shown) shown->SetActive(true);
    if (goOffers) goOffers->SetActive(lives < InvestigationTuning::Current().liveMax);
    if (dialogBox) dialogBox->sizeDelta({DialogWidth, height});
}

// The video's loaded state is polled here and needs no player model, so it comes before the early
// return. Both countdown texts share one string and cannot disagree.
void FrameLive::Update() {
    if (imageAdLoading) imageAdLoading->enabled(!adOffer.IsLoaded());
    if (!playerModel) return;
    const std::string countdown = NextInText + playerModel->GetLiveAddRemainingTime();
    if (textNextIn1) textNextIn1->text(countdown);
    if (textNextIn2) textNextIn2->text(countdown);
}

void FrameLive::ButtonCoin_OnClick() {
    if (playerModel) playerModel->BuyLiveToMax();
}

void FrameLive::ButtonFree_OnClick() { adOffer.Show(); }

void FrameLive::ButtonClose_OnClick() { Close(); }

// Only the model is changed; the new count reaches the screen through OnPlayerChange.
void FrameLive::GameAd_EventRewardedVideoReceivedReward(ads::AdElement& /*ad*/) {
    if (playerModel) playerModel->AddLive();
}

}  // namespace investigation
