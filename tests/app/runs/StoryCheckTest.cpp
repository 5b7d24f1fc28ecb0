// The author's story check: clean content passes with its summary; every kind of damage to a book, a
// story template or a picture is reported once, on a line naming the file, the line and the record,
// with a failing exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runs/StoryCheck.h"
#include "investigation/story/StoryBooks.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlPngSprites.h"
#include "scenes/Content.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// `output` is replaced on each call, so a test can damage the folder further and check again with
// the same string. The exit status comes back apart from the text, so both can be tested.
int Check(const fs::path& root, std::string& output) {
    std::ostringstream out;
    const int code = app::RunStoryCheck(root, out);
    output = out.str();
    return code;
}

// Binary mode keeps the line ends as written, so a text can be read, damaged and put back without
// moving its lines. A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line of the output but the summary.
std::vector<std::string> ProblemLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    // The last line is taken to be the summary whatever it says, so warnings count among the lines
    // returned. Empty output is left alone, as pop_back on an empty vector is undefined.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty()) lines.pop_back();
    return lines;
}

int LineOf(const std::string& text, const std::string& anchor) {
    const size_t at = text.find(anchor);
    if (at == std::string::npos) return -1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Each test works on its own copy of the game's resources, so it may delete and overwrite books
// while the originals stay whole.
class StoryCheckTest : public ::testing::Test {
protected:
    StoryCheckTest() : root(harness::MakeTempFolder("story-check")) {
        fs::copy(scenes::DefaultResourcesRoot(), root, fs::copy_options::recursive);
    }
    ~StoryCheckTest() override { fs::remove_all(root); }

    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before the next Check reads it. It makes no folders: the parent must already be there,
    // unlike with SmallContent's Put.
    void Write(const fs::path& rel, const std::string& text) { std::ofstream(root / rel) << text; }

    fs::path root;
};

TEST_F(StoryCheckTest, TheGamesOwnContentHasNoProblem) {
    std::string out;
    EXPECT_EQ(Check(root, out), 0) << out;
    const size_t listed = investigation::ReadBookList(root).titles.size();
    EXPECT_NE(out.find(std::to_string(listed) + " books, "), std::string::npos) << out;
    // The line end right after "problems" matters: with warnings the summary goes on with a comma,
    // as in "; 0 problems, 2 warnings", and this search would fail.
    EXPECT_NE(out.find("; 0 problems\n"), std::string::npos) << "no problem and no warning (a night point left in the dark): " << out;
}

TEST_F(StoryCheckTest, ABrokenStoryTemplateIsReportedWithItsFileAndLine) {
    Write("book1/story/story2.xml", "<Story>\n  <Piece name=\"a\">\n</Story>\n");
    std::string out;
    EXPECT_EQ(Check(root, out), 1);
    EXPECT_NE(out.find("story2.xml:"), std::string::npos) << out;
    EXPECT_NE(out.find("; 1 problem"), std::string::npos) << out;
}

TEST_F(StoryCheckTest, AMissingTemplateAndAnUnreadableBookAreReported) {
    // Book 2 stays without its template for the second check too, so from there on the folder
    // holds two faults. That is why the test looks for single messages and not for a count of
    // problems.
    fs::remove(root / "book2" / "story" / "story1.xml");
    std::string out;
    EXPECT_EQ(Check(root, out), 1);
    EXPECT_NE(out.find("missing story template of chapter 1"), std::string::npos) << out;

    Write("book1/book.xml", "<Book><Game>");
    EXPECT_EQ(Check(root, out), 1);
    EXPECT_NE(out.find("book1/book.xml:1: the book is not well-formed XML"), std::string::npos) << out;
    // Book 1 is still in the list of books although it cannot be read, so the summary counts one
    // fewer than are listed: 4 if the list has 5.
    const size_t listed = investigation::ReadBookList(root).titles.size();
    EXPECT_NE(out.find(std::to_string(listed - 1) + " books, "), std::string::npos) << "the others still count: " << out;
}

// A cover the list cannot paint is a warning: the book plays with a plain cover or its number.
TEST_F(StoryCheckTest, CoversThatCannotBePaintedAreWarningsNotProblems) {
    // Book 2 has two faults, a colour that does not read and an emblem that is no story prop, and
    // gets one warning for each. Warnings leave the exit status at 0.
    Write("books.xml", "<Books><Book cover=\"#2c5a7a\" emblem=\"story_lighthouse\">One</Book>"
                       "<Book cover=\"red\" emblem=\"story_portraits\">Two</Book></Books>");
    std::string out;
    EXPECT_EQ(Check(root, out), 0) << out;
    EXPECT_NE(out.find("books.xml: warning: the list of books: book 2: cover not a colour"), std::string::npos) << out;
    EXPECT_NE(out.find("books.xml: warning: the list of books: book 2: emblem \"story_portraits\" is no story prop, "
                       "so its cover shows its number"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("book 1:"), std::string::npos) << "book 1's cover is as it should be:\n" << out;
    EXPECT_NE(out.find("; 0 problems, 2 warnings"), std::string::npos) << out;
}

// A small content folder written by the test: book 1 has a two-picture level and a single-picture
// night level and closes with a question, book 2 one level and no question; each chapter has a
// story template with a sprite from its atlas.
const char* const kBook1 = R"(<?xml version="1.0" encoding="utf-8"?>
<Book>
  <Game>
    <ChapterCount>1</ChapterCount>
    <FailList><Fail>Look again.</Fail></FailList>
    <Suspects culprit="cook">
      <Question>Who took it?</Question>
      <Suspect name="cook" hat="cap"><Title>The cook</Title></Suspect>
      <Suspect name="maid" hat="scarf"><Title>The maid</Title><Against clue="clue_crate">She had no key.</Against></Suspect>
      <Suspect name="boy" beard="none">
        <Title>The boy</Title>
        <Against clue="clue_crate">Too small to lift the crate.</Against>
      </Suspect>
      <Solution>The cook did it.</Solution>
    </Suspects>
  </Game>
  <Chapter>
    <Title>The Cellar</Title>
    <Description>Something is missing.</Description>
    <LevelCount>2</LevelCount>
    <Levels>
      <Level setting="study" seed="1">
        <Points>
          <Point name="key" object="key" change="remove">200,200</Point>
          <Point name="lantern" object="lantern" change="recolour">600,200</Point>
          <Point name="rope" change="add">400,550</Point>
        </Points>
      </Level>
      <Level setting="shore" seed="2" pictures="1">
        <Mode>1</Mode>
        <Points>
          <Point name="crate" object="crate" change="reshape">100,100</Point>
          <Point name="cup" change="remove">160,330</Point>
        </Points>
      </Level>
    </Levels>
    <ClueList>
      <Clue><Name>clue_key</Name><Description>A key.</Description></Clue>
      <Clue><Name>clue_crate</Name><Description>A crate.</Description></Clue>
    </ClueList>
    <LevelClues>
      <LevelClue><Level>1</Level><Point>key</Point><Clue>clue_key</Clue></LevelClue>
      <LevelClue><Level>2</Level><Point>crate</Point><Clue>clue_crate</Clue></LevelClue>
    </LevelClues>
  </Chapter>
</Book>
)";

// The level and its points go without setting, seed, object and change. The clean folder must
// still bring no warning, so this book also shows that those attributes may be left out.
const char* const kBook2 = R"(<Book>
  <Game><ChapterCount>1</ChapterCount><FailList/></Game>
  <Chapter>
    <Title>The Pier</Title>
    <Description>A boat came in at night.</Description>
    <LevelCount>1</LevelCount>
    <Levels>
      <Level>
        <Points>
          <Point name="rope">300,300</Point>
          <Point name="kettle">700,500</Point>
        </Points>
      </Level>
    </Levels>
    <ClueList><Clue><Name>clue_rope</Name><Description>A cut rope.</Description></Clue></ClueList>
    <LevelClues><LevelClue><Level>1</Level><Point>rope</Point><Clue>clue_rope</Clue></LevelClue></LevelClues>
  </Chapter>
</Book>
)";

