/*
 * Connects the home screen's buttons to the other screens and decides on opening what the player
 * sees first. Start binds the buttons, shows the story notice if there is one, then opens the
 * daily gift on the day's first start and logs the player's state. Play goes through checks for a
 * player model, a story and a remaining life before MgrGame takes over.
 */
#include "investigation/play/FrameHome.h"

#include "investigation/play/FrameFirstOfDay.h"

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"

#include <string>

namespace investigation {

void FrameHome::Start() {
    if (buttonSetting) buttonSetting->onClick.Add(this, &FrameHome::OnSetting);
    if (buttonShop) buttonShop->onClick.Add(this, &FrameHome::OnShop);
    if (buttonLive) buttonLive->onClick.Add(this, &FrameHome::OnLive);
    if (buttonPlay) buttonPlay->onClick.Add(this, &FrameHome::OnPlay);
    if (buttonBook) buttonBook->onClick.Add(this, &FrameHome::OnBook);

    const std::string notice = MgrGame::ins ? MgrGame::ins->storyNotice : std::string();
    if (textNotice) {
        textNotice->text(notice);
        // An empty notice hides the text object. This happens before the player check, so the
        // reason shows even without a player model.
        textNotice->gameObject().SetActive(!notice.empty());
    }
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    // The buttons are already bound here; what is skipped is the gift and the event, which both
    // read the player.
    if (!player) {
        platform::Debug::LogError("FrameHome: no player model; the home screen shows without the player's progress");
        return;
    }
    if (player->isFirstStartOfDay) MgrFrame::Get<FrameFirstOfDay>().Open();
    ads::SdkNetAn::LogEvent(ads::AnEventName::HomeOpen, 1.0f,
                            {{ads::AnEventParameterName::Coin, player->coin},
                             {ads::AnEventParameterName::Live, player->live},
                             {ads::AnEventParameterName::UnLockChapter, player->unLockChapter + 1},
                             {ads::AnEventParameterName::UnLockLevel, player->unLockLevel + 1}});
}

void FrameHome::OnSetting() { MgrFrame::Get<FrameSettings>().Open(); }

void FrameHome::OnShop() { MgrFrame::Get<FrameShop>().Open(); }

void FrameHome::OnLive() { MgrFrame::Get<FrameLive>().Open(); }

void FrameHome::OnPlay() {
    // Recorded before the checks, so a press that ends at the lives popup also counts as play.
    playMethod = PlayMethodPlay;
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr || !mgr->playerModel) {
        platform::Debug::LogError("FrameHome: play needs the game manager and its player model");
        return;
    }
    // With no book there is no level to go to; the notice on this screen says why.
    if (!mgr->HasStory()) return;
    // With no lives left the lives popup opens in place of the level.
    if (mgr->playerModel->live <= 0) {
        MgrFrame::Get<FrameLive>().Open();
        return;
    }
    mgr->ToFrameGame(*this);
}

void FrameHome::OnBook() {
    playMethod = PlayMethodBook;
    MgrFrame::Get<FrameBookList>().Open();
}

}  // namespace investigation
