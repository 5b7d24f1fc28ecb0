/*
 * Collects one like or dislike for a level, logs it and closes itself after a short thanks. Start
 * wires the buttons and shows the question; later showings go through OnEnable. Both answers meet
 * in Vote, which logs and starts the Thanks routine, and that routine swaps question for text,
 * waits and closes. Vote and the close button stop running routines first, so at most one delayed
 * Close is pending.
 */
#include "investigation/play/FrameReport.h"

#include <string>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "platform/core/Debug.h"

namespace investigation {

using ads::AnEventName;
using ads::AnEventParameterName;

namespace {

void Wire(platform::Button* button, FrameReport* frame, void (FrameReport::*handler)(), const char* field) {
    if (button) {
        button->onClick.Add(frame, handler);
    } else {
        platform::Debug::LogError(std::string("FrameReport: no ") + field + "; that answer cannot be given");
    }
}

}  // namespace

void FrameReport::Start() {
    Wire(buttonClose.get(), this, &FrameReport::ButtonClose_OnClick, "buttonClose");
    Wire(buttonLike.get(), this, &FrameReport::ButtonLike_OnClick, "buttonLike");
    Wire(buttonDislike.get(), this, &FrameReport::ButtonDislike_OnClick, "buttonDislike");
    isStart = true;
    Refresh();
}

void FrameReport::OnEnable() {
    // Until Start has set isStart this does nothing, so the first showing is logged once, by
    // Start.
    if (isStart) Refresh();
}

void FrameReport::OnDestroy() {
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameReport::ButtonClose_OnClick);
    if (buttonLike) buttonLike->onClick.Remove(this, &FrameReport::ButtonLike_OnClick);
    if (buttonDislike) buttonDislike->onClick.Remove(this, &FrameReport::ButtonDislike_OnClick);
}

void FrameReport::Refresh() {
    ads::SdkNetAn::LogEvent(AnEventName::ReportOpen, std::nullopt);
    if (goQuestion) goQuestion->SetActive(true);
    if (textThanks) textThanks->gameObject().SetActive(false);
}

void FrameReport::ButtonClose_OnClick() {
    // Without this a Thanks still waiting would call Close again on a popup already closed by
    // hand.
    StopAllRoutines();
    Close();
}

void FrameReport::ButtonLike_OnClick() { Vote(true); }

void FrameReport::ButtonDislike_OnClick() { Vote(false); }

void FrameReport::Vote(bool like) {
    // The level being played; without one, the level selected.
    MgrGame* mgr = MgrGame::ins.get();
    // Three cases: the loaded level's indexes, else the manager's selection, else 0 for each index
    // when there is no manager.
    const GameModel* game = mgr ? mgr->gameModel.get() : nullptr;
    const int book = game ? game->bookIndex : (mgr ? mgr->selectBookIndex : 0);
    const int chapter = game ? game->chapterIndex : (mgr ? mgr->selectChapterIndex : 0);
    const int level = game ? game->levelIndex : (mgr ? mgr->selectLevelIndex : 0);
    // Indexes count from 0 but are logged from 1: bookIndex 0 with levelIndex 4 goes out as book
    // 1, level 5.
    ads::SdkNetAn::LogEvent(AnEventName::ReportClick, 1.0f,
                            {{AnEventParameterName::Like, like ? 1 : 0},
                             {AnEventParameterName::Book, book + 1},
                             {AnEventParameterName::Chapter, chapter + 1},
                             {AnEventParameterName::Level, level + 1}});
    // Another vote during the thanks restarts its full wait.
    StopAllRoutines();
    StartRoutine(Thanks(), "Thanks");
}

platform::Routine FrameReport::Thanks() {
    if (goQuestion) goQuestion->SetActive(false);
    if (textThanks) textThanks->gameObject().SetActive(true);
    co_await platform::WaitRealtime(ThanksTime);
    Close();
}

}  // namespace investigation
