/*
 * Supplies the investigation game's part of the screen tour as a list of steps. A step has a
 * condition to wait for, a time to settle, a picture name and an action, and the action often
 * opens the screen that the next step waits for, so the order matters. Actions either call the
 * game directly or leave a tap in tap_, which TakeTap hands to the caller to press as a finger.
 */
#include "app/InvestigationTour.h"

#include "investigation/play/AniSystem.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/UI.h"

namespace app {

using investigation::FrameGame;
using investigation::GameModel;
using investigation::MgrFrame;
using investigation::MgrGame;

namespace {

// Both managers must exist before frames are looked up; Showing() and Game() test this first, so
// they can be polled while a scene is still loading.
bool InScene() { return MgrGame::ins && MgrFrame::ins; }

template <class F>
bool Showing() {
    return InScene() && MgrFrame::Get<F>().gameObject().activeInHierarchy();
}

GameModel* Game() { return InScene() ? MgrGame::ins->gameModel.get() : nullptr; }

// The frame can be on screen while the level is not in its Play state, so both are checked.
bool Playing() {
    GameModel* game = Game();
    return Showing<FrameGame>() && game && game->state == GameModel::State::Play;
}

// The point of the level being played that reveals a clue, or the first point.
int CluePoint(const GameModel& game) {
    for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) {
        // A negative result means that the point has no clue: for -1, -1, 4 the loop returns 2.
        if (game.GetImportClue(i) >= 0) return i;
    }
    return 0;
}

}  // namespace

// Needs a loaded scene, since the managers are used unchecked; the steps that call it have waited
// for one of its frames. The indices count from zero.
void InvestigationTour::PlayLevel(int book, int chapter, int level) {
    MgrGame& mgr = *MgrGame::ins;
    mgr.selectBookIndex = book;
    mgr.selectChapterIndex = chapter;
    mgr.selectLevelIndex = level;
    FrameGame& game = MgrFrame::Get<FrameGame>();
    // Going from one level straight to another, the game frame is both source and target;
    // otherwise the way starts at home. The cast gives both branches a common type, as the two
    // frames are different classes.
    investigation::FrameBase& from = game.gameObject().activeInHierarchy()
                                         ? static_cast<investigation::FrameBase&>(game)
                                         : MgrFrame::Get<investigation::FrameHome>();
    MgrFrame::Transition(from, game, 0.6f, 0.6f);
}

bool InvestigationTour::TakeTap(platform::Vector2& at) {
    // Returns false without touching the position. There is room for one tap, so a new one
    // replaces any not yet taken.
    if (!tap_) return false;
    at = *tap_;
    tap_.reset();
    return true;
}

// Several actions capture this, so the tour object must outlive the returned list and stay where
// it is.
std::vector<InvestigationTour::Step> InvestigationTour::Steps() {
    // Used where an ad may be running over the screen, so the picture and the action wait until it
    // has ended.
    auto noAd = [] { return !platform::AdMediationSdk::Current().Running(); };
    return {
        {"investigation home", [=] { return Showing<investigation::FrameHome>() && noAd(); }, 1.0f,
         "investigation-home", [this] { PlayLevel(0, 0, 0); }},
        {"two-picture level", [] { return Playing(); }, 2.0f, "investigation-level",
         [this] {
             GameModel& game = *Game();
             auto& area = *MgrFrame::Get<FrameGame>().top;
             // The index comes from the level's point list but is used in the picture area's list,
             // so the two must keep the same order.
             tap_ = platform::UI::ScreenCenterOf(area.pointList[CluePoint(game)]->gameObject());
         }},
        {"clue popup", [] { return Showing<investigation::FrameFindClue>(); }, 1.0f, "investigation-clue",
         [this] {
             auto& clue = MgrFrame::Get<investigation::FrameFindClue>();
             tap_ = platform::UI::ScreenCenterOf(clue.buttonContinue->gameObject());
         }},
        {"running out", [] { return !Showing<investigation::FrameFindClue>() && Playing(); }, 1.5f, "",
         [] {
             // Reports mistakes straight to the model, with no taps; the next step waits for the
             // time-up popup.
             for (int i = 0; i < 4; ++i) Game()->FindError();
         }},
        {"time-up popup", [] { return Showing<investigation::FrameTimeIsUp>(); }, 1.0f, "investigation-timeup",
         [this] {
             auto& timeUp = MgrFrame::Get<investigation::FrameTimeIsUp>();
             tap_ = platform::UI::ScreenCenterOf(timeUp.buttonClose->gameObject());
         }},
        {"after the level", [=] { return Showing<investigation::FrameEndingFail>() && noAd(); }, 1.0f, "",
         [this] {
             // The popup is closed before the next level is chosen. The following step also checks
             // for chapter 1 and level 0, as Playing() alone could be true of another level.
             MgrFrame::Get<investigation::FrameEndingFail>().Close();
             PlayLevel(0, 1, 0);
         }},
        {"single-picture level", [] { return Playing() && Game()->levelIndex == 0 && Game()->chapterIndex == 1; },
         2.0f, "investigation-single", [this] { PlayLevel(0, 0, 2); }},
        {"night opening",
         [] {
             auto& frame = MgrFrame::Get<FrameGame>();
             // The mask marks the opening; the step after this one waits for play itself.
             return Showing<FrameGame>() && frame.goActionMask && frame.goActionMask->activeInHierarchy();
         },
         1.4f, "investigation-night", [] {}},
        {"night level", [] { return Playing(); }, 3.0f, "investigation-night-play",
         [] {
             MgrFrame::Transition(MgrFrame::Get<FrameGame>(), MgrFrame::Get<investigation::FrameAnimation>(), 0.6f,
                                  0.6f);
         }},
        {"story", [] { return Showing<investigation::FrameAnimation>(); }, 1.3f, "",
         [] {
             MgrGame::ins->selectBookIndex = 0;
             investigation::AniSystem* story = investigation::MgrSprite::ins->LoadStoryAni(0);
             // Without a story nothing is started, yet the last step is always ready, so the tour
             // still goes on.
             if (!story) return;
             // Plays a copy placed under the animation frame, leaving the loaded story object as
             // it was.
             platform::GameObject& copy = platform::Instantiate(
                 story->gameObject(), &MgrFrame::Get<investigation::FrameAnimation>().transform());
             copy.GetComponent<investigation::AniSystem>()->PlayIn({});
         }},
        {"story animation", [] { return true; }, 2.5f, "investigation-story", [] {}},
    };
}

}  // namespace app
