/*
 * Opens one level directly, once, and then gets out of the way. AddToScene only parks the wanted
 * level on a new object; the work waits for the first Update. That call checks the managers and
 * the book data, writes the three selection indexes and then switches from the home screen to the
 * game screen. A failed check logs an error and leaves the selection untouched.
 */
#include "scenes/LevelPreview.h"

#include <string>

#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace scenes {

void LevelPreview::AddToScene(const investigation::MgrGame::LevelRef& level) {
    platform::GameObject::Create("LevelPreview").AddComponent<LevelPreview>().level = level;
}

void LevelPreview::Update() {
    // Removal is requested first so that the early returns also end the preview after one attempt.
    // The fields are still read below, so this relies on the removal being deferred.
    platform::Destroy(*this);
    investigation::MgrGame* mgr = investigation::MgrGame::ins.get();
    if (!mgr || !investigation::MgrFrame::ins) {
        platform::Debug::LogError(
            "level preview: the investigation manager or screen root is missing; no level opened");
        return;
    }
    // Counted from one for the log: book 0, chapter 2, level 4 reads "1.3.5".
    const std::string name = std::to_string(level.book + 1) + "." + std::to_string(level.chapter + 1) + "." +
                             std::to_string(level.level + 1);
    const investigation::InfoChapter* chapter = mgr->Chapter(level.book, level.chapter);
    if (!chapter || level.level < 0 || level.level >= static_cast<int>(chapter->infoLevelList.size())) {
        platform::Debug::LogError("level preview: no level " + name + " in the books; staying on the home screen");
        return;
    }
    mgr->selectBookIndex = level.book;
    mgr->selectChapterIndex = level.chapter;
    mgr->selectLevelIndex = level.level;
    platform::Debug::Log("level preview: opening level " + name);
    // The day's gift belongs to the home screen the preview passes by; it would cover the level.
    auto& gift = investigation::MgrFrame::Get<investigation::FrameFirstOfDay>();
    if (gift.gameObject().activeSelf()) gift.gameObject().SetActive(false);
    investigation::MgrFrame::Transition(investigation::MgrFrame::Get<investigation::FrameHome>(),
                                        investigation::MgrFrame::Get<investigation::FrameGame>(), 0.0f, 0.6f);
}

}  // namespace scenes
