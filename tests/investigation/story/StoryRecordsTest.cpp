// Reading each story record from its XML element: required children, defaults, bad numbers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "investigation/story/InfoChapter.h"
#include "investigation/story/InfoClue.h"
#include "investigation/story/InfoClueList.h"
#include "investigation/story/InfoGame.h"
#include "investigation/story/InfoLevel.h"
#include "investigation/story/InfoLevelClue.h"
#include "investigation/story/InfoPoint.h"
#include "investigation/story/XmlTools.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"

using namespace investigation;

namespace {

// Hands small XML texts to the ReadXml of the story records, with no Harness or registry in
// between, and looks at the fields filled or the XmlReadError thrown. Doc parses the text and Read
// fills a new record from its root, while the tests about reading twice keep one record and read
// into it again. Together they fix what counts as present, absent or badly written, and that a
// failed read leaves a record as it was. Doc throws a different exception type, so a typing
// mistake in a test's XML is not taken for a record refusing its input.
platform::XmlDocument Doc(const std::string& text) {
    auto doc = platform::XmlDocument::Parse(text, "test");
    if (!doc) throw std::runtime_error("test XML does not parse: " + text);
    return std::move(*doc);
}

// The document is a named local because the element passed to ReadXml belongs to it. It is gone
// when the record is returned, so records must hold their own copies of names and texts.
template <class R>
R Read(const std::string& text) {
    platform::XmlDocument doc = Doc(text);
    R record;
    record.ReadXml(doc.Root());
    return record;
}

// The reader is stored as a function on an element, which lets one table cover record types that
// share no base class here.
struct ReadCase {
    const char* what;
    std::function<void(const platform::XmlElement&)> read;
    const char* xml;
    bool ok;
};

// Reads into a record the caller already holds, where Read would start from a new one; that is
// what shows whether old contents are replaced or kept.
void ReadInto(InfoGame& r, const platform::XmlElement& e) { r.ReadXml(e); }

TEST(StoryRecordsTest, EachRecordFailsWithoutItsRequiredChildren) {
    // Each lambda reads into a temporary, so no case can lean on values left by another.
    auto game = [](const platform::XmlElement& e) { InfoGame().ReadXml(e); };
    auto chapter = [](const platform::XmlElement& e) { InfoChapter().ReadXml(e); };
    auto level = [](const platform::XmlElement& e) { InfoLevel().ReadXml(e); };
    auto point = [](const platform::XmlElement& e) { InfoPoint().ReadXml(e); };
    auto clue = [](const platform::XmlElement& e) { InfoClue().ReadXml(e); };
    auto clues = [](const platform::XmlElement& e) { InfoClueList().ReadXml(e); };
    auto row = [](const platform::XmlElement& e) { InfoLevelClue().ReadXml(e); };
    // An element counts as present even when empty, so <Title/> and <FailList/> pass while leaving
    // them out fails. Children are looked for directly below the element, not deeper. The records
    // do not look at the name of the element itself, which is why <G>, <C> and <R> will do.
    const ReadCase cases[] = {
        {"game complete", game, "<G><ChapterCount>2</ChapterCount><FailList/></G>", true},
        {"game without ChapterCount", game, "<G><FailList/></G>", false},
        {"game without FailList", game, "<G><ChapterCount>2</ChapterCount></G>", false},
        {"game with a bad count", game, "<G><ChapterCount>two</ChapterCount><FailList/></G>", false},
        {"chapter complete", chapter, "<C><Title/><Description/><LevelCount>1</LevelCount></C>", true},
        {"chapter without Title", chapter, "<C><Description/><LevelCount>1</LevelCount></C>", false},
        {"chapter without Description", chapter, "<C><Title/><LevelCount>1</LevelCount></C>", false},
        {"chapter without LevelCount", chapter, "<C><Title/><Description/></C>", false},
        {"chapter with a title only deeper down", chapter,
         "<C><X><Title/></X><Description/><LevelCount>1</LevelCount></C>", false},
        {"level complete", level, "<L><Points/></L>", true},
        {"level without Points", level, "<L><Mode>1</Mode></L>", false},
        {"level with a bad point", level, "<L><Points><Point>1,2</Point><Point>3</Point></Points></L>", false},
        {"level with a bad Mode", level, "<L><Points/><Mode>night</Mode></L>", false},
        {"point without a position", point, "<Point name=\"a\"/>", false},
        {"point with a bad mode", point, "<Point mode=\"x\">1,2</Point>", false},
        {"clue complete", clue, "<Clue><Name>n</Name><Description>d</Description></Clue>", true},
        {"clue without Name", clue, "<Clue><Description>d</Description></Clue>", false},
        {"clue without Description", clue, "<Clue><Name>n</Name></Clue>", false},
        {"clue list without clues", clues, "<ClueList/>", true},
        {"clue list with a bad clue", clues, "<ClueList><Clue><Name>n</Name></Clue></ClueList>", false},
        {"row complete", row, "<R><Level>1</Level><Point>p</Point><Clue>c</Clue></R>", true},
        {"row without Level", row, "<R><Point>p</Point><Clue>c</Clue></R>", false},
        {"row without Point", row, "<R><Level>1</Level><Clue>c</Clue></R>", false},
        {"row without Clue", row, "<R><Level>1</Level><Point>p</Point></R>", false},
        {"row with a bad Level", row, "<R><Level>1.5</Level><Point>p</Point><Clue>c</Clue></R>", false},
    };
    for (const ReadCase& c : cases) {
        platform::LogCapture log;
        // Parsed outside the expectations, so text that is not well-formed ends the test with
        // Doc's own error.
        platform::XmlDocument doc = Doc(c.xml);
        if (c.ok) {
            EXPECT_NO_THROW(c.read(doc.Root())) << c.what;
        } else {
            // Wants exactly this type or one derived from it; any other exception counts as a
            // failure.
            EXPECT_THROW(c.read(doc.Root()), XmlReadError) << c.what;
        }
    }
}

TEST(StoryRecordsTest, MissingChildErrorNamesTheElement) {
    platform::XmlDocument doc = Doc("<Chapter><Title>t</Title><LevelCount>1</LevelCount></Chapter>");
    // Caught by hand because the text of the error is wanted as well as its type. FAIL leaves the
    // test if ReadXml returns normally.
    try {
        InfoChapter().ReadXml(doc.Root());
        FAIL() << "no error";
    } catch (const XmlReadError& e) {
        EXPECT_NE(std::string(e.what()).find("<Description>"), std::string::npos) << e.what();
    }
}

TEST(StoryRecordsTest, GameReadsCountAndFailTextsInOrder) {
    // Blanks around the number are allowed, elements other than <Fail> are passed over, and an
    // empty <Fail/> gives an empty text instead of being skipped, so the positions match the file.
    InfoGame g = Read<InfoGame>(
        "<Game><ChapterCount> 3 </ChapterCount><FailList><Fail>First</Fail><Other>x</Other><Fail>再试一次</Fail>"
        "<Fail/></FailList></Game>");
    EXPECT_EQ(g.chapterCount, 3);
    EXPECT_EQ(g.failList, (std::vector<std::string>{"First", "再试一次", ""}));
    // An empty ChapterCount reads as 0, while "two" is an error. The <Mode> of a level is stricter
    // and refuses to be empty.
    EXPECT_EQ(Read<InfoGame>("<Game><ChapterCount/><FailList/></Game>").chapterCount, 0) << "empty count is 0";
}

TEST(StoryRecordsTest, ReadingReplacesListsAndFailedReadingKeepsTheRecord) {
    platform::XmlDocument first = Doc("<Game><ChapterCount>1</ChapterCount><FailList><Fail>a</Fail></FailList></Game>");
    platform::XmlDocument second =
        Doc("<Game><ChapterCount>2</ChapterCount><FailList><Fail>b</Fail></FailList></Game>");
    // The count is bad but the fail text is good, so a reader that stored the list before failing
    // on the count would show "c" below.
    platform::XmlDocument broken =
        Doc("<Game><ChapterCount>x</ChapterCount><FailList><Fail>c</Fail></FailList></Game>");
    InfoGame g;
    ReadInto(g, first.Root());
    ReadInto(g, second.Root());
    EXPECT_EQ(g.failList, std::vector<std::string>{"b"});
    // After this the record must still hold the 2 and "b" of the second document: nothing of the
    // broken one may have been stored.
    EXPECT_THROW(ReadInto(g, broken.Root()), XmlReadError);
    EXPECT_EQ(g.chapterCount, 2);
    EXPECT_EQ(g.failList, std::vector<std::string>{"b"});

    platform::XmlDocument levelA =
        Doc("<L><Points><Point name=\"a\">1,1</Point><Point name=\"b\">2,2</Point></Points></L>");
    platform::XmlDocument levelB = Doc("<L><Points><Point name=\"c\">3,3</Point></Points></L>");
    InfoLevel level;
    // One sprite serves both as picture and as point art; the test just needs a pointer that is
    // not null to recognise later.
    auto pic = std::make_shared<platform::Sprite>();
    level.ReadXml(levelA.Root());
    level.pic1 = pic;
    level.pointList[0].spTop = pic;
    // Goes from two points to one. A reader that appended would end with three, and one that reset
    // the whole level would lose pic1.
    level.ReadXml(levelB.Root());
    ASSERT_EQ(level.pointList.size(), 1u);
    EXPECT_EQ(level.pointList[0].name, "c");
    EXPECT_EQ(level.pic1, pic) << "reading never touches the sprites";

    platform::XmlDocument clues = Doc("<ClueList><Clue><Name>x</Name><Description>y</Description></Clue></ClueList>");
    platform::XmlDocument noClues = Doc("<ClueList/>");
    InfoClueList list;
    list.ReadXml(clues.Root());
    // Reading a list with no clues must empty the record, not leave the clue from the reading
    // before.
    list.ReadXml(noClues.Root());
    EXPECT_TRUE(list.clueList.empty());
}

struct PointCase {
    const char* xml;
    const char* name;
    float x;
    float y;
    int32_t mode;
};

TEST(StoryRecordsTest, PointNameModeAndPosition) {
    // An absent mode gives 1 and an empty one gives 0, so leaving the attribute out and leaving it
    // blank mean different things. Blanks and line breaks around the numbers are allowed, a
    // position may be negative, and a point without a name still reads; refusing such a point is
    // left to the loading of the book.
    const PointCase cases[] = {
        {"<Point name=\"lamp\">120,340</Point>", "lamp", 120, 340, 1},
        {"<Point name=\"lamp\" mode=\"\">120,340</Point>", "lamp", 120, 340, 0},
        {"<Point name=\"lamp\" mode=\"2\">120,340</Point>", "lamp", 120, 340, 2},
        {"<Point mode=\" 0 \">\n  5, 6\n</Point>", "", 5, 6, 0},
        {"<Point name=\"钥匙\">0,-3</Point>", "钥匙", 0, -3, 1},
    };
    for (const PointCase& c : cases) {
        InfoPoint p = Read<InfoPoint>(c.xml);
        EXPECT_EQ(p.name, c.name) << c.xml;
        EXPECT_EQ(p.point, platform::Vector2(c.x, c.y)) << c.xml;
        EXPECT_EQ(p.mode, c.mode) << c.xml;
        // Reading fills in texts and numbers; the sprite pointers stay empty until something else
        // sets them.
        EXPECT_FALSE(p.spTop || p.spBottom) << c.xml;
    }
}

TEST(StoryRecordsTest, BadPointPositionLogsAndFailsTheWholeLevel) {
    platform::LogCapture log;
    // Positions are whole numbers, so 10.5 is refused. The first point is good and comes before
    // the bad one, which is what makes half a list possible in the first place.
    platform::XmlDocument doc =
        Doc("<L><Points><Point name=\"a\">1,2</Point><Point name=\"b\">10.5,3</Point></Points></L>");
    InfoLevel level;
    EXPECT_THROW(level.ReadXml(doc.Root()), XmlReadError);
    EXPECT_TRUE(log.Contains("ParseV2 text=10.5,3"));
    EXPECT_TRUE(level.pointList.empty()) << "a level that failed to read keeps no half of its points";
}

// The expected mode has no meaning where ok is false, as the test moves on after seeing the
// exception.
struct LevelModeCase {
    const char* xml;
    bool ok;
    int32_t mode;
};

TEST(StoryRecordsTest, LevelModeIsStrictWhenWrittenAndZeroWhenAbsent) {
    // Absent gives 0, but an empty <Mode> is an error in both spellings, unlike the empty mode
    // attribute of a point. The order of <Mode> and <Points> does not matter, and 1.0 is not
    // accepted as a whole number.
    const LevelModeCase cases[] = {
        {"<L><Points/></L>", true, 0},
        {"<L><Points/><Mode>1</Mode></L>", true, 1},
        {"<L><Mode> 0 </Mode><Points/></L>", true, 0},
        {"<L><Points/><Mode></Mode></L>", false, 0},
        {"<L><Points/><Mode/></L>", false, 0},
        {"<L><Points/><Mode>1.0</Mode></L>", false, 0},
    };
    for (const LevelModeCase& c : cases) {
        platform::XmlDocument doc = Doc(c.xml);
        InfoLevel level;
        if (!c.ok) {
            EXPECT_THROW(level.ReadXml(doc.Root()), XmlReadError) << c.xml;
            continue;
        }
        level.ReadXml(doc.Root());
        EXPECT_EQ(level.mode, c.mode) << c.xml;
    }
}

TEST(StoryRecordsTest, LevelReadsItsPointsInDocumentOrder) {
    // The <Note/> between the points is passed over without leaving a gap, so the point after it
    // has index 1.
    InfoLevel level = Read<InfoLevel>(
        "<Level><Mode>1</Mode><Points><Point name=\"a\">1,2</Point><Note/><Point name=\"b\" mode=\"3\">3,4</Point>"
        "</Points><Points><Point name=\"ignored\">0,0</Point></Points></Level>");
    ASSERT_EQ(level.pointList.size(), 2u) << "only the first <Points> counts";
    EXPECT_EQ(level.pointList[0].name, "a");
    EXPECT_EQ(level.pointList[1].point, platform::Vector2(3, 4));
    EXPECT_EQ(level.pointList[1].mode, 3);
    EXPECT_EQ(level.mode, 1);
}

TEST(StoryRecordsTest, ChapterReadsOnlyItsTextsAndCount) {
    platform::XmlDocument doc =
        Doc("<Chapter><Title>The Keeper</Title><Description>Gone at dusk.</Description><LevelCount>4</LevelCount>"
            "<Levels><Level><Points/></Level></Levels></Chapter>");
    InfoChapter chapter;
    // Put in before reading to show that ReadXml leaves lists it does not own alone; here the clue
    // must still be there afterwards.
    chapter.infoClueList.push_back({"kept", "by whoever assembles the book"});
    chapter.ReadXml(doc.Root());
    EXPECT_EQ(chapter.title, "The Keeper");
    EXPECT_EQ(chapter.description, "Gone at dusk.");
    // Four levels are counted and one is written, and that is no error at this stage.
    // MgrInfo::Load is where the two are compared, and there a mismatch costs the whole book.
    EXPECT_EQ(chapter.levelCount, 4);
    EXPECT_TRUE(chapter.infoLevelList.empty());
    EXPECT_EQ(chapter.infoClueList.size(), 1u);
}

TEST(StoryRecordsTest, ClueRowAndClueTexts) {
    // The row keeps the level as written, counted from 1; whoever uses it as an index has to
    // subtract one.
    InfoLevelClue row =
        Read<InfoLevelClue>("<LevelClue><Level>2</Level><Point>key</Point><Clue>clue_key</Clue></LevelClue>");
    EXPECT_EQ(row.level, 2);
    EXPECT_EQ(row.point, "key");
    EXPECT_EQ(row.clue, "clue_key");
    InfoClueList list = Read<InfoClueList>(
        "<ClueList><Clue><Name>a</Name><Description>first</Description></Clue><Other/>"
        "<Clue><Name>b</Name><Description><![CDATA[<second>]]></Description></Clue></ClueList>");
    ASSERT_EQ(list.clueList.size(), 2u);
    EXPECT_EQ(list.clueList[0].name, "a");
    // The CDATA section comes through as plain text with its angle brackets, so a description may
    // contain characters that XML would otherwise take for markup.
    EXPECT_EQ(list.clueList[1].description, "<second>");
}

}  // namespace
