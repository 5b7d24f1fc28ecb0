/*
 * Pays the daily gift once and then closes the popup. The coins normally go through btnShop, which
 * is handed the closing callback; without it they are added to the player model directly and
 * saved.
 */
#include "investigation/play/FrameFirstOfDay.h"

#include "investigation/play/ButtonShop.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

void FrameFirstOfDay::OnEnable() {
    // OnEnable can run again on a later showing; a second binding would call the handler twice per
    // tap.
    if (isStart) return;
    isStart = true;
    if (buttonReceive) {
        buttonReceive->onClick.Add(this, &FrameFirstOfDay::ButtonReciveOnClick);
    } else {
        platform::Debug::LogError("FrameFirstOfDay: no buttonReceive; the gift cannot be taken");
    }
}

void FrameFirstOfDay::OnDestroy() {
    if (buttonReceive) buttonReceive->onClick.Remove(this, &FrameFirstOfDay::ButtonReciveOnClick);
}

void FrameFirstOfDay::ButtonReciveOnClick() {
    if (isRecive) return;
    // Set before paying, so a second press while the coins are still flying pays nothing.
    isRecive = true;
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    if (player) player->DailyGiftPaid();
    const platform::Ref<FrameFirstOfDay> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    if (btnShop) {
        btnShop->AddCoin(InvestigationTuning::Current().dailyGift, close);
        return;
    }
    if (!player) {
        platform::Debug::LogError("FrameFirstOfDay: no player model; the gift is not paid");
        // Nothing was paid on this path, so the button is made usable again.
        isRecive = false;
        return;
    }
    platform::Debug::LogWarning("FrameFirstOfDay: no btnShop; the gift is paid without its flight");
    player->coin += InvestigationTuning::Current().dailyGift;
    player->Save();
    close();
}

}  // namespace investigation
