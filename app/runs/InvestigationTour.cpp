/*
 * Lays out a walk through the investigation game's screens as an ordered list of steps, pairing a
 * readiness test and a settling time with a picture name and an action, either of which may be
 * empty. Most actions leave one screen point in tap_, which the code running the tour collects
 * with TakeTap, so the game is driven through its own buttons; a few call the game directly to
 * start a level, spend errors or open the culprit question. The order matters: many tests ask just
 * that the previous popup is gone, which is also true before it opened. The actions capture this,
 * so the tour object must outlive the list.
 */
#include "app/runs/InvestigationTour.h"

#include "investigation/play/AniStarBurst.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/CellLevel.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/CellBook.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameCulprit.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"

namespace app {

using investigation::FrameGame;
using investigation::GameModel;
using investigation::MgrFrame;
using investigation::MgrGame;

namespace {

// Both managers must exist before a frame or the game model is looked up; the helpers below test
// this first.
bool InScene() { return MgrGame::ins && MgrFrame::ins; }

// False while no scene is loaded, so it can be polled early. The negated form is then true, which
// is why a step waiting for a popup to close relies on the step before it having seen that popup
// open.
template <class F>
bool Showing() {
    return InScene() && MgrFrame::Get<F>().gameObject().activeInHierarchy();
}

// Stricter than being visible: a button that shows but does not yet accept input fails. The award
// step uses it to wait until the win screen's next button can be pressed.
bool Tappable(const platform::Button* b) {
    return b && b->gameObject().activeInHierarchy() && b->IsInteractable();
}

// Null without a scene or a model. It is looked up afresh at each use, so no step holds on to the
// model of an earlier level.
GameModel* Game() { return InScene() ? MgrGame::ins->gameModel.get() : nullptr; }

bool Playing() {
    GameModel* game = Game();
    return Showing<FrameGame>() && game && game->state == GameModel::State::Play;
}

// The point of the level being played that reveals a clue, or the first point.
int CluePoint(const GameModel& game) {
    // The index is used on the frame's own pointList too, so both lists must keep the same order.
    // The fallback of 0 needs a level with at least one point.
    for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) {
        if (game.GetImportClue(i) >= 0) return i;
    }
    return 0;
}

}  // namespace

// Needs a loaded scene, as the managers are used unchecked. The selection is written before the
// transition begins, so the game frame opens with the new indices in place.
void InvestigationTour::PlayLevel(int book, int chapter, int level) {
    MgrGame& mgr = *MgrGame::ins;
    mgr.selectBookIndex = book;
    mgr.selectChapterIndex = chapter;
    mgr.selectLevelIndex = level;
    FrameGame& game = MgrFrame::Get<FrameGame>();
    // When a level is already on screen the game frame fades into itself; otherwise the home frame
    // is the one to leave. The cast gives both branches a common reference type.
    investigation::FrameBase& from = game.gameObject().activeInHierarchy()
                                         ? static_cast<investigation::FrameBase&>(game)
                                         : MgrFrame::Get<investigation::FrameHome>();
    MgrFrame::Transition(from, game, 0.6f, 0.6f);
}

// Clearing tap_ makes a request good for one call; without it the same press would repeat every
// frame. With nothing pending, at is left untouched.
bool InvestigationTour::TakeTap(platform::Vector2& at) {
    if (!tap_) return false;
    at = *tap_;
    tap_.reset();
    return true;
}

// The centre is taken when the action runs, so a button still sliding would be missed: hence the
// settling times. A null button requests nothing, and a second request before TakeTap replaces the
// first.
void InvestigationTour::Press(const platform::Button* button) {
    if (button) tap_ = platform::UI::ScreenCenterOf(button->gameObject());
}

