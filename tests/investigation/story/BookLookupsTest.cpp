// Lookups on a book: next level, clues revealed so far, clues and points by name, picture positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "investigation/story/MgrInfo.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"

using namespace investigation;

namespace {

// Four chapters of 1, 2, 3 and 1 levels. Chapter 3's table names a clue it does not have.
constexpr const char* kBook = R"(<Book>
  <Game><ChapterCount>4</ChapterCount><FailList><Fail>again</Fail></FailList></Game>
  <Chapter><Title>One</Title><Description>d</Description><LevelCount>1</LevelCount>
    <Levels><Level><Points><Point name="p">1,1</Point></Points></Level></Levels>
  </Chapter>
  <Chapter><Title>Two</Title><Description>d</Description><LevelCount>2</LevelCount>
    <Levels>
      <Level><Points><Point name="a">1,1</Point></Points></Level>
      <Level><Points><Point name="b">2,2</Point></Points></Level>
    </Levels>
    <ClueList>
      <Clue><Name>A</Name><Description>clue a</Description></Clue>
      <Clue><Name>B</Name><Description>clue b</Description></Clue>
    </ClueList>
    <LevelClues>
      <LevelClue><Level>2</Level><Point>b</Point><Clue>B</Clue></LevelClue>
      <LevelClue><Level>1</Level><Point>a</Point><Clue>A</Clue></LevelClue>
    </LevelClues>
  </Chapter>
  <Chapter><Title>Three</Title><Description>d</Description><LevelCount>3</LevelCount>
    <Levels>
      <Level><Points><Point name="c">1,1</Point></Points></Level>
      <Level><Points><Point name="d">2,2</Point><Point name="ghost">3,3</Point></Points></Level>
      <Level><Points><Point name="e">3,3</Point></Points></Level>
    </Levels>
    <ClueList>
      <Clue><Name>C</Name><Description>clue c</Description></Clue>
      <Clue><Name>D</Name><Description>clue d</Description></Clue>
      <Clue><Name>E</Name><Description>clue e</Description></Clue>
    </ClueList>
    <LevelClues>
      <LevelClue><Level>1</Level><Point>c</Point><Clue>C</Clue></LevelClue>
      <LevelClue><Level>2</Level><Point>d</Point><Clue>D</Clue></LevelClue>
      <LevelClue><Level>2</Level><Point>ghost</Point><Clue>Missing</Clue></LevelClue>
      <LevelClue><Level>3</Level><Point>e</Point><Clue>E</Clue></LevelClue>
    </LevelClues>
  </Chapter>
  <Chapter><Title>Four</Title><Description>d</Description><LevelCount>1</LevelCount>
    <Levels><Level><Points><Point name="f">1,1</Point></Points></Level></Levels>
    <ClueList><Clue><Name>F</Name><Description>clue f</Description></Clue></ClueList>
    <LevelClues><LevelClue><Level>1</Level><Point>f</Point><Clue>F</Clue></LevelClue></LevelClues>
  </Chapter>
</Book>)";

// Chapter and level arguments count from 0, so chapter 1 is the one titled Two. The Level numbers
// in the LevelClues tables count from 1.
class BookLookupsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can index chapterList up
    // to 3 without checking it again.
    void SetUp() override {
        auto doc = platform::XmlDocument::Parse(kBook, "lookups");
        ASSERT_TRUE(doc);
        book.ReadXml(doc->Root());
        ASSERT_EQ(book.chapterList.size(), 4u);
    }

    // Keeps the order of the clues, so comparing with a list of names checks the sequence as well
    // as the content.
    static std::vector<std::string> Names(const std::vector<InfoClue>& clues) {
        std::vector<std::string> out;
        for (const InfoClue& c : clues) out.push_back(c.name);
        return out;
    }

    MgrInfo book;
    // Capturing starts before SetUp, so a test that expects an empty log also proves that reading
    // the book logged nothing, even with the unknown clue in chapter 3's table.
    platform::LogCapture log;
};