// Both books use this template. One case swaps ending_correct for a sprite the chapter atlas does
// not have, and the report must then name the piece "keeper" as well, so the two names here belong
// to that message.
const char* const kStory = R"(<Story>
  <Piece name="keeper" pos="0,-300" size="300,300" sprite="ending_correct">
    <Text>Gone</Text>
    <Time duration="1"/>
    <Move end="0,0"/>
  </Piece>
</Story>
)";

class SmallContent : public ::testing::Test {
protected:
    SmallContent() : root(harness::MakeTempFolder("story-small")) { Reset(); }
    ~SmallContent() override { fs::remove_all(root); }

    // Makes the folders on the way, since Reset removes the whole temporary folder first. Binary
    // mode writes the line ends unchanged, which keeps the line numbers LineOf counts.
    void Put(const fs::path& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    // Clears everything before writing, so a file that one case added or removed cannot carry over
    // into the next.
    void Reset() {
        fs::remove_all(root);
        Put("book1/book.xml", kBook1);
        Put("book2/book.xml", kBook2);
        Put("book1/story/story1.xml", kStory);
        Put("book2/story/story1.xml", kStory);
    }
    // Runs the check and expects exactly one problem, in `file` at `line` (0: the file as a whole),
    // whose text holds `fragment`.
    void ExpectOneProblem(const std::string& file, int line, const std::string& fragment) {
        std::string out;
        EXPECT_EQ(Check(root, out), 1) << out;
        std::vector<std::string> lines = ProblemLines(out);
        // Warnings are among these lines too, so damage that also brings a warning fails here.
        // ASSERT leaves this method before lines[0] is read from an empty list; the caller goes on
        // with its next case.
        ASSERT_EQ(lines.size(), 1u) << out;
        const std::string at = file + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
        EXPECT_NE(lines[0].find(at), std::string::npos) << "expected " << at << " in " << lines[0];
        EXPECT_NE(lines[0].find(fragment), std::string::npos) << "expected " << fragment << " in " << lines[0];
        EXPECT_NE(out.find("; 1 problem\n"), std::string::npos) << out;
    }

    fs::path root;
};

TEST_F(SmallContent, ACleanFolderIsCleanAndCounted) {
    std::string out;
    EXPECT_EQ(Check(root, out), 0) << out;
    // The 3 levels are two of book 1 and one of book 2, the 7 points are 3 + 2 + 2, and the 3
    // clues are 2 + 1. A change to kBook1 or kBook2 has to be worked into these figures. Comparing
    // the whole output also shows that a clean folder prints nothing besides the summary.
    EXPECT_EQ(out, "2 books, 2 chapters, 3 levels, 7 points, 3 clues; 0 problems\n");
}

// Each case makes one change to the good content and expects exactly one problem line. That
// catches a fault that goes unnoticed as well as a single mistake that sets off a string of
// further messages.
TEST_F(SmallContent, EachDamageToABookOrTemplateIsReportedOnceAtItsLine) {
    // `find` must occur in the good file, and its first occurrence is the one that changes:
    // clue="clue_crate" is written for both the maid and the boy, and the case that changes it
    // expects the maid's name.
    struct Case {
        const char* what;
        const char* file;
        const char* find;
        std::optional<std::string> replace;  // none: the file is removed
        // Searched for in the file after the change, so it may be text the change brought in, such
        // as </Titel>.
        const char* anchor;                  // the text on the expected line; "" for the file itself
        const char* fragment;
    };
    // Level 1 has the point, but no list holds the clue, so the clue is the row's one fault. Book
    // 1 has two rows already, which makes this one row 3.
    const std::string newRow = "<LevelClue><Level>1</Level><Point>lantern</Point><Clue>clue_lamp</Clue></LevelClue>";
    // Serves two cases: by itself it is a clue no row reveals; together with clue_lamp and two new
    // rows it brings the chapter to 4 rows, one more than the win ending shows.
    const std::string newClue = "<Clue><Name>clue_rope</Name><Description>A rope.</Description></Clue>";
    const std::vector<Case> cases = {
        {"not well-formed", "book1/book.xml", "</Title>", "</Titel>", "</Titel>", "not well-formed XML"},
        {"missing element", "book1/book.xml", "<Name>clue_key</Name>", "", "<Description>A key.",
         "chapter 1 clue 1: missing element <Name> in <Clue>"},
        {"malformed point", "book1/book.xml", "200,200", "200.5,200", "200.5,200",
         "chapter 1 level 1 point \"key\": does not read"},
        {"malformed mode", "book1/book.xml", "<Mode>1</Mode>", "<Mode>night</Mode>", "<Mode>",
         "chapter 1 level 2: <Mode>"},
        {"level count", "book1/book.xml", "<LevelCount>2<", "<LevelCount>3<", "<LevelCount>",
         "chapter 1: LevelCount is 3 but 2 levels are written"},
        {"chapter count", "book1/book.xml", "<ChapterCount>1<", "<ChapterCount>2<", "<ChapterCount>",
         "game: ChapterCount is 2 but 1 chapter is written"},
        {"row names an unknown point", "book1/book.xml", "<Point>key</Point>", "<Point>kye</Point>", "<Point>kye<",
         "chapter 1 clue row 1: level 1 has no point \"kye\""},
        {"row names an unknown clue", "book1/book.xml", "</LevelClues>", newRow + "</LevelClues>", "clue_lamp",
         "chapter 1 clue row 3: no clue \"clue_lamp\""},
        {"clue no row reveals", "book1/book.xml", "</ClueList>", newClue + "</ClueList>", "<Name>clue_rope",
         "chapter 1 clue \"clue_rope\": no <LevelClue> row reveals it"},
        {"duplicate in a level", "book1/book.xml", "name=\"lantern\"", "name=\"rope\"", "400,550",
         "chapter 1 level 1 point \"rope\": a point of that name comes earlier in the level"},
        {"clue point's name in another level", "book1/book.xml", "name=\"cup\"", "name=\"key\"", "160,330",
         "chapter 1 level 2 point \"key\": the name also carries clue \"clue_key\" in level 1"},
        {"tap rectangle outside", "book1/book.xml", "600,200", "1000,200", "1000,200",
         "point \"lantern\": its tap rectangle of 120 pixels reaches beyond"},
        {"patch outside", "book1/book.xml", "160,330", "950,330", "950,330", "point \"cup\": its patch"},
        {"too close", "book1/book.xml", "600,200", "280,230", "280,230",
         "point \"lantern\": too close to \"key\" (line 24) to tap apart"},
        {"a small object's recolour (the difference too small, and what to do)", "book1/book.xml", "<Point name=\"cup\" change=\"remove\">",
         "<Point name=\"cup\" change=\"recolour\">", "name=\"cup\"",
         "object \"cup\" is too small to show a recolour: give the point change=\"add\" or change=\"remove\""},
        {"a small object's reshape", "book1/book.xml", "<Point name=\"cup\" change=\"remove\">",
         "<Point name=\"glasses\" change=\"reshape\">", "name=\"glasses\"",
         "object \"glasses\" is too small to show a reshape: give the point change=\"add\" or change=\"remove\""},
        {"a small object drawn from its point's name", "book1/book.xml", "<Point name=\"cup\" change=\"remove\">",
         "<Point name=\"torch\" change=\"recolour\">", "name=\"torch\"",
         "object \"torch\" is too small to show a recolour: give the point change=\"add\" or change=\"remove\""},
        {"unknown change", "book1/book.xml", "change=\"recolour\"", "change=\"recolur\"", "recolur",
         "point \"lantern\": unknown change \"recolur\""},
        {"size not a number", "book1/book.xml", "change=\"remove\">200,200", "change=\"remove\" size=\"big\">200,200",
         "size=\"big\"", "point \"key\": size \"big\" is not a whole number of pixels"},
        {"unknown time", "book1/book.xml", "seed=\"1\">", "seed=\"1\" time=\"noon\">", "time=\"noon\"",
         "chapter 1 level 1: unknown time \"noon\" (day, dawn or night)"},
        {"car of no carriage", "book1/book.xml", "seed=\"1\">", "seed=\"1\" car=\"dining\">", "car=\"dining\"",
         "chapter 1 level 1: car \"dining\" is no variant of setting \"study\" (only a carriage has cars)"},
        {"unknown car", "book1/book.xml", "setting=\"study\" seed=\"1\">", "setting=\"carriage\" seed=\"1\" car=\"caboose\">",
         "car=\"caboose\"", "car \"caboose\" is no variant of setting \"carriage\" (sleeper, dining, mail, luggage)"},
        {"unknown state", "book1/book.xml", "seed=\"1\">", "seed=\"1\" state=\"ruined\">", "state=\"ruined\"",
         "chapter 1 level 1: unknown state \"ruined\" (kept or abandoned)"},
        {"unknown element", "book1/book.xml", "<Mode>1</Mode>", "<Mod>1</Mod>", "<Mod>",
         "unknown element <Mod> in <Level>: did you mean <Mode>?"},
        {"unknown attribute", "book1/book.xml", "change=\"add\"", "change=\"add\" sise=\"80\"", "sise=",
         "unknown attribute sise= on <Point>: did you mean size=?"},
        {"point outside <Points>", "book1/book.xml", "<Mode>1</Mode>", "<Mode>1</Mode><Point name=\"x\">1,1</Point>",
         "<Mode>1</Mode>", "<Point> inside <Level> is not read there: it belongs in <Points> or <LevelClue>"},
        {"clue list inside a level", "book1/book.xml", "<Mode>1</Mode>", "<Mode>1</Mode><ClueList/>", "<Mode>1",
         "<ClueList> inside <Level> is not read there: it belongs in <Chapter>"},
        {"second single element", "book1/book.xml", "<Mode>1</Mode>", "<Mode>1</Mode>\n<Mode>0</Mode>", "<Mode>0",
         "a second <Mode> in <Level>: the game reads only the first"},
        {"duplicate row", "book1/book.xml", "</LevelClues>", "<LevelClue><Level>2</Level><Point>crate</Point>"
         "<Clue>clue_crate</Clue></LevelClue></LevelClues>", "</LevelClues>", "clue row 3: the same row as row 2"},
        {"a point revealing two clues", "book1/book.xml", "</LevelClues>", "<LevelClue><Level>2</Level><Point>crate"
         "</Point><Clue>clue_key</Clue></LevelClue></LevelClues>", "</LevelClues>",
         "clue row 3: level 2 point \"crate\" already reveals \"clue_crate\" in row 2"},
        {"misspelt name on a line of its own", "book1/book.xml", "<LevelClue><Level>1</Level><Point>key</Point>",
         "<LevelClue>\n<Level>1</Level>\n<Point>kye</Point>", "<Point>kye",
         "chapter 1 clue row 1: level 1 has no point \"kye\""},
        {"more clues than the win ending shows", "book1/book.xml", "</ClueList>\n    <LevelClues>",
         "<Clue><Name>clue_lamp</Name><Description>A lamp.</Description></Clue>" + newClue +
             "</ClueList>\n    <LevelClues><LevelClue><Level>1</Level><Point>lantern</Point><Clue>clue_lamp</Clue>"
             "</LevelClue><LevelClue><Level>1</Level><Point>rope</Point><Clue>clue_rope</Clue></LevelClue>",
         "<LevelClues>", "chapter 1: 4 clue rows, but the win ending has room for 3 clues of a chapter and leaves the rest out"},
        {"text longer than its box", "book1/book.xml", "A key.", std::string(60, 'w') + " " + std::string(900, 'x'),
         "<Clue><Name>clue_key", "chapter 1 clue \"clue_key\": the text does not fit the clue popup"},
        {"culprit who is no suspect", "book1/book.xml", "culprit=\"cook\"", "culprit=\"butler\"", "culprit=",
         "game suspects: the culprit \"butler\" is none of the suspects (\"cook\", \"maid\", \"boy\")"},
        {"no culprit named", "book1/book.xml", " culprit=\"cook\"", "", "<Suspects>", "game suspects: no culprit="},
        {"no solution", "book1/book.xml", "<Solution>The cook did it.</Solution>", "", "<Suspects",
         "game suspects: no <Solution>"},
        {"against an unknown clue", "book1/book.xml", "clue=\"clue_crate\"", "clue=\"clue_lift\"", "clue_lift",
         "game suspect \"maid\": <Against> names the clue \"clue_lift\", which no chapter's <ClueList> holds"},
        {"an innocent without a clue against", "book1/book.xml", "<Against clue=\"clue_crate\">She had no key.</Against>",
         "", "name=\"maid\"", "game suspect \"maid\": no <Against clue=\"...\">"},
        {"two suspects", "book1/book.xml",
         "<Suspect name=\"maid\" hat=\"scarf\"><Title>The maid</Title><Against clue=\"clue_crate\">She had no key.</Against></Suspect>",
         "",
         "<Suspects", "game suspects: 2 <Suspect> written; the question names 3"},
        {"a hat the painter cannot draw", "book1/book.xml", "hat=\"scarf\"", "hat=\"crown\"", "hat=\"crown\"",
         "game suspect \"maid\": hat \"crown\" is not one of none, cap, bowler, scarf, cloche"},
        {"an unknown attribute on a suspect", "book1/book.xml", "beard=\"none\"", "bread=\"none\"", "bread=",
         "unknown attribute bread= on <Suspect>: did you mean beard=?"},
        {"template does not parse", "book1/story/story1.xml", "</Piece>", "</Peice>", "</Peice>", ""},
        {"template sprite missing", "book2/story/story1.xml", "ending_correct", "ending_nowhere", "ending_nowhere",
         "piece \"keeper\": the chapter atlas book2/atlas/chapter1/chapter has no sprite \"ending_nowhere\""},
        {"template missing", "book2/story/story1.xml", "", std::nullopt, "", "missing story template of chapter 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        int line = 0;
        if (c.replace) {
            std::string text = ReadText(root / c.file);
            const size_t at = text.find(c.find);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(c.find).size(), *c.replace);
            Put(c.file, text);
            // Looked up after the change because a replacement may add lines: "second single
            // element" puts <Mode>0</Mode> on the line below the first.
            line = *c.anchor ? LineOf(text, c.anchor) : 0;
        } else {
            fs::remove(root / c.file);
        }
        ExpectOneProblem(c.file, line, c.fragment);
    }
}

// One misspelling gives two problems, so ExpectOneProblem cannot be used: the odd element is
// unknown, and the clue lacks its description.
TEST_F(SmallContent, AMisspeltElementIsNamedBesideWhatGoesMissing) {
    std::string text = ReadText(root / "book1/book.xml");
    const std::string find = "<Description>A key.</Description>";
    text.replace(text.find(find), find.size(), "<Descripton>A key.</Descripton>");
    Put("book1/book.xml", text);
    std::string out;
    EXPECT_EQ(Check(root, out), 1);
    // Both messages share this place, as the clue is written on a single line: one is about the
    // element, the other about the <Clue> around it.
    const std::string at = "book1/book.xml:" + std::to_string(LineOf(text, "<Descripton>")) + ": ";
    EXPECT_NE(out.find(at + "unknown element <Descripton> in <Clue>: did you mean <Description>?"), std::string::npos) << out;
    EXPECT_NE(out.find(at + "chapter 1 clue 1: missing element <Description> in <Clue>"), std::string::npos) << out;
}

// The light sweeps round a rectangle; the middle of the picture is lit only briefly as it passes.
TEST_F(SmallContent, ANightPointTheLightBarelyReachesIsAWarningNotAProblem) {
    std::string text = ReadText(root / "book1/book.xml");
    // Moves the cup, a point of the night level, to 450,320. The 7 is the length of "160,330".
    text.replace(text.find("160,330"), 7, "450,320");
    Put("book1/book.xml", text);
    std::string out;
    EXPECT_EQ(Check(root, out), 0) << out;
    const std::vector<std::string> lines = ProblemLines(out);
    ASSERT_EQ(lines.size(), 1u) << out;
    // The search stops after "for only " because the measured time follows, and its value is left
    // open. A warning is placed like a problem, with the line number before the word "warning".
    EXPECT_NE(lines[0].find("book1/book.xml:" + std::to_string(LineOf(text, "450,320")) +
                            ": warning: chapter 1 level 2 point \"cup\": the night light lights it well (70 % or more) "
                            "for only "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("; 0 problems, 1 warning\n"), std::string::npos) << out;
}

// Artists' pictures replace the drawn ones folder by folder (book1/atlas/chapter1/level1/1.png), so a
// faulty picture is made by writing the drawn ones back with a change.
TEST_F(SmallContent, APictureThatFailsItsLevelIsReportedAtTheRecord) {
    // Holds the pictures the program draws for the small content, written once for the cases to
    // copy from. It lies outside `root`, so it is not part of the content under check.
    const fs::path drawn = harness::MakeTempFolder("story-drawn");
    ASSERT_EQ(app::WriteGeneratedAssets(root, drawn), 0);
    const fs::path level1 = "book1/atlas/chapter1/level1", level2 = "book1/atlas/chapter1/level2";
    const fs::path chapter = "book1/atlas/chapter1/chapter";
    // Copies one atlas folder from the drawn pictures to the same place under `root`, less one
    // file. `leaveOut` is compared with the path inside the atlas folder, so a file deeper down is
    // named with its folder, as in "patch/cupb.png".
    auto copyAtlas = [&](const fs::path& atlas, const std::string& leaveOut) {
        for (const auto& e : fs::recursive_directory_iterator(drawn / atlas)) {
            const fs::path rel = fs::relative(e.path(), drawn);
            if (!e.is_regular_file() || fs::relative(e.path(), drawn / atlas).string() == leaveOut) continue;
            fs::create_directories((root / rel).parent_path());
            fs::copy_file(e.path(), root / rel, fs::copy_options::overwrite_existing);
        }
    };
    // Picture 2 of level 1 with some pixels changed.
    auto editSecond = [&](const std::function<void(platform::Sprite&, const platform::Sprite&)>& edit) {
        copyAtlas(level1, "");
        std::string error;
        std::shared_ptr<platform::Sprite> first = platform::DecodePng(root / level1 / "1.png", error);
        std::shared_ptr<platform::Sprite> second = platform::DecodePng(root / level1 / "2.png", error);
        ASSERT_TRUE(first && second) << error;
        edit(*second, *first);
        ASSERT_TRUE(platform::WritePng(root / level1 / "2.png", *second));
    };
    // Points at the first of a pixel's 4 bytes, with rows stored one after another: in a picture
    // 10 wide, x = 3 and y = 2 gives (2 * 10 + 3) * 4 = 92. Nothing checks x and y, so they must
    // lie inside the picture. `auto&` lets it take the const first picture too.
    auto pixel = [](auto& s, int x, int y) {
        return s.Pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
    };

    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* anchor;  // the line of book.xml, or "" when the folder itself is named
        std::string fragment;
        std::string file = "book1/book.xml";
    };
    const std::string lacks = ": the artist's folder has no ";
    const std::vector<Case> cases = {
        {"missing picture", [&] { copyAtlas(level1, "2.png"); }, "", "chapter 1 level 1" + lacks + "2.png",
         level1.string()},
        {"missing patch", [&] { copyAtlas(level2, "patch/cupb.png"); }, "", "chapter 1 level 2" + lacks + "patch/cupb.png",
         level2.string()},
        {"missing chapter art", [&] { copyAtlas(chapter, "chapter.png"); }, "", "chapter 1" + lacks + "chapter.png",
         chapter.string()},
        {"missing clue picture", [&] { copyAtlas(chapter, "clue_crate.png"); }, "", "chapter 1" + lacks + "clue_crate.png",
         chapter.string()},
        {"a folder that matches no level",
         [&] {
             // The renaming leaves level 1 without an artist's folder. That is no fault by itself,
             // so the one problem is the folder whose name fits no level.
             copyAtlas(level1, "");
             fs::rename(root / level1, root / "book1/atlas/chapter1/levl1");
         },
         "", "chapter 1: matches no level of the chapter (level1 to level2, or chapter)", "book1/atlas/chapter1/levl1"},
        {"a chapter folder past the last chapter", [&] { fs::create_directories(root / "book1/atlas/chapter2"); }, "",
         "matches no chapter of the book (chapter1 to chapter1)", "book1/atlas/chapter2"},
        {"missing portrait", [&] { copyAtlas("book1/atlas/suspects", "maid.png"); }, "",
         "the suspects' portraits" + lacks + "maid.png", "book1/atlas/suspects"},
        {"a file that is no picture of the level",
         [&] {
             copyAtlas(level1, "");
             fs::copy_file(root / level1 / "1.png", root / level1 / "3.png");
         },
         "", "chapter 1 level 1: 3.png is no picture of it", (level1 / "3.png").string()},
        {"a difference away from every point",
         [&] {
             // The square is 40 by 40, which gives the 1600 pixels of the message, and XOR with
             // 0xff changes the first byte whatever it was. Its middle is 520 across and 120 down
             // from the rope at 400,550, about 534 away; the lantern at 600,200 is about 569 away
             // and the key farther still.
             editSecond([&](platform::Sprite& s, const platform::Sprite&) {
                 for (int y = 650; y < 690; ++y)
                     for (int x = 900; x < 940; ++x) pixel(s, x, y)[0] ^= 0xff;
             });
         },
         "400,550", "point \"rope\": 1600 pixels near it differ outside every tap rectangle"},
        {"no difference at a point",
         [&] {
             // Copies the 120 by 120 pixels round the key at 200,200, from 140 to 259 both ways,
             // out of the first picture into the second. That wipes out the difference at this
             // point and leaves the other points as drawn.
             editSecond([&](platform::Sprite& s, const platform::Sprite& first) {
                 for (int y = 140; y < 260; ++y)
                     for (int x = 140; x < 260; ++x) std::copy_n(pixel(first, x, y), 4, pixel(s, x, y));
             });
         },
         "200,200", "point \"key\": the two pictures do not differ inside its tap rectangle"},
    };
    // Read once, since these cases change pictures and leave the book alone, so its line numbers
    // hold throughout.
    const std::string book = ReadText(root / "book1/book.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enough in place of Reset, as the damage is done below book1/atlas and nowhere else. It
        // brings back the state without artist's pictures, in which the check finds no problem.
        fs::remove_all(root / "book1/atlas");
        c.damage();
        ExpectOneProblem(c.file, *c.anchor ? LineOf(book, c.anchor) : 0, c.fragment);
    }
    fs::remove_all(drawn);
}

}  // namespace