std::vector<InvestigationTour::Step> InvestigationTour::Steps() {
    using namespace investigation;
    auto noAd = [] { return !platform::AdMediationSdk::Current().Running(); };
    // Neither an ad nor the fade between frames is over the screen, so the picture shows the frame
    // itself. The lambdas capture by value because they are called after Steps() has returned.
    auto calm = [=] { return noAd() && !(MgrFrame::fadeBg && MgrFrame::fadeBg->gameObject().activeInHierarchy()); };
    // Steps with an empty picture name just move the tour along, such as pressing the next home
    // button once a popup has closed. An action given as {} is an empty std::function, which
    // throws if called, so it has to be tested first.
    std::vector<Step> steps = {
        {"daily gift", [=] { return Showing<FrameFirstOfDay>() && calm(); }, 1.0f, "investigation-gift",
         [this] { Press(MgrFrame::Get<FrameFirstOfDay>().buttonReceive.get()); }},
        {"home", [=] { return Showing<FrameHome>() && !Showing<FrameFirstOfDay>() && calm(); }, 1.0f,
         "investigation-home", [this] { Press(MgrFrame::Get<FrameHome>().buttonShop.get()); }},
        {"shop", [] { return Showing<FrameShop>(); }, 1.0f, "investigation-shop",
         [this] { Press(MgrFrame::Get<FrameShop>().buttonClose.get()); }},
        {"lives", [] { return !Showing<FrameShop>(); }, 0.8f, "",
         [this] { Press(MgrFrame::Get<FrameHome>().buttonLive.get()); }},
        {"lives screen", [] { return Showing<FrameLive>(); }, 1.0f, "investigation-lives",
         [this] { Press(MgrFrame::Get<FrameLive>().buttonClose.get()); }},
        {"settings", [] { return !Showing<FrameLive>(); }, 0.8f, "",
         [this] { Press(MgrFrame::Get<FrameHome>().buttonSetting.get()); }},
        {"settings screen", [] { return Showing<FrameSettings>(); }, 1.0f, "investigation-settings",
         [this] { Press(MgrFrame::Get<FrameSettings>().buttonClose.get()); }},
        {"books", [] { return !Showing<FrameSettings>(); }, 0.8f, "",
         [this] { Press(MgrFrame::Get<FrameHome>().buttonBook.get()); }},
        {"book list", [=] { return Showing<FrameBookList>() && calm(); }, 0.8f, "investigation-books",
         [this] { Press(MgrFrame::Get<FrameBookList>().cellBookList.at(0)->button.get()); }},
        {"chapter list", [=] { return Showing<FrameChapterList>() && calm(); }, 0.8f, "investigation-chapters",
         [this] { Press(MgrFrame::Get<FrameChapterList>().cellList.at(0)->button.get()); }},
        {"level list", [=] { return Showing<FrameLevelList>() && calm(); }, 0.8f, "investigation-levels",
         [this] { Press(MgrFrame::Get<FrameLevelList>().cellList.at(0)->button.get()); }},
        {"story", [=] { return Showing<FrameAnimation>() && calm(); }, 2.5f, "investigation-story", {}},
        // Once the story has played, its title and text come in over it.
        {"story text",
         [] {
             // The dialog counts as in place once its vertical scale reaches 1; before that the
             // picture would catch it half unfolded.
             const auto& dialog = MgrFrame::Get<FrameAnimation>().dialogRect;
             return Showing<FrameAnimation>() && dialog && dialog->localScale().y >= 1;
         },
         0.6f, "investigation-story-text", [this] { Press(MgrFrame::Get<FrameAnimation>().buttonSkip.get()); }},
        {"two-picture level", [] { return Playing(); }, 2.0f, "investigation-level",
         [this] {
             // The next step waits for the clue popup, hence a point that carries a clue rather
             // than simply the first.
             GameModel& game = *Game();
             auto& area = *MgrFrame::Get<FrameGame>().top;
             tap_ = platform::UI::ScreenCenterOf(area.pointList[CluePoint(game)]->gameObject());
         }},
        {"clue popup", [] { return Showing<FrameFindClue>(); }, 1.0f, "investigation-clue",
         [this] { Press(MgrFrame::Get<FrameFindClue>().buttonContinue.get()); }},
        {"pause", [] { return !Showing<FrameFindClue>() && Playing(); }, 1.0f, "",
         [this] { Press(MgrFrame::Get<FrameGame>().buttonPause.get()); }},
        {"pause popup", [] { return Showing<FramePause>(); }, 1.0f, "investigation-pause",
         [this] { Press(MgrFrame::Get<FramePause>().buttonReport.get()); }},
        {"report", [] { return Showing<FrameReport>(); }, 1.0f, "investigation-report",
         [this] { Press(MgrFrame::Get<FrameReport>().buttonClose.get()); }},
        {"resume", [] { return !Showing<FrameReport>(); }, 0.8f, "",
         [this] { Press(MgrFrame::Get<FramePause>().ButtonResume.get()); }},
    };
    // Every remaining point, one tap a step.
    for (int i = 0; i < 8; ++i) {
        // Eight steps are an upper bound. With five points, say, the clue step has taken one, four
        // steps tap the rest and the last four do nothing. Accepting State::End lets those spare
        // steps pass instead of waiting for play that is over.
        steps.push_back({"finding", [] { return Playing() || Game()->state == GameModel::State::End; }, 0.5f, "",
                         [this] {
                             GameModel& game = *Game();
                             // A negative index means there is no point left to tap. The state is
                             // tested again because the readiness test also lets a finished level
                             // through.
                             const int next = game.GetHintPointIndex();
                             if (next < 0 || game.state != GameModel::State::Play) return;
                             auto& area = *MgrFrame::Get<FrameGame>().top;
                             tap_ = platform::UI::ScreenCenterOf(area.pointList[next]->gameObject());
                         }});
    }
    // Kept apart because the generated finding steps go in between. The ad step also passes when
    // the failure ending appears with no ad running; its last condition then leaves the picture
    // out.
    const std::vector<Step> rest = {
        // The stars of the win, in mid-flight.
        {"win stars",
         [] {
             // With no settling time the picture is taken as soon as the burst has run 0.9 s,
             // while stars are still flying. A missing burst passes too, so the tour does not hang
             // on it.
             if (!Showing<FrameEndingWin>()) return false;
             const auto* burst = MgrFrame::Get<FrameEndingWin>().gameObject().GetComponentInChildren<AniStarBurst>();
             return !burst || burst->elapsed() >= 0.9f;
         },
         0.0f, "investigation-win-stars", {}},
        {"win ending", [=] { return Showing<FrameEndingWin>() && calm(); }, 1.5f, "investigation-win",
         [this] { Press(MgrFrame::Get<FrameEndingWin>().buttonCoin.get()); }},
        {"award", [] { return Tappable(MgrFrame::Get<FrameEndingWin>().buttonNext.get()); }, 1.0f, "",
         [this] { Press(MgrFrame::Get<FrameEndingWin>().buttonNext.get()); }},
        {"loading", [] { return Showing<FrameLevelLoading>(); }, 0.5f, "investigation-loading", [] {}},
        {"running out", [] { return Playing(); }, 1.5f, "",
         [] {
             // The errors are charged straight to the model, with no taps; the next step waits for
             // the time-up popup they are meant to bring on.
             for (int i = 0; i < 4; ++i) Game()->FindError();
         }},
        {"time-up popup", [] { return Showing<FrameTimeIsUp>(); }, 1.0f, "investigation-timeup",
         [this] { Press(MgrFrame::Get<FrameTimeIsUp>().buttonClose.get()); }},
        // Giving up loses the level, which asks for an interstitial: its card, as a player sees it.
        {"ad", [=] { return !noAd() || Showing<FrameEndingFail>(); }, 0.8f, "investigation-ad", {},
         [=] { return !noAd(); }},
        {"fail ending", [=] { return Showing<FrameEndingFail>() && calm(); }, 1.5f, "investigation-fail",
         [this] {
             // Close() is called directly instead of pressing a button. The level started here is
             // chapter 1, level 0, the pair the next step checks, so a level still in play from
             // before is not taken for it.
             MgrFrame::Get<FrameEndingFail>().Close();
             PlayLevel(0, 1, 0);
         }},
        {"single-picture level", [] { return Playing() && Game()->levelIndex == 0 && Game()->chapterIndex == 1; },
         2.0f, "investigation-single", [this] { PlayLevel(0, 0, 2); }},
        {"night opening",
         [] {
             // The mask being active marks the opening; the following step waits for State::Play
             // instead.
             auto& frame = MgrFrame::Get<FrameGame>();
             return Showing<FrameGame>() && frame.goActionMask && frame.goActionMask->activeInHierarchy();
         },
         1.4f, "investigation-night", [] {}},
        {"night level", [] { return Playing(); }, 3.0f, "investigation-night-play",
         [] { MgrFrame::Get<FrameCulprit>().Ask(0, FrameCulprit::Then::List); }},
        // The book's closing question: a wrong name first, then the right one.
        {"culprit question", [=] { return Showing<FrameCulprit>() && calm(); }, 1.2f, "investigation-culprit",
         [this] {
             // Picks a card that cannot be the culprit's: if that is card 2, card 1 is pressed; if
             // it is 0 or 1, card 2 is. At least three cards are needed, as at() throws beyond the
             // end.
             const FrameCulprit& culprit = MgrFrame::Get<FrameCulprit>();
             Press(culprit.cards.at(culprit.culpritCard() == 2 ? 1 : 2).button.get());
         }},
        {"culprit wrong", [] { return !MgrFrame::Get<FrameCulprit>().wrongChoices().empty(); }, 1.0f,
         "investigation-culprit-wrong",
         [this] {
             // Runs once wrongChoices() has an entry, so the wrong name has registered before the
             // right one is pressed and the question closes as solved.
             const FrameCulprit& culprit = MgrFrame::Get<FrameCulprit>();
             Press(culprit.cards.at(static_cast<size_t>(culprit.culpritCard())).button.get());
         }},
        {"culprit solved", [] { return MgrFrame::Get<FrameCulprit>().solved(); }, 1.0f, "investigation-culprit-solved",
         [this] { Press(MgrFrame::Get<FrameCulprit>().buttonContinue.get()); }},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

}  // namespace app
