// StoryChecker: every problem of one book, its story templates and its pictures, each with the file,
// the line and the record it concerns, for the author's check of the content.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "investigation/story/MgrInfo.h"

namespace investigation {

class StoryChecker {
public:
    struct Problem {
        std::string file;
        int line = 0;         // 1-based; 0 when the file as a whole is at fault
        std::string message;  // begins with the record: "chapter 2 level 3 point \"lens\": ..."
        // A warning names something a player may find hard, not something wrong: it does not fail
        // the check.
        bool warning = false;
        // "file:line: message" ("file: message" without a line); "file:line: warning: message".
        std::string Text() const;
    };
    // What was read, for the summary line.
    struct Counts {
        int books = 0;
        int chapters = 0;
        int levels = 0;
        int points = 0;
        int clues = 0;
        Counts& operator+=(const Counts& o);
    };

    // Reads the book text record by record with the game's own readers, so that a bad record is
    // reported and the next one is still read; `file` names the text in every problem.
    StoryChecker(std::string_view text, std::string file);

    const std::vector<Problem>& problems() const { return problems_; }
    const Counts& counts() const { return counts_; }
    // Whether the game itself would load the book (no record fails to read but within a level). A
    // level that breaks a rule of play (LevelRules) is left out by the game, the rest of the book
    // still loads; other problems, such as a clue row naming an unknown point, leave it loadable.
    bool Loads() const { return loads_; }
    int chapterCount() const { return static_cast<int>(chapters_.size()); }

    // Checks the level and chapter atlases the resources hold for this book as book `bookIndex`
    // (zero-based): sprites, patches, chapter art, clue pictures and the pixels of each pair. Only a
    // book that loads has atlases; a level whose points are already reported is left out, since
    // its pictures are drawn from those points.
    void CheckPictures(int bookIndex);
    // Checks one chapter's story template text (zero-based indices), the sprites it names included.
    void CheckStoryTemplate(int bookIndex, int chapterIndex, std::string_view text, const std::string& file);
    // Reports a file the content needs and does not have.
    void Missing(const std::string& file, const std::string& what);

    // Which of the book's texts a screen shows in a box.
    enum class BookText {
        ChapterTitle,
        ChapterDescription,
        LevelTitle,
        ClueDescription,
        Fail,
        SuspectQuestion,
        SuspectTitle,
        SuspectAgainst,
        Solution
    };
    // A box of a screen as the screen builds it: its size in canvas units and the font size below
    // which the text would no longer read (a text that shrinks to fit stops there).
    struct TextBox {
        BookText text = BookText::ClueDescription;
        std::string screen;  // "the clue popup", for the message
        float width = 0;
        float height = 0;
        int readablePixels = 0;
        bool wrap = false;
        float lineSpacing = 1;
    };
    // Whether a text fits its box at the box's readable size, measured as the game draws it.
    using TextFits = std::function<bool(const std::string& text, const TextBox& box)>;
    // Reports every text of the book longer than a box it is shown in.
    void CheckTextFit(const std::vector<TextBox>& boxes, const TextFits& fits);
    // Reports a chapter with more clue rows than the win ending has slots for its clues: the
    // ending leaves the rest out.
    void CheckClueSlots(size_t slots);
    // Checks an artist's folders below bookFolder/atlas: a folder or file that matches no level or
    // chapter, and a level or chapter folder that lacks one of its pictures (such a folder replaces
    // the drawn atlas as a whole, so its pictures are then checked once it is complete).
    // `shownFolder` is bookFolder as the messages name it.
    void CheckAtlasFolders(const std::filesystem::path& bookFolder, const std::string& shownFolder);
    int problemCount() const;
    int warningCount() const;

private:
    struct Named {
        std::string name;
        int line = 0;
    };
    struct LevelRecord {
        int line = 0;
        bool drawable = true;  // no point problem that the pictures would inherit
        bool pointsRead = true;
        bool single = false;  // pictures="1"
        bool artist = false;  // an artist's folder replaces the drawn pictures
        std::vector<Named> points;
    };
    struct ChapterRecord {
        int line = 0;
        std::vector<LevelRecord> levels;
        std::vector<Named> clues;
        bool cluesRead = true;
        int clueRows = 0;      // <LevelClue> rows read
        int clueRowsLine = 0;  // the line of <LevelClues>

        bool artDrawable = true;  // no artist's chapter folder lacking a picture
    };

    int LineAt(std::ptrdiff_t offset) const;
    int LineOf(const platform::XmlElement& element) const;
    void Report(int line, std::string message);
    void Warn(int line, std::string message);
    // Elements and attributes the game does not read where they are written.
    void CheckSchema(const platform::XmlElement& root);
    // Night points the sweeping light barely reaches.
    void CheckNightLight();
    // The closing question: its culprit among three named suspects, a question and a solution, a
    // clue of the book against each innocent one, and portraits the painter can draw.
    void CheckSuspects(const platform::XmlElement& root);
    void ReadBook(const platform::XmlElement& root);
    void ReadGame(const platform::XmlElement& root, size_t chapterCount);
    void ReadChapter(const platform::XmlElement& element, const std::string& where, InfoChapter& chapter,
                     ChapterRecord& record);
    void ReadLevel(const platform::XmlElement& element, const std::string& where, InfoLevel& level,
                   LevelRecord& record);
    void CheckClueRows(const std::string& where, const InfoChapter& chapter, const ChapterRecord& record,
                       const std::vector<platform::XmlElement>& rows);
    int LineForArtProblem(const std::string& message, const std::string& where, int line,
                          const std::vector<Named>& named) const;

    std::string file_;
    std::string text_;
    std::vector<size_t> lineStarts_;
    std::vector<Problem> problems_;
    Counts counts_;
    bool loads_ = false;
    MgrInfo book_;
    std::vector<ChapterRecord> chapters_;
};

}  // namespace investigation
