// MgrInfo: one book of story data (game record and chapters), how it is read, and its lookups.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "investigation/story/InfoChapter.h"
#include "investigation/story/InfoClue.h"
#include "investigation/story/InfoGame.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class MgrInfo {
public:
    struct LevelPosition {
        int chapter = 0;
        int level = 0;
        bool operator==(const LevelPosition&) const = default;
    };

    InfoGame game;
    std::vector<InfoChapter> chapterList;

    // A book is stored as
    //   <Book>
    //     <Game> (InfoGame) </Game>
    //     <Chapter> (InfoChapter's own children)
    //       <Levels> <Level> (InfoLevel) </Level>... </Levels>
    //       <ClueList> <Clue> (InfoClue) </Clue>... </ClueList>
    //       <LevelClues> <LevelClue> (InfoLevelClue) </LevelClue>... </LevelClues>
    //     </Chapter>...
    //   </Book>
    // Raises XmlReadError (prefixed with where it broke) for a bad record, a book without chapters,
    // or a chapter whose LevelCount is not its number of levels; the book is then left unchanged.
    // A level is read by LevelRules: one that breaks a rule of play keeps its place, with its
    // refusals, and does not stop the book. `lineStarts` (XmlTools::LineStarts of the text) lets
    // the refusals name lines, and may be null.
    void ReadXml(const platform::XmlElement& book, const std::vector<size_t>* lineStarts = nullptr);
    // The book registered as a text asset at path ("book1/book"); null, with a log line, when
    // nothing is registered there or the text does not read as a book. Each level left out is
    // logged, with the first rule it breaks, unless `logRefusals` is false (a reader other than
    // the game, which says it itself).
    static std::shared_ptr<MgrInfo> Load(std::string_view path, bool logRefusals = true);

    // The level after the given one, wrapping to chapter 0 after the last chapter.
    LevelPosition GetNextLevel(int curChapterIndex, int curLevelIndex) const;
    // The first chapter whose clue list holds a clue of that name, or -1 (nothing logged).
    int ChapterOfClue(std::string_view clueName) const;
    // The clues of a chapter revealed at the player's unlock position in this book.
    std::vector<InfoClue> FindClues(int chapterIndex, int unLockChapter, int unLockLevel) const;
};

}  // namespace investigation
