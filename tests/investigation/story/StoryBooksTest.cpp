// Books as the game gets them: assembled from XML, registered from the resources folder, loaded by
// path; and the authored books themselves, as many as resources/books.xml lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "tests/support/Harness.h"

using namespace investigation;

namespace {

// Exercises the way a story book goes from XML to records: the text is put into the resource
// registry, by RegisterText directly or by RegisterStoryBooks from files in a folder, and
// MgrInfo::Load then turns it into chapters, levels and clues. Results are judged by the records
// returned and by lines in the harness log. Registry and log are shared state, so the tests start
// from a Harness of their own; the one for a missing folder relies on nothing being left at
// book1/book. The last suite runs over the resources folder four directories above this source
// file, so it judges content rather than code.
const std::filesystem::path kResources =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources";

using harness::NoScenes;

using harness::RegisterText;

// The count and the levels are passed separately so that a test can write a LevelCount that
// disagrees with the levels. The chapter has no clue elements, which Load accepts.
std::string Chapter(int levelCount, const std::string& levels) {
    return "<Chapter><Title>T</Title><Description>D</Description><LevelCount>" + std::to_string(levelCount) +
           "</LevelCount><Levels>" + levels + "</Levels></Chapter>";
}

// Short level for tests that look at counts and positions. None of them asks IsPlayable; the test
// of the rules of play brings its own level, with points further inside the picture.
const std::string kLevel = "<Level><Points><Point name=\"p\">1,2</Point></Points></Level>";
// The count of 9 matches none of the books built here, yet they load: Load does not compare
// ChapterCount with the chapters written. Agreement is demanded of the authored books further
// down.
const std::string kGame = "<Game><ChapterCount>9</ChapterCount><FailList><Fail>f</Fail></FailList></Game>";

TEST(StoryBooksTest, LoadReadsARegisteredBook) {
    harness::Harness h(NoScenes());
    // The key is the file's path below the resources folder without its extension, the same one
    // RegisterStoryBooks uses for book1/book.xml.
    RegisterText("book1/book", "<Book>" + kGame + Chapter(2, kLevel + kLevel) + Chapter(1, kLevel) + "</Book>");
    std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
    ASSERT_TRUE(book);
    EXPECT_EQ(book->game.chapterCount, 9) << "kept as written, though the book has two chapters";
    ASSERT_EQ(book->chapterList.size(), 2u);
    EXPECT_EQ(book->chapterList[0].infoLevelList.size(), 2u);
    EXPECT_EQ(book->chapterList[1].infoLevelList[0].pointList[0].point, platform::Vector2(1, 2));
    EXPECT_TRUE(book->chapterList[0].infoClueList.empty()) << "a chapter may have no clues";
    // Both indices count from 0. Chapter 1 has a single level, so level 0 is the last of the book
    // and the next position wraps round to the first level of the first chapter.
    EXPECT_EQ(book->GetNextLevel(1, 0), (MgrInfo::LevelPosition{0, 0}));
}

// The field logged holds just a piece of the expected line, so the wording around it can change
// without touching the table.
struct BadBookCase {
    const char* what;
    std::string text;
    const char* logged;
};

TEST(StoryBooksTest, ABookThatDoesNotReadIsNoneWithALogLine) {
    // Chapter and row numbers in the messages count from 1. The clue row case writes LevelCount 0
    // and no levels, which agree with each other, so that reading gets as far as the row and fails
    // on its lacking <Clue>.
    const BadBookCase cases[] = {
        {"malformed XML", "<Book><Game>", "is not well-formed XML"},
        {"no game record", "<Book>" + Chapter(1, kLevel) + "</Book>", "missing element <Game>"},
        {"no chapters", "<Book>" + kGame + "</Book>", "at least one <Chapter>"},
        {"fewer levels than counted", "<Book>" + kGame + Chapter(2, kLevel) + "</Book>",
         "chapter 1: LevelCount is 2 but 1 levels are written"},
        {"more levels than counted", "<Book>" + kGame + Chapter(1, kLevel) + Chapter(1, kLevel + kLevel) + "</Book>",
         "chapter 2: LevelCount is 1"},
        {"a bad clue row",
         "<Book>" + kGame +
             "<Chapter><Title>T</Title><Description>D</Description><LevelCount>0</LevelCount>"
             "<LevelClues><LevelClue><Level>1</Level><Point>p</Point></LevelClue></LevelClues></Chapter></Book>",
         "chapter 1 clue row 1: missing element <Clue>"},
    };
    // A new harness for each case keeps a line logged by an earlier case from satisfying the
    // searches in the log.
    for (const BadBookCase& c : cases) {
        harness::Harness h(NoScenes());
        RegisterText("book2/book", c.text);
        // Load reports failure by an empty pointer and not by an exception, so callers have to
        // test the result; the reason is found in the log alone.
        EXPECT_FALSE(MgrInfo::Load("book2/book")) << c.what;
        EXPECT_TRUE(h.log().Contains("story book book2/book")) << c.what;
        EXPECT_TRUE(h.log().Contains(c.logged)) << c.what;
    }
}

// A level that breaks a rule of play keeps its place, with why, and the rest of the book loads.
TEST(StoryBooksTest, ALevelThatBreaksARuleIsLeftOutAndTheBookLoads) {
    // The two points lie 400 pixels apart, well over the 120 pixel side of a tap rectangle, so
    // this level passes the rule on overlapping. In the overlapping case below they are 50 apart
    // in both directions.
    const std::string good = "<Level><Points><Point name=\"a\">200,200</Point><Point name=\"b\">600,200</Point>"
                             "</Points></Level>";
    struct Case {
        const char* what;
        std::string level;
        const char* refusal;
    };
    const Case cases[] = {
        {"no points", "<Level><Points/></Level>", "chapter 1 level 2: a level needs at least one <Point>"},
        {"no <Points>", "<Level><Mode>0</Mode></Level>", "chapter 1 level 2: missing element <Points> in <Level>"},
        {"a point that does not read", "<Level><Points><Point name=\"a\">1.5,200</Point></Points></Level>",
         "chapter 1 level 2 point \"a\": does not read"},
        {"a bad mode", "<Level><Mode>night</Mode><Points><Point name=\"a\">200,200</Point></Points></Level>",
         "chapter 1 level 2: <Mode>"},
        {"a point without a name", "<Level><Points><Point>200,200</Point></Points></Level>",
         "chapter 1 level 2 point 1: the point has no name"},
        {"a point outside the picture", "<Level><Points><Point name=\"a\">2000,200</Point></Points></Level>",
         "chapter 1 level 2 point \"a\": its tap rectangle of 120 pixels reaches beyond the 1024 x 768 picture"},
        {"two points of one name",
         "<Level><Points><Point name=\"a\">200,200</Point>\n<Point name=\"a\">600,200</Point></Points></Level>",
         "chapter 1 level 2 point \"a\": a point of that name comes earlier in the level, at line 1"},
        {"tap rectangles overlapping",
         "<Level><Points><Point name=\"a\">200,200</Point><Point name=\"b\">250,250</Point></Points></Level>",
         "chapter 1 level 2 point \"b\": too close to \"a\" (line 1) to tap apart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness h(NoScenes());
        // LevelCount 3 includes the level that will be refused. The good levels on either side
        // show that reading carries on after it and that the numbering does not shift.
        RegisterText("book1/book", "<Book>" + kGame + Chapter(3, good + c.level + good) + "</Book>");
        std::shared_ptr<MgrInfo> book = MgrInfo::Load("book1/book");
        ASSERT_TRUE(book);
        const std::vector<InfoLevel>& levels = book->chapterList[0].infoLevelList;
        ASSERT_EQ(levels.size(), 3u) << "the refused level keeps its place";
        EXPECT_TRUE(levels[0].IsPlayable());
        EXPECT_TRUE(levels[2].IsPlayable());
        // Stops the case when the level counts as playable, since front() in the next check needs
        // a refusal to be there; on an empty vector it is undefined.
        ASSERT_FALSE(levels[1].IsPlayable());
        // Compared as a prefix because the table leaves out the tail of some messages, such as
        // what follows <Mode>.
        EXPECT_TRUE(levels[1].refusals.front().starts_with(c.refusal)) << levels[1].refusals.front();
        // The place appears twice in the logged line: "chapter 1 level 2 is left out: chapter 1
        // level 2: a level needs at least one <Point>".
        EXPECT_TRUE(h.log().Contains("story book book1/book: chapter 1 level 2 is left out: " + std::string(c.refusal)));
    }
}

TEST(StoryBooksTest, MissingResourcesFolderRegistersNoBook) {
    harness::Harness h(NoScenes());
    // This folder is not created, so neither a list nor a book folder can be found. Registration
    // still tries book1, which is why the log names that path.
    std::filesystem::path nowhere = h.dataFolder() / "no-such-resources";
    EXPECT_EQ(RegisterStoryBooks(nowhere), 0);
    EXPECT_TRUE(
        h.log().Contains("story book not registered: cannot read " + (nowhere / "book1" / "book.xml").string()));
    // Asks the registry itself as well as Load, so that an empty asset left under the key would be
    // noticed.
    EXPECT_FALSE(platform::Resources::Load<platform::TextAsset>("book1/book"));
    EXPECT_FALSE(MgrInfo::Load("book1/book"));
    EXPECT_TRUE(h.log().Contains("story book missing: nothing is registered at book1/book"));
}

// There is no books.xml here and the first book cannot be read. The failure must not end the run,
// and book2 keeps its own number in its key instead of moving up to book1.
TEST(StoryBooksTest, OneBookPresentRegistersThatOne) {
    harness::Harness h(NoScenes());
    std::filesystem::path root = h.dataFolder() / "res";
    std::filesystem::create_directories(root / "book2");
    std::filesystem::create_directories(root / "book1" / "book.xml");  // a folder where the file should be
    {
        // The stream lives in a block of its own so that it is closed, and the text written out,
        // before RegisterStoryBooks reads the file.
        std::ofstream out(root / "book2" / "book.xml");
        out << "<Book>" << kGame << Chapter(1, kLevel) << "</Book>";
    }
    // The return value counts the books registered, not the folders found.
    EXPECT_EQ(RegisterStoryBooks(root), 1);
    EXPECT_TRUE(h.log().Contains("cannot read " + (root / "book1" / "book.xml").string()));
    EXPECT_FALSE(MgrInfo::Load("book1/book"));
    std::shared_ptr<MgrInfo> second = MgrInfo::Load("book2/book");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->game.failList, std::vector<std::string>{"f"});
}

// The list of books: its titles in order, the count it gives, and the folders counting without it.
TEST(StoryBooksTest, TheListOfBooksGivesTheirCountAndTitles) {
    harness::Harness h(NoScenes());
    const std::filesystem::path root = h.dataFolder() / "res";
    // Three readable books stay on disk through all the cases, so the count changes with the list
    // alone: two titles listed give 2, although a third folder is there.
    for (const char* book : {"book1", "book2", "book3"}) {
        std::filesystem::create_directories(root / book);
        // The unnamed stream is destroyed at the end of the statement, which closes the file.
        std::ofstream(root / book / "book.xml") << "<Book>" << kGame << Chapter(1, kLevel) << "</Book>";
    }
    struct Case {
        const char* what;
        std::optional<std::string> list;  // none: no books.xml
        std::vector<std::string> titles;
        const char* logged;  // "" for nothing
    };
    // A book without a title gets one from its position, so the third entry becomes "Book 3" even
    // though the second has its own. A list that cannot be used falls back to the folders, with
    // the same made-up titles and a line in the log.
    const std::vector<Case> cases = {
        {"as listed", "<Books><Book>The Museum</Book><Book>The Manor</Book></Books>", {"The Museum", "The Manor"}, ""},
        {"an untitled book", "<Books><Book/><Book>Two</Book><Book/></Books>", {"Book 1", "Two", "Book 3"}, ""},
        {"no list", std::nullopt, {"Book 1", "Book 2", "Book 3"}, "books.xml cannot be read; the folders book1 to book3"},
        {"not well-formed", "<Books><Book>x</Books>", {"Book 1", "Book 2", "Book 3"}, "books.xml is not well-formed XML"},
        {"no book listed", "<Books/>", {"Book 1", "Book 2", "Book 3"}, "books.xml lists no <Book> in <Books>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one harness, so both the log and the list of the case before have to go.
        // Removing a list that does not exist is no error, which covers the first case and the one
        // after "no list".
        h.log().Clear();
        std::filesystem::remove(root / "books.xml");
        if (c.list) std::ofstream(root / "books.xml") << *c.list;
        // No case lists more than three books, so the count equals the titles. The minimum keeps
        // the expectation right for a longer list, as only three folders hold a book.
        EXPECT_EQ(RegisterStoryBooks(root), static_cast<int>(std::min<size_t>(c.titles.size(), 3)));
        EXPECT_EQ(RegisteredBookTitles(), c.titles);
        if (*c.logged) {
            EXPECT_TRUE(h.log().Contains(c.logged));
        } else {
            // The colon after the plural marks lines about the list as a whole; lines about a
            // single book start with "story book" and do not match.
            EXPECT_FALSE(h.log().Contains("story books:"));
        }
    }
}

// Covers: optional attributes of <Book>, registered beside the titles; one that cannot be used is a
// warning and a plain cover, never a book less.
TEST(StoryBooksTest, TheListGivesEachBookItsCoverAndAPlainOneWhereItsAttributesDoNotRead) {
    harness::Harness h(NoScenes());
    const std::filesystem::path root = h.dataFolder() / "res";
    std::filesystem::create_directories(root / "book1");
    std::ofstream(root / "book1" / "book.xml") << "<Book>" << kGame << Chapter(1, kLevel) << "</Book>";
    std::ofstream(root / "books.xml") << "<Books>"
                                         "<Book cover=\"#2c5a7a\" emblem=\"story_lighthouse\">One</Book>"
                                         "<Book>Two</Book>"
                                         "<Book cover=\"navy\" emblem=\"story_train\">Three</Book>"
                                         "<Book cover=\"#10203040\" emblem=\"../../etc/passwd\">Four</Book>"
                                         "</Books>";
    // Colour and emblem are judged separately: "navy" is dropped while the emblem beside it stays.
    // Six digits give an opaque colour, eight carry the alpha last, so #10203040 has alpha 0x40 /
    // 255, about 0.25.
    const std::vector<BookCover> expected = {
        {platform::Color{0x2c / 255.0f, 0x5a / 255.0f, 0x7a / 255.0f, 1}, "story_lighthouse"},
        {},
        {std::nullopt, "story_train"},
        {platform::Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f}, ""},
    };
    // Reads the list without registering anything, so the problems can be looked at as data before
    // the same ones turn up in the log.
    const BookList list = ReadBookList(root);
    EXPECT_EQ(list.titles, (std::vector<std::string>{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(list.covers, expected);
    // One problem each from books 3 and 4. Book 2 has no attributes at all, which is the plain
    // cover and not a problem.
    EXPECT_EQ(list.coverProblems.size(), 2u);
    EXPECT_TRUE(list.problem.empty()) << "cover attributes never stop the list";

    // Only book1 has a file here. Titles and covers are still registered for the four listed, so
    // these lists may be longer than the number of books that load.
    RegisterStoryBooks(root);
    EXPECT_TRUE(h.log().Contains("book 3: cover not a colour"));
    EXPECT_TRUE(h.log().Contains("book 4: emblem \"../../etc/passwd\" is not a sprite name"));
    EXPECT_EQ(RegisteredBookCovers(), expected) << "the covers read back as registered";
    EXPECT_EQ(RegisteredBookTitles().size(), 4u);
}

// The authored books: everything the game relies on when it plays them.
class AuthoredBooksTest : public ::testing::TestWithParam<std::string> {};

// The parameter is a registry key such as book1/book. A failure here usually calls for a change to
// that book's XML, as the expectations describe content.
TEST_P(AuthoredBooksTest, ReadsAndHoldsTogether) {
    harness::Harness h(NoScenes());
    // Registers the listed books together and wants as many as there are titles, so a listed book
    // whose file cannot be read fails here.
    ASSERT_EQ(RegisterStoryBooks(kResources), static_cast<int>(ReadBookList(kResources).titles.size())) << kResources;
    std::shared_ptr<MgrInfo> book = MgrInfo::Load(GetParam());
    ASSERT_TRUE(book) << GetParam();
    EXPECT_EQ(book->game.chapterCount, static_cast<int>(book->chapterList.size()));
    EXPECT_GE(book->game.failList.size(), 2u);
    for (const std::string& fail : book->game.failList) EXPECT_FALSE(fail.empty());
    EXPECT_GE(book->chapterList.size(), 2u);

    for (size_t c = 0; c < book->chapterList.size(); ++c) {
        const InfoChapter& chapter = book->chapterList[c];
        SCOPED_TRACE("chapter " + std::to_string(c + 1));
        EXPECT_FALSE(chapter.title.empty());
        EXPECT_FALSE(chapter.description.empty());
        EXPECT_GE(chapter.levelCount, 2);
        // Starts empty for each chapter: a name may come back in another chapter, but not in
        // another level of the same one.
        std::set<std::string> pointNames;
        for (const InfoLevel& level : chapter.infoLevelList) {
            EXPECT_TRUE(level.mode == 0 || level.mode == 1);
            EXPECT_GE(level.pointList.size(), 4u);
            for (const InfoPoint& p : level.pointList) {
                EXPECT_TRUE(pointNames.insert(p.name).second) << "point names are unique in a chapter: " << p.name;
                // Pictures are 1024 x 768; a point must leave room for a patch inside the picture.
                EXPECT_TRUE(p.point.x >= 0 && p.point.x < 1024 && p.point.y >= 0 && p.point.y < 768) << p.name;
            }
        }
        std::set<std::string> revealed;
        for (const InfoLevelClue& row : chapter.levelClueList) {
            // Rows count levels from 1. This has to stop the test rather than just note a failure,
            // because the next line uses level - 1 as an index; Load has already made sure that
            // levelCount equals the number of levels.
            ASSERT_TRUE(row.level >= 1 && row.level <= chapter.levelCount) << row.point;
            EXPECT_TRUE(chapter.infoLevelList[static_cast<size_t>(row.level - 1)].GetPointInfo(row.point))
                << "the row's point is in its level: " << row.point;
            EXPECT_TRUE(chapter.GetClue(row.clue)) << row.clue;
            revealed.insert(row.clue);
        }
        // Closes the circle: rows must name clues that exist, and here each clue must be named by
        // some row, or a player could not collect it.
        for (const InfoClue& clue : chapter.infoClueList) {
            EXPECT_TRUE(revealed.count(clue.name)) << "every clue can be found: " << clue.name;
            EXPECT_FALSE(clue.description.empty());
        }
        // A finished chapter shows every clue.
        EXPECT_EQ(book->FindClues(static_cast<int>(c), static_cast<int>(c) + 1, 0).size(), chapter.infoClueList.size());
    }
    auto last = static_cast<int>(book->chapterList.size()) - 1;
    // From the last level of the last chapter the book starts over at the first, as in the small
    // book above.
    EXPECT_EQ(book->GetNextLevel(last, book->chapterList.back().levelCount - 1), (MgrInfo::LevelPosition{0, 0}));
    // Comes last so that it also covers what the FindClues calls in the loop have logged.
    EXPECT_FALSE(h.log().Contains("Not Find Clue="));
}

// One case per book the shipped list names.
std::vector<std::string> ListedBooks() {
    // Runs while the parameterised tests are being set up, outside any test body and without a
    // Harness, so it may use the files but not the registry.
    std::vector<std::string> paths;
    for (size_t b = 1; b <= ReadBookList(kResources).titles.size(); ++b) paths.push_back("book" + std::to_string(b) + "/book");
    return paths;
}

// Test names may hold letters, digits and underscores, so the key with its slash cannot serve. The
// index counts from 0, hence the 1 added: the first case is book1.
INSTANTIATE_TEST_SUITE_P(Books, AuthoredBooksTest, ::testing::ValuesIn(ListedBooks()),
                         [](const auto& param) { return std::string("book") + std::to_string(param.index + 1); });

}  // namespace
