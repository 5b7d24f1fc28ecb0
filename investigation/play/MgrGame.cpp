/*
 * Loads the listed story books, brings stored positions inside them, finds the level that follows
 * another, and owns the play object. Awake fills the books before Start clamps the player's
 * positions against them and copies the last started one into the selection. NewGame writes the
 * selection back to the player model before it builds a fresh play, while NexLevel moves only the
 * selection. Positions count from 0 in code and from 1 in paths and messages.
 */
#include "investigation/play/MgrGame.h"

#include <algorithm>
#include <string>

#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/GameModel.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace investigation {

void MgrGame::Awake() {
    ins = this;
    storyNotice.clear();
    bookTitles = RegisteredBookTitles();
    // One slot per listed title, null until its book loads, so an index means the same book in
    // both lists even when an earlier book failed.
    books.assign(bookTitles.size(), nullptr);
    if (books.empty()) storyNotice = "No story book is listed: the game looked for books.xml and book1/book.xml";
    for (int i = 0; i < BookCount(); ++i) {
        const std::string path = "book" + std::to_string(i + 1) + "/book";
        books[i] = MgrInfo::Load(path);
        if (books[i]) continue;
        // A text asset at this path marks a book that is missing, and its text says where the game
        // looked; without one the book is reported as unreadable.
        const auto missing = platform::Resources::Load<platform::TextAsset>(MissingBookPath(path));
        if (!storyNotice.empty()) storyNotice += "\n";
        storyNotice += "Book " + std::to_string(i + 1) +
                       (missing ? " is missing: the game looked for " + missing->text
                                : " cannot be read: " + path + " is not a story book");
    }
    if (!storyNotice.empty()) platform::Debug::LogError("The story cannot be played in full.\n" + storyNotice);
}

bool MgrGame::HasStory() const {
    for (const auto& book : books) {
        if (book) return true;
    }
    return false;
}

namespace {

std::string Text(const MgrGame::LevelRef& p) {
    return "book " + std::to_string(p.book + 1) + " chapter " + std::to_string(p.chapter + 1) + " level " +
           std::to_string(p.level + 1);
}

// A stored position outside the story (an edited store, or a story that has since grown shorter)
// moves to the nearest level it holds, said once.
bool ClampStored(const MgrGame& mgr, const char* what, int& book, int& chapter, int& level) {
    const MgrGame::LevelRef stored{book, chapter, level};
    const MgrGame::LevelRef kept = mgr.ClampToStory(stored);
    if (kept == stored) return false;
    platform::Debug::LogWarning("MgrGame: the stored " + std::string(what) + " " + Text(stored) +
                                " is outside the story; using " + Text(kept));
    book = kept.book;
    chapter = kept.chapter;
    level = kept.level;
    return true;
}

}  // namespace

// lastBook is the highest loaded index, not the last listed one. With books null, loaded, null, a
// stored {2, 3, 1} has its book clamped to 1 and keeps chapter 3 and level 1 if that book has
// them, while {0, 3, 1} lands on a null slot and becomes {1, 0, 0}.
MgrGame::LevelRef MgrGame::ClampToStory(LevelRef p) const {
    int lastBook = -1;
    for (int i = 0; i < BookCount(); ++i) {
        if (books[i]) lastBook = i;
    }
    if (lastBook < 0) return p;
    p.book = std::clamp(p.book, 0, lastBook);
    // A book that did not load before a loaded one leaves its place to that one's start.
    if (!books[p.book]) p = {lastBook, 0, 0};
    const MgrInfo& book = *books[p.book];
    p.chapter = std::clamp(p.chapter, 0, static_cast<int>(book.chapterList.size()) - 1);
    // The inner max keeps the upper bound at 0 for a chapter without levels, since clamp needs its
    // bounds in order; with 5 levels a stored 9 becomes 4.
    p.level = std::clamp(p.level, 0, std::max(0, book.chapterList[p.chapter].levelCount - 1));
    return p;
}

