/*
 * Lets the player resume a paused level, change sound and music, report on the level, or leave it
 * for the level list or home. The game and the player are looked up in the game manager at each
 * use, so a missing one turns the action into a no-op or a shorter path. Leaving closes this popup
 * first, then either goes straight to the destination or hands the decision to the quit
 * confirmation, whose closing callback finishes the move. Start has to fetch the game screen and
 * the confirmation before any leaving can work.
 */
#include "investigation/play/FramePause.h"

#include <string>

#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/Debug.h"

namespace investigation {

namespace {

// Null when there is no game manager or no current game; callers have to test for it.
GameModel* PausedGame() { return MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr; }
PlayerModel* PausedPlayer() { return MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr; }

}  // namespace

void FramePause::Start() {
    frameGame = &MgrFrame::Get<FrameGame>();
    frameQuitLevel = &MgrFrame::Get<FrameQuitLevel>();
    Connect(buttonClose.get(), &FramePause::OnResume, "buttonClose");
    Connect(ButtonResume.get(), &FramePause::OnResume, "ButtonResume");
    Connect(buttonReport.get(), &FramePause::OnReport, "buttonReport");
    Connect(buttonList.get(), &FramePause::OnList, "buttonList");
    Connect(buttonHome.get(), &FramePause::OnHome, "buttonHome");
    if (switchSound) switchSound->EventChange.Add(this, &FramePause::OnSoundChange);
    if (switchMusic) switchMusic->EventChange.Add(this, &FramePause::OnMusicChange);
    // Until this is set, OnEnable leaves the switches alone; Start does the first Refresh itself,
    // and later showings refresh through OnEnable.
    isStart = true;
    Refresh();
}

void FramePause::OnEnable() {
    if (isStart) Refresh();
}

void FramePause::OnDestroy() {
    // The buttons and switches may be placed outside this popup and outlive it.
    for (platform::Button* button : {buttonClose.get(), ButtonResume.get()}) {
        if (button) button->onClick.Remove(this, &FramePause::OnResume);
    }
    if (buttonReport) buttonReport->onClick.Remove(this, &FramePause::OnReport);
    if (buttonList) buttonList->onClick.Remove(this, &FramePause::OnList);
    if (buttonHome) buttonHome->onClick.Remove(this, &FramePause::OnHome);
    if (switchSound) switchSound->EventChange.Remove(this, &FramePause::OnSoundChange);
    if (switchMusic) switchMusic->EventChange.Remove(this, &FramePause::OnMusicChange);
}

void FramePause::Connect(platform::Button* button, void (FramePause::*handler)(), const char* field) {
    if (button) {
        button->onClick.Add(this, handler);
    } else {
        platform::Debug::LogError("FramePause: no " + std::string(field) + "; that action cannot be chosen");
    }
}

void FramePause::Refresh() {
    PlayerModel* player = PausedPlayer();
    if (!player) return;
    if (switchMusic) switchMusic->SetOn(player->isOnMusic);
    if (switchSound) switchSound->SetOn(player->isOnSound);
}

// The flag is saved at once, so closing the popup has nothing left to store. Without a player the
// change is dropped.
void FramePause::OnSoundChange(bool on) {
    PlayerModel* player = PausedPlayer();
    if (!player) return;
    player->isOnSound = on;
    player->Save();
}

void FramePause::OnMusicChange(bool on) {
    PlayerModel* player = PausedPlayer();
    if (!player) return;
    player->isOnMusic = on;
    player->Save();
}

void FramePause::OnResume() {
    // Without a game there is nothing to resume, but the popup still closes.
    if (GameModel* game = PausedGame()) game->Resume();
    Close();
}

// Neither closes this popup nor resumes the game, so the level stays held while the report is
// open.
void FramePause::OnReport() { MgrFrame::Get<FrameReport>().Open(); }

void FramePause::OnList() { Leave(Destination::LevelList); }

void FramePause::OnHome() { Leave(Destination::Home); }

// The level is not resumed here: a free quit moves on at once, and otherwise the confirmation
// decides whether the level runs again.
void FramePause::Leave(Destination to) {
    Close();
    GameModel* game = PausedGame();
    if (!game || game->IsFreeQuit()) {
        GoTo(to);
        return;
    }
    if (!frameQuitLevel) {
        platform::Debug::LogError("FramePause: no quit confirmation; the level is not left");
        return;
    }
    platform::Ref<FramePause> self(this);
    platform::Ref<FrameQuitLevel> quit = frameQuitLevel;
    // Replaces any callback from an earlier attempt, so only the latest destination counts. It
    // captures Refs, since the popup has already been closed by the time it runs and either object
    // may be gone.
    frameQuitLevel->OnClosed = [self, quit, to] {
        // Clearing OnClosed ends this callback's own storage: copy what is needed first.
        const platform::Ref<FramePause> pause = self;
        const platform::Ref<FrameQuitLevel> confirm = quit;
        const Destination destination = to;
        if (!confirm) return;
        confirm->OnClosed = nullptr;
        // isQuit is still false if the player chose to stay, and then nobody leaves the game
        // screen.
        if (confirm->isQuit && pause) pause->GoTo(destination);
    };
    frameQuitLevel->Open();
}

void FramePause::GoTo(Destination to) {
    if (!frameGame) {
        platform::Debug::LogError("FramePause: no game screen to leave");
        return;
    }
    if (to == Destination::Home) {
        MgrFrame::Transition(*frameGame, MgrFrame::Get<FrameHome>(), LeaveFadeTime, LeaveFadeTime);
        return;
    }
    auto& list = MgrFrame::Get<FrameLevelList>();
    // The list shows the level's own chapter of its own book (the book too: a level of the second
    // book played from home would otherwise list the first book's chapter).
    if (GameModel* game = PausedGame()) {
        // Set before the transition, so the list already knows its chapter when it is shown. With
        // no game the list keeps the chapter it had.
        list.bookIndex = game->bookIndex;
        list.chapterIndex = game->chapterIndex;
    }
    MgrFrame::Transition(*frameGame, list, LeaveFadeTime, LeaveFadeTime);
}

}  // namespace investigation