TEST_F(BookLookupsTest, NextLevelStepsThroughChaptersAndWraps) {
    struct Case {
        int chapter, level;
        MgrInfo::LevelPosition next;
    };
    // The next level is level + 1 while the chapter has one, otherwise level 0 of the next
    // chapter, and after the last chapter {0, 0}. For {1, 1}, level 2 is past chapter 1's two
    // levels, which gives {2, 0}; {1, 5} takes the same path.
    const Case cases[] = {
        {0, 0, {1, 0}},  // a one-level chapter
        {1, 0, {1, 1}}, {1, 1, {2, 0}}, {2, 0, {2, 1}},
        {2, 1, {2, 2}}, {2, 2, {3, 0}}, {3, 0, {0, 0}},  // the book's last level
        {1, 5, {2, 0}},                                  // beyond the chapter's end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(book.GetNextLevel(c.chapter, c.level), c.next) << c.chapter << "," << c.level;
    }
    // Wrapping round and a level beyond the end are ordinary answers, so neither is logged.
    EXPECT_TRUE(log.Lines().empty());
}

// The result equals that of wrapping at the end of the book; the log entry is what tells the two
// apart. 4 is the first index past the four chapters.
TEST_F(BookLookupsTest, NextLevelOfAChapterTheBookDoesNotHaveIsTheFirstLevel) {
    EXPECT_EQ(book.GetNextLevel(4, 0), (MgrInfo::LevelPosition{0, 0}));
    EXPECT_EQ(book.GetNextLevel(-1, 0), (MgrInfo::LevelPosition{0, 0}));
    EXPECT_TRUE(log.Contains("GetNextLevel: no chapter 4"));
    MgrInfo empty;
    // Even chapter 0 is absent here, so {0, 0} is no proof that such a level exists.
    EXPECT_EQ(empty.GetNextLevel(0, 0), (MgrInfo::LevelPosition{0, 0}));
}

TEST_F(BookLookupsTest, FindCluesFollowsTheUnlockPosition) {
    struct Case {
        // unLockChapter is compared with the chapter index, but unLockLevel with the table's Level
        // numbers, which start at 1. That is why unLockLevel 0 reveals nothing in the current
        // chapter.
        int chapter, unLockChapter, unLockLevel;
        std::vector<std::string> clues;
    };
    // A chapter before unLockChapter gives its whole clue list, the current one gives the table
    // rows whose Level is at most unLockLevel, and a later one gives nothing. For {1, 1, 2} both
    // rows qualify and B's row stands first, so the answer is B, A; once the chapter is finished
    // the clue list gives A, B.
    const Case cases[] = {
        {1, 2, 0, {"A", "B"}},  // a finished chapter: all its clues, in list order
        {2, 2, 0, {}},          // rows of level 1 need unLockLevel 1
        {2, 2, 1, {"C"}},
        {2, 2, 2, {"C", "D"}},  // the row naming a missing clue is left out
        {2, 2, 3, {"C", "D", "E"}},
        {3, 2, 5, {}},     // a chapter not reached yet
        {1, 1, 1, {"A"}},  // table order, not clue-list order
        {1, 1, 2, {"B", "A"}},
        {0, 3, 0, {}},  // a finished chapter without clues
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(book.FindClues(c.chapter, c.unLockChapter, c.unLockLevel)), c.clues)
            << c.chapter << " at " << c.unLockChapter << "," << c.unLockLevel;
    }
    // Comes from the cases that reach level 2 of chapter 2, where the ghost row is looked up and
    // dropped.
    EXPECT_TRUE(log.Contains("Not Find Clue=Missing"));
    // Names compares names only, so this checks that the rest of the record comes along too.
    std::vector<InfoClue> finished = book.FindClues(1, 2, 0);
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].description, "clue a");
}

TEST_F(BookLookupsTest, FindCluesOfAChapterTheBookDoesNotHaveIsEmpty) {
    // At unLockChapter 10, chapter 9 would count as finished, so its absence has to be noticed
    // before its clue list is read.
    EXPECT_TRUE(book.FindClues(9, 10, 0).empty());
    EXPECT_TRUE(log.Contains("FindClues: no chapter 9"));
}