void MgrGame::Start() {
    if (!playerModel) return;
    PlayerModel& player = *playerModel;
    // The two clamps are separate statements because joining the calls with || would skip the
    // second whenever the first one moved something.
    const bool movedLast =
        ClampStored(*this, "last-started level", player.bookIndex, player.chapterIndex, player.levelIndex);
    const bool movedUnlock =
        ClampStored(*this, "unlock position", player.unLockBook, player.unLockChapter, player.unLockLevel);
    if (movedLast || movedUnlock) player.Save();
    selectBookIndex = playerModel->bookIndex;
    selectChapterIndex = playerModel->chapterIndex;
    selectLevelIndex = playerModel->levelIndex;
}

GameModel& MgrGame::NewGame() {
    if (playerModel) {
        playerModel->bookIndex = selectBookIndex;
        playerModel->chapterIndex = selectChapterIndex;
        playerModel->levelIndex = selectLevelIndex;
        playerModel->Save();
    }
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

// The range tests come before the list is indexed. The pointer returned leads into the book's own
// chapterList, so it holds only while that list is unchanged.
InfoChapter* MgrGame::Chapter(int book, int chapter) const {
    if (book < 0 || book >= BookCount() || !books[book] || chapter < 0 ||
        chapter >= static_cast<int>(books[book]->chapterList.size())) {
        platform::Debug::LogError("no chapter " + std::to_string(chapter + 1) + " in book " + std::to_string(book + 1));
        return nullptr;
    }
    return &books[book]->chapterList[chapter];
}

MgrGame::LevelRef MgrGame::GetNextLevel(int curBookIndex, int curChapterIndex, int curLevelIndex) const {
    // A level the game leaves out is stepped over, so that it never stands in the story's way; a
    // story with none to play gives the plain next level.
    const LevelRef first = StepOnce({curBookIndex, curChapterIndex, curLevelIndex});
    size_t steps = 0;
    for (const auto& book : books) {
        if (!book) continue;
        for (const InfoChapter& chapter : book->chapterList) steps += chapter.infoLevelList.size();
    }
    LevelRef next = first;
    // steps starts at the number of levels in all loaded books, which ends the walk when none is
    // playable. If level 2 of a chapter is not playable, going on from level 1 gives first = 2,
    // one more step gives 3, and 3 is returned if it can be played.
    for (; !IsPlayable(next) && steps > 0; --steps) next = StepOnce(next);
    return IsPlayable(next) ? next : first;
}

MgrGame::LevelRef MgrGame::StepOnce(LevelRef at) const {
    const InfoChapter* chapter = Chapter(at.book, at.chapter);
    if (!chapter) return {};
    LevelRef next = at;
    if (at.level + 1 >= chapter->levelCount) {
        next.level = 0;
        if (at.chapter + 1 >= static_cast<int>(books[at.book]->chapterList.size())) {
            next.chapter = 0;
            // The whole || is the condition of the ?, so a next book that did not load leads back
            // to book 0 just as the end of the list does.
            next.book = at.book + 1 >= BookCount() || !books[at.book + 1] ? 0 : at.book + 1;
        } else {
            next.chapter = at.chapter + 1;
        }
    } else {
        next.level = at.level + 1;
    }
    return next;
}

// Stays silent where Chapter logs, so GetNextLevel can probe positions freely. The level is
// checked against infoLevelList itself because that is the list being indexed.
bool MgrGame::IsPlayable(LevelRef at) const {
    if (at.book < 0 || at.book >= BookCount() || !books[at.book]) return false;
    const std::vector<InfoChapter>& chapters = books[at.book]->chapterList;
    if (at.chapter < 0 || at.chapter >= static_cast<int>(chapters.size())) return false;
    const std::vector<InfoLevel>& levels = chapters[at.chapter].infoLevelList;
    return at.level >= 0 && at.level < static_cast<int>(levels.size()) && levels[at.level].IsPlayable();
}

bool MgrGame::UnLockNextLevel(int curBook, int curChapter, int curLevel) {
    if (!playerModel) return false;
    const LevelRef next = GetNextLevel(curBook, curChapter, curLevel);
    return playerModel->UnLock(next.book, next.chapter, next.level);
}

// Changes the selection only; the player model learns of it when NewGame runs.
void MgrGame::NexLevel() {
    const LevelRef next = GetNextLevel(selectBookIndex, selectChapterIndex, selectLevelIndex);
    selectBookIndex = next.book;
    selectChapterIndex = next.chapter;
    selectLevelIndex = next.level;
}

}  // namespace investigation
