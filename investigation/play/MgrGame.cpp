/*
 * Keeps the selected book, chapter and level and moves the selection along. Awake loads the books,
 * Start copies the position held by the player model, and NewGame stores the selection back before
 * it builds the play. Unlocking and advancing both go through GetNextLevel, which relies on
 * Chapter for its bounds check. Indices count from zero, while asset names and log lines count
 * from one.
 */
#include "investigation/play/MgrGame.h"

#include <string>

#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/GameModel.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace investigation {

void MgrGame::Awake() {
    ins = this;
    for (int i = 0; i < BookCount; ++i) books[i] = MgrInfo::Load("book" + std::to_string(i + 1) + "/book");
}

void MgrGame::Start() {
    if (!playerModel) return;
    selectBookIndex = playerModel->bookIndex;
    selectChapterIndex = playerModel->chapterIndex;
    selectLevelIndex = playerModel->levelIndex;
}

GameModel& MgrGame::NewGame() {
    // The position is saved as the play begins; without a player model the play still starts, only
    // unsaved.
    if (playerModel) {
        playerModel->bookIndex = selectBookIndex;
        playerModel->chapterIndex = selectChapterIndex;
        playerModel->levelIndex = selectLevelIndex;
        playerModel->Save();
    }
    // Must run before the new pointer is stored, since it clears gameModel.
    DeleteGame();
    platform::GameObject& obj = platform::GameObject::Create("Game");
    GameModel& game = obj.AddComponent<GameModel>();
    gameModel = &game;
    return game;
}

void MgrGame::DeleteGame() {
    // Destroyed at once, so the pictures are released before the next play loads its own.
    if (gameModel) platform::DestroyImmediate(gameModel->gameObject());
    gameModel = nullptr;
}

void MgrGame::ToFrameGame(FrameBase& frame) {
    if (selectLevelIndex != 0) {
        MgrFrame::Transition(frame, MgrFrame::Get<FrameLevelLoading>(), 0.6f, 0);
    } else {
        MgrFrame::Transition(frame, MgrFrame::Get<FrameAnimation>(), 0.6f, 0.6f);
    }
}

InfoChapter* MgrGame::Chapter(int book, int chapter) const {
    // The null test comes before chapterList is read, because a book that failed to load stays
    // null in the array.
    if (book < 0 || book >= BookCount || !books[book] || chapter < 0 ||
        chapter >= static_cast<int>(books[book]->chapterList.size())) {
        platform::Debug::LogError("no chapter " + std::to_string(chapter + 1) + " in book " + std::to_string(book + 1));
        return nullptr;
    }
    return &books[book]->chapterList[chapter];
}

MgrGame::LevelRef MgrGame::GetNextLevel(int curBookIndex, int curChapterIndex, int curLevelIndex) const {
    const InfoChapter* chapter = Chapter(curBookIndex, curChapterIndex);
    if (!chapter) return {};
    LevelRef next{curBookIndex, curChapterIndex, curLevelIndex};
    // With a levelCount of 10, level 8 gives 9, while level 9 reaches 10 >= 10 and rolls over to
    // level 0 of the next chapter.
    if (curLevelIndex + 1 >= chapter->levelCount) {
        next.level = 0;
        if (curChapterIndex + 1 >= static_cast<int>(books[curBookIndex]->chapterList.size())) {
            next.chapter = 0;
            // The bound is tested before the array is read: from book 1, 1 + 1 >= 2 returns to
            // book 0. A next book that did not load also leads back to book 0.
            next.book = curBookIndex + 1 >= BookCount || !books[curBookIndex + 1] ? 0 : curBookIndex + 1;
        } else {
            next.chapter = curChapterIndex + 1;
        }
    } else {
        next.level = curLevelIndex + 1;
    }
    return next;
}

bool MgrGame::UnLockNextLevel(int curBook, int curChapter, int curLevel) {
    if (!playerModel) return false;
    const LevelRef next = GetNextLevel(curBook, curChapter, curLevel);
    return playerModel->UnLock(next.book, next.chapter, next.level);
}

void MgrGame::NexLevel() {
    // A selection outside the books comes back as 0, 0, 0, so it is reset to the first level.
    const LevelRef next = GetNextLevel(selectBookIndex, selectChapterIndex, selectLevelIndex);
    selectBookIndex = next.book;
    selectChapterIndex = next.chapter;
    selectLevelIndex = next.level;
}

}  // namespace investigation
