/*
 * Turns the player's answer to the quit question into a result that the opener reads after the
 * popup has gone. Awake hooks up the buttons and the pop component once, and each showing starts
 * with isQuit cleared. Either answer only calls Close; OnClosed runs later, from the pop
 * component's closed event, so isQuit must be set before Close.
 */
#include "investigation/play/FrameQuitLevel.h"

#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "platform/core/Debug.h"

namespace investigation {

namespace {

GameModel* CurrentGame() { return MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr; }

}  // namespace

void FrameQuitLevel::Awake() {
    if (buttonQuit) {
        buttonQuit->onClick.Add(this, &FrameQuitLevel::OnQuit);
    } else {
        platform::Debug::LogError("FrameQuitLevel: no buttonQuit; the level cannot be left from here");
    }
    if (buttonClose) buttonClose->onClick.Add(this, &FrameQuitLevel::OnStay);
    if (buttonCancel) buttonCancel->onClick.Add(this, &FrameQuitLevel::OnStay);
    if (auto* pop = GetComponent<ComPopFrame>()) {
        closedToken = pop->EventPopClosed.Add(this, &FrameQuitLevel::OnPopClosed);
    } else {
        platform::Debug::LogError("FrameQuitLevel: no ComPopFrame; OnClosed never runs");
    }
}

void FrameQuitLevel::OnEnable() { isQuit = false; }

void FrameQuitLevel::OnDestroy() {
    if (buttonQuit) buttonQuit->onClick.Remove(this, &FrameQuitLevel::OnQuit);
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameQuitLevel::OnStay);
    if (buttonCancel) buttonCancel->onClick.Remove(this, &FrameQuitLevel::OnStay);
    // Removed by the token kept from Awake, while the buttons are released by object and handler.
    if (auto* pop = GetComponent<ComPopFrame>()) pop->EventPopClosed.Remove(closedToken);
}

void FrameQuitLevel::OnQuit() {
    GameModel* game = CurrentGame();
    // A second tap while the popup slides out must not take a second life.
    if (game && game->state == GameModel::State::Quit) return;
    isQuit = true;
    // With no level loaded the answer still counts: isQuit is set, the popup closes, and only the
    // level's own Quit is skipped.
    if (game) game->Quit();
    Close();
}

void FrameQuitLevel::OnStay() {
    GameModel* game = CurrentGame();
    // Only a paused level runs again, so a late tap here after OnQuit cannot restart a level
    // already in the Quit state.
    if (game && game->state == GameModel::State::Pause) game->Play();
    Close();
}

void FrameQuitLevel::OnPopClosed(ComPopFrame& /*pop*/) {
    // A copy: the callback usually clears OnClosed, which would end the function while it runs.
    const std::function<void()> callback = OnClosed;
    if (callback) callback();
}

}  // namespace investigation
