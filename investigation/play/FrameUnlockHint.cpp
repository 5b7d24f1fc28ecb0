/*
 * Asks whether to watch a video for a hint, holding the level paused meanwhile. The buttons only
 * record the answer in isPlayAd and close the popup; the answer is acted on in OnPopClosed, once
 * the popup reports that it has closed. That event therefore matters as much as the buttons, since
 * it also resumes the level.
 */
#include "investigation/play/FrameUnlockHint.h"

#include "investigation/play/FrameGame.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

namespace {

GameModel* HintGame() { return MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr; }

}  // namespace

void FrameUnlockHint::Start() {
    if (buttonPlay) buttonPlay->onClick.Add(this, &FrameUnlockHint::OnPlay);
    if (buttonClose) {
        buttonClose->onClick.Add(this, &FrameUnlockHint::OnDecline);
    } else {
        platform::Debug::LogError("FrameUnlockHint: no buttonClose; the question cannot be declined");
    }
    if (auto* pop = GetComponent<ComPopFrame>()) {
        closedToken = pop->EventPopClosed.Add(this, &FrameUnlockHint::OnPopClosed);
    } else {
        platform::Debug::LogError("FrameUnlockHint: no ComPopFrame; the level is never resumed");
    }
}

void FrameUnlockHint::OnEnable() {
    if (GameModel* game = HintGame()) game->Pause();
    // Cleared on each showing, so an earlier yes cannot start a video when the popup closes
    // without a new answer.
    isPlayAd = false;
}

void FrameUnlockHint::OnDestroy() {
    if (buttonPlay) buttonPlay->onClick.Remove(this, &FrameUnlockHint::OnPlay);
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameUnlockHint::OnDecline);
    if (auto* pop = GetComponent<ComPopFrame>()) pop->EventPopClosed.Remove(closedToken);
}

void FrameUnlockHint::OnPlay() {
    isPlayAd = true;
    PlayerModel::IsPlayAdUnlockHint(true);
    Close();
}

void FrameUnlockHint::OnDecline() {
    isPlayAd = false;
    Close();
}

void FrameUnlockHint::OnPopClosed(ComPopFrame& /*pop*/) {
    // The video is requested before the state is read below, so if that call takes the level out
    // of Pause, Resume is skipped.
    if (isPlayAd) MgrFrame::Get<FrameGame>().PlayHintAd();
    GameModel* game = HintGame();
    // Only the hold this popup put on the level is released; an ended level stays ended.
    if (game && game->state == GameModel::State::Pause) game->Resume();
}

}  // namespace investigation