// Both lookups return a pointer, null when the name is unknown, but only the clue lookup logs a
// miss.
TEST_F(BookLookupsTest, ClueAndPointByName) {
    const InfoChapter& chapter = book.chapterList[2];
    const InfoClue* d = chapter.GetClue("D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->description, "clue d");
    // Compares addresses: the result points into infoClueList, so it holds only as long as that
    // vector is not changed.
    EXPECT_EQ(d, &chapter.infoClueList[1]) << "the chapter's own record";
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(chapter.GetClue("d"), nullptr) << "names match exactly";
    EXPECT_TRUE(log.Contains("Not Find Clue=d"));

    // Drops the message from the failed clue lookup, so that the empty log at the end speaks for
    // the point lookups alone.
    log.Clear();
    const InfoLevel& level = chapter.infoLevelList[1];
    // The ghost point exists even though the clue its table row names does not; points are found
    // without regard to the clue table.
    ASSERT_NE(level.GetPointInfo("ghost"), nullptr);
    EXPECT_EQ(level.GetPointInfo("ghost")->point, platform::Vector2(3, 3));
    EXPECT_EQ(level.GetPointInfo("nobody"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a missing point is not logged";
}

TEST(InfoLevelPointInfoTest, FirstPointOfTheNameWins) {
    InfoLevel level;
    level.pointList = {InfoPoint{"x", {1, 1}}, InfoPoint{"y", {2, 2}}, InfoPoint{"x", {3, 3}}};
    // The address tells the two points named x apart: index 0 is expected, not index 2.
    EXPECT_EQ(level.GetPointInfo("x"), &level.pointList[0]);
}

// Each call makes a new object, so two pictures of equal size are still different pictures. The
// tests rely on that to tell two-picture levels from single-picture ones.
std::shared_ptr<platform::Sprite> Picture(int width, int height) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

// A 1000 x 800 picture; point (250, 200).
class PointUVTest : public ::testing::Test {
protected:
    // pic2 is left to each test, since whether it is the same object as pic1 decides how the
    // centre is found.
    void SetUp() override {
        level.pointList.push_back(InfoPoint{"spot", {250, 200}});
        level.pic1 = Picture(1000, 800);
    }
    InfoLevel level;
    platform::LogCapture log;
};

TEST_F(PointUVTest, TwoPictureLevelUsesThePointAsTheCentre) {
    level.pic2 = Picture(1000, 800);              // same size, a different picture
    level.pointList[0].spTop = Picture(100, 40);  // ignored: only single-picture levels have patches
    // u is 250 / 1000 = 0.25 and v is 1 - 200 / 800 = 0.75, since the point's y runs down and v
    // runs up. Had the patch been used, the centre (300, 220) would give 0.3 and 0.725.
    platform::Vector2 uv = level.GetPointUV(0);
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.75f);
}

TEST_F(PointUVTest, SinglePictureLevelUsesThePatchCentre) {
    level.pic2 = level.pic1;
    level.pointList[0].spTop = Picture(100, 40);
    level.pointList[0].spBottom = Picture(60, 60);
    // The point is the patch's corner, so half the patch size is added: 250 + 100 / 2 = 300 and
    // 200 + 40 / 2 = 220. With both patches present the top one is used.
    EXPECT_EQ(level.pointList[0].GetCenterPoint(), platform::Vector2(300, 220));
    platform::Vector2 uv = level.GetPointUV(0);
    EXPECT_FLOAT_EQ(uv.x, 0.3f);
    EXPECT_FLOAT_EQ(uv.y, 1.0f - 220.0f / 800.0f);

    level.pointList[0].spTop.reset();  // the bottom patch stands in
    // Half of the 60 x 60 patch gives 250 + 30 and 200 + 30. The fallback is silent, as the empty
    // log shows.
    EXPECT_EQ(level.pointList[0].GetCenterPoint(), platform::Vector2(280, 230));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PointUVTest, WithoutWhatItNeedsItLogsAndGivesTheOrigin) {
    level.pic2 = level.pic1;  // single-picture, but no patches loaded
    // With no patch to measure, the point itself is returned unchanged.
    EXPECT_EQ(level.pointList[0].GetCenterPoint(), platform::Vector2(250, 200));
    EXPECT_TRUE(log.Contains("has no patch sprite"));

    // Index 1 is just past the only point. (0, 0) is also a valid corner of the picture, so only
    // the log marks it as a failure.
    EXPECT_EQ(level.GetPointUV(1), platform::Vector2(0, 0));
    EXPECT_EQ(level.GetPointUV(-1), platform::Vector2(0, 0));
    EXPECT_TRUE(log.Contains("GetPointUV: no point 1"));

    // Without a picture there is no size to divide by. Both references are dropped, so the level
    // holds no picture at all.
    level.pic1.reset();
    level.pic2.reset();
    EXPECT_EQ(level.GetPointUV(0), platform::Vector2(0, 0));
    EXPECT_TRUE(log.Contains("top picture is not loaded"));
}

}  // namespace
