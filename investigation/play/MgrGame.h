// MgrGame: the investigation game's manager: the books, the player model, the selected level and the
// play of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "investigation/story/MgrInfo.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace investigation {

class FrameBase;
class GameModel;

class MgrGame : public platform::ComponentOf<MgrGame> {
public:
    struct LevelRef {
        int book = 0;
        int chapter = 0;
        int level = 0;
        bool operator==(const LevelRef&) const = default;
    };

    // The live manager; set when the component is created, null once it is gone.
    static inline platform::Ref<MgrGame> ins;

    int selectBookIndex = 0;
    int selectChapterIndex = 0;
    int selectLevelIndex = 0;
    platform::Ref<PlayerModel> playerModel;
    platform::Ref<GameModel> gameModel;
    // The books the resources list (RegisteredBookTitles), loaded from "book1/book", "book2/book", ...
    // when created; a book that does not load stays null. Their titles, in the same order.
    std::vector<std::shared_ptr<MgrInfo>> books;
    std::vector<std::string> bookTitles;
    // What of the story could not be loaded and where the game looked, for the screens to show;
    // empty when every book loaded. Logged once, when the books are loaded.
    std::string storyNotice;

    // How many books the resources list, loaded or not.
    int BookCount() const { return static_cast<int>(books.size()); }

    void Awake() override;
    // Brings the player's stored positions into the story (ClampToStory), then selects the level
    // the player last started.
    void Start() override;
    // The nearest level of the story: book up to the last book, chapter up to the last chapter of
    // that book, level up to the last level of that chapter (each at least 0). Unchanged when no
    // book loaded.
    LevelRef ClampToStory(LevelRef position) const;

    // A new play of the selected level on a fresh "Game" object; the previous play is deleted.
    GameModel& NewGame();
    void DeleteGame();
    // To the loading screen, or for a chapter's first level to its story animation.
    void ToFrameGame(FrameBase& frame);
    // The level after the given one across chapters and books, back to the very first after the
    // last, stepping over levels the game leaves out (a refused level unlocks what follows it). A
    // position outside the books gives the first level.
    LevelRef GetNextLevel(int curBookIndex, int curChapterIndex, int curLevelIndex) const;
    // A level of the loaded books that breaks no rule of play.
    bool IsPlayable(LevelRef at) const;
    bool UnLockNextLevel(int curBook, int curChapter, int curLevel);
    void NexLevel();

    // The chapter at that position, or null (with a log line) when the books have none there.
    InfoChapter* Chapter(int book, int chapter) const;
    // At least one book loaded, so there is a level to play.
    bool HasStory() const;

private:
    // The next position in the books, playable or not.
    LevelRef StepOnce(LevelRef at) const;
};

}  // namespace investigation
