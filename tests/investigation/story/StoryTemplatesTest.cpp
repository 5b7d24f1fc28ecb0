// Story templates as data: the XML format read into an object tree, its problems reported with
// their lines, registration from the resources folder, and the chapters' authored stories played.
#include "investigation/story/StoryTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/AniMove.h"
#include "investigation/play/AniNight.h"
#include "investigation/play/AniRotate.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/AniTime.h"
#include "investigation/play/BlackWhiteAni.h"
#include "investigation/play/ComRotZ.h"
#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::GameObject;
using platform::Vector2;

namespace {

// Covers story templates from XML text to a story playing on a canvas. Check lists the problems of
// a text, Build makes a tree of GameObjects whose root carries an AniSystem, and
// RegisterStoryTemplates does this for the files of the listed books and puts the results into the
// resource registry. From there a template is loaded as an AniSystem, copied under a canvas and
// started with PlayIn. Sprites depend on an atlas being registered beforehand, so several tests
// build with and without one.
const std::filesystem::path kResources =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources";

using harness::NoScenes;

// Throws instead of returning null, so a piece that was not built ends the test with its path in
// the message and not with a crash on a null pointer.
GameObject& Child(const GameObject& obj, const std::string& path) {
    platform::Transform* t = obj.transform().Find(path);
    if (!t) throw std::runtime_error("no " + path + " below " + obj.name());
    return t->gameObject();
}

// A story every part of the format shows up in.
const char* const kFullStory = R"(<Story>
  <Piece name="back" size="1080,1920" color="#102030"/>
  <Piece name="actor" pos="-600,-100" size="200,400" angle="15" color="#ff000080" shape="rounded" sprite="hero">
    <Time duration="0.5" inDelay="1" outDelay="2" autoOut="true"/>
    <Move end="-200,-100"/>
    <Rotate speed="-2"/>
    <Text size="30" color="#00ff00" align="left">Hello</Text>
    <Piece name="badge" pos="0,220" size="40,40" shape="circle" active="false"/>
  </Piece>
  <Piece name="caption" pos="0,900">
    <Text>Chapter</Text>
    <Time/>
    <Move end="0,700"/>
  </Piece>
  <Piece name="effects">
    <Spin speed="45"/>
    <Circle speed="3" radiusX="10" radiusY="5" offsetX="1" offsetY="-2"/>
    <Night/>
    <Glow icon="actor" circle="back"/>
    <Hand actor="actor" actorIn="caption" handIn="back" hand="back" radius="6"/>
  </Piece>
</Story>)";

TEST(StoryTemplatesTest, BuildsEveryPartOfTheFormat) {
    harness::Harness h(NoScenes());
    // The arguments after the text are the file name used in log lines, the name of the root
    // object and the registry path of the chapter's atlas. Nothing is registered at that path
    // here, so the sprite "hero" is replaced by a placeholder.
    std::unique_ptr<GameObject> root = StoryTemplates::Build(kFullStory, "full.xml", "story9", "book1/atlas/chapter9/chapter");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "story9");
    ASSERT_TRUE(root->GetComponent<AniSystem>());
    EXPECT_EQ(platform::UI::RectOf(*root).anchorMin(), Vector2(0, 0)) << "fills its parent";
    EXPECT_EQ(platform::UI::RectOf(*root).anchorMax(), Vector2(1, 1));

    GameObject& back = Child(*root, "back");
    // 0x10, 0x20 and 0x30 are 16, 32 and 48 out of 255. Six digits leave the colour opaque.
    EXPECT_EQ(back.GetComponent<platform::Image>()->color(), (platform::Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    EXPECT_FALSE(back.GetComponent<AniTime>()) << "not animated without a Time";

    GameObject& actor = Child(*root, "actor");
    const platform::RectTransform& rect = platform::UI::RectOf(actor);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-600, -100));
    EXPECT_EQ(rect.sizeDelta(), Vector2(200, 400));
    EXPECT_NEAR(actor.transform().localEulerAngles().z, 15, 1e-3f);
    const platform::Image& image = *actor.GetComponent<platform::Image>();
    ASSERT_TRUE(image.sprite()) << "the rounded placeholder, the atlas being absent";
    EXPECT_EQ(image.sprite()->shape, "rounded");
    // The last two of eight digits are the alpha: 0x80 is 128.
    EXPECT_FLOAT_EQ(image.color().a, 128 / 255.0f);
    const AniTime& time = *actor.GetComponent<AniTime>();
    EXPECT_EQ(time.duration, 0.5f);
    EXPECT_EQ(time.inDelay, 1.0f);
    EXPECT_EQ(time.outDelay, 2.0f);
    EXPECT_TRUE(time.autoOut);
    // <Move> gives only the end; the start is taken from the pos of the piece, here -600,-100.
    EXPECT_EQ(actor.GetComponent<AniMove>()->start, Vector2(-600, -100));
    EXPECT_EQ(actor.GetComponent<AniMove>()->end, Vector2(-200, -100));
    EXPECT_EQ(actor.GetComponent<AniRotate>()->speed, -2);
    // The actor already has an image, so its text goes onto a child object named "Text". The
    // caption below has no image and carries the text itself, so code looking for texts has to
    // search children too.
    const platform::Text& hello = *Child(actor, "Text").GetComponent<platform::Text>();
    EXPECT_EQ(hello.text(), "Hello");
    EXPECT_EQ(hello.fontSize, 30);
    EXPECT_EQ(hello.alignment, platform::TextAnchor::MiddleLeft);
    EXPECT_FALSE(Child(actor, "badge").activeSelf());
    EXPECT_EQ(Child(actor, "badge").GetComponent<platform::Image>()->sprite()->shape, "circle");

    GameObject& caption = Child(*root, "caption");
    EXPECT_EQ(caption.GetComponent<platform::Text>()->text(), "Chapter") << "a caption alone sits on the piece";
    // An empty <Time/> is enough to animate a piece and takes the defaults, one second and no
    // automatic way out.
    EXPECT_EQ(caption.GetComponent<AniTime>()->duration, 1.0f);
    EXPECT_EQ(caption.GetComponent<AniTime>()->autoOut, false);
    EXPECT_FALSE(caption.GetComponent<AniRotate>());

    GameObject& effects = Child(*root, "effects");
    // The tags do not share the names of their components: <Spin> becomes ComRotZ, <Circle>
    // AniHintPoint, <Glow> AniHintLight and <Hand> BlackWhiteAni.
    EXPECT_EQ(effects.GetComponent<ComRotZ>()->speed, 45.0f);
    const AniHintPoint& circle = *effects.GetComponent<AniHintPoint>();
    EXPECT_EQ(circle.speed, 3.0f);
    EXPECT_EQ(circle.radiusY, 5.0f);
    EXPECT_EQ(circle.offsetY, -2.0f);
    EXPECT_TRUE(effects.GetComponent<AniNight>());
    // <Glow> and <Hand> name other pieces, and Build turns the names into pointers to the parts
    // needed: the image of a piece here, its transform for actorIn below.
    EXPECT_EQ(effects.GetComponent<AniHintLight>()->imageIcon.get(), &image);
    const BlackWhiteAni& hand = *effects.GetComponent<BlackWhiteAni>();
    EXPECT_EQ(hand.actorInPos.get(), &caption.transform());
    EXPECT_EQ(hand.imageHand.get(), back.GetComponent<platform::Image>());
    EXPECT_FALSE(hand.actorOutPos) << "may be left out";
    EXPECT_EQ(hand.radius, 6.0f);
}

TEST(StoryTemplatesTest, SpritesComeFromTheChapterAtlasAndPlaceholdersStandInForTheRest) {
    harness::Harness h(NoScenes());
    const char* story = R"(<Story>
  <Piece name="hero" size="200,400" color="#ff0000" shape="circle" sprite="hero"/>
  <Piece name="villain" size="200,400" color="#0000ff" sprite="villain"/>
</Story>)";
    const std::string atlasPath = "book2/atlas/chapter1/chapter";

    // No atlas is registered yet. Both pieces ask for a sprite, but the lack of the atlas is
    // logged once per story and not once per piece.
    std::unique_ptr<GameObject> bare = StoryTemplates::Build(story, "s.xml", "story1", atlasPath);
    ASSERT_TRUE(bare);
    EXPECT_EQ(h.log().Count("no atlas"), 1) << "one line for the whole story";
    EXPECT_EQ(Child(*bare, "hero").GetComponent<platform::Image>()->color(), (platform::Color{1, 0, 0, 1}));
    // Without a shape the piece is a plain rectangle, drawn by the image's colour alone; only the
    // other shapes need a placeholder sprite.
    EXPECT_FALSE(Child(*bare, "villain").GetComponent<platform::Image>()->sprite()) << "a rect needs no sprite";

    auto hero = std::make_shared<platform::Sprite>();
    hero->name = "hero";
    // The atlas holds the hero but no villain, so a single build shows both the found and the
    // lacking sprite.
    platform::Resources::Register<platform::SpriteAtlas>(
        atlasPath, std::make_shared<platform::SpriteAtlas>("chapter", std::vector<platform::SpritePtr>{hero}));
    // The counts below have to belong to the second build; the "no atlas" line of the first would
    // spoil the last one.
    h.log().Clear();
    std::unique_ptr<GameObject> drawn = StoryTemplates::Build(story, "s.xml", "story1", atlasPath);
    ASSERT_TRUE(drawn);
    const platform::Image& heroImage = *Child(*drawn, "hero").GetComponent<platform::Image>();
    EXPECT_EQ(heroImage.sprite(), platform::SpritePtr(hero));
    // The red of the template is for the placeholder. Left on, it would tint the real sprite, so
    // the colour goes back to white.
    EXPECT_EQ(heroImage.color(), platform::Color::White()) << "real art is drawn as it is";
    EXPECT_TRUE(heroImage.preserveAspect);
    // A sprite the atlas does not have costs one log line, and the piece keeps its blue rectangle.
    EXPECT_EQ(Child(*drawn, "villain").GetComponent<platform::Image>()->color(), (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(h.log().Count("has no sprite \"villain\""), 1);
    EXPECT_EQ(h.log().Count("no atlas"), 0);
}

// The line is the one the problem must be reported at, counted from 1, and message is a piece of
// the expected text.
struct BadStory {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

class StoryTemplatesBadTest : public testing::TestWithParam<BadStory> {};

TEST_P(StoryTemplatesBadTest, IsReportedWithItsLine) {
    harness::Harness h(NoScenes());
    const BadStory& c = GetParam();
    // Check and Build are given the same text, so the list of problems and the refusal to build
    // cannot drift apart unnoticed. Each text must hold exactly one problem.
    std::vector<StoryTemplates::Problem> problems = StoryTemplates::Check(c.text);
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].line, c.line) << c.what;
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
    EXPECT_FALSE(StoryTemplates::Build(c.text, "bad.xml", "story1", "atlas"));
    // The form is file, colon, line, colon, so a log line leads straight to the place to edit.
    EXPECT_TRUE(h.log().Contains("story template bad.xml:" + std::to_string(c.line) + ": "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoryTemplatesBadTest,
    testing::Values(
        BadStory{"malformed", "<Story>\n<Piece>\n</Story>", 3, "malformed XML"},
        BadStory{"another root", "<Scene/>", 1, "not <Story>"},
        BadStory{"position", "<Story>\n<Piece pos=\"1,b\"/>\n</Story>", 2, "pos: not an integer"},
        BadStory{"three numbers", "<Story>\n\n<Piece size=\"1,2,3\"/></Story>", 3, "size: not two numbers"},
        BadStory{"empty size", "<Story><Piece size=\"0,10\"/></Story>", 1, "size: not positive"},
        BadStory{"colour", "<Story>\n<Piece color=\"red\"/></Story>", 2, "color: not a colour"},
        BadStory{"shape", "<Story>\n<Piece shape=\"star\"/></Story>", 2, "shape: not \"rect\""},
        BadStory{"duration", "<Story>\n<Piece>\n<Time duration=\"long\"/></Piece></Story>", 3, "duration: not a number"},
        BadStory{"negative delay", "<Story><Piece>\n<Time inDelay=\"-1\"/></Piece></Story>", 2, "negative time"},
        BadStory{"autoOut", "<Story><Piece>\n<Time autoOut=\"yes\"/></Piece></Story>", 2, "autoOut: not \"true\""},
        BadStory{"move without end", "<Story><Piece><Time/>\n<Move/></Piece></Story>", 2, "<Move> needs end"},
        BadStory{"move without time", "<Story>\n<Piece name=\"p\"><Move end=\"1,1\"/></Piece></Story>", 2,
                 "has no <Time>"},
        BadStory{"turns", "<Story><Piece><Time/>\n<Rotate speed=\"1.5\"/></Piece></Story>", 2, "speed: not an integer"},
        BadStory{"unknown part", "<Story><Piece name=\"p\">\n<Fade/></Piece></Story>", 2, "unknown element <Fade>"},
        BadStory{"unknown name", "<Story><Piece name=\"a\" color=\"#000000\"/>\n<Piece><Glow icon=\"a\" circle=\"b\"/></Piece></Story>",
                 2, "no piece named \"b\""},
        BadStory{"name twice", "<Story><Piece name=\"a\"/><Piece name=\"a\"/>\n<Piece><Hand actor=\"x\" actorIn=\"a\" handIn=\"x\" hand=\"x\"/></Piece>\n<Piece name=\"x\" shape=\"rect\"/></Story>",
                 2, "more than one piece named \"a\""},
        BadStory{"glow on a piece without an image", "<Story><Piece name=\"a\"/><Piece name=\"b\" shape=\"rect\"/>\n<Piece><Glow icon=\"a\" circle=\"b\"/></Piece></Story>",
                 2, "piece \"a\" has no image"}),
    [](const testing::TestParamInfo<BadStory>& param) {
        // Test names allow no blanks, so "move without end" becomes "movewithoutend". The labels
        // must still differ once blanks and signs are gone, because a suite needs unique names.
        std::string name;
        for (const char* p = param.param.what; *p; ++p) {
            // isalnum is undefined for negative values, which a plain char can have; hence the
            // cast.
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        }
        return name;
    });

TEST(StoryTemplatesTest, ChecksEveryProblemOfAStoryInOrder) {
    harness::Harness h(NoScenes());
    std::vector<StoryTemplates::Problem> problems = StoryTemplates::Check(
        "<Story>\n<Piece pos=\"x\" color=\"#12\"/>\n<Piece>\n<Time duration=\"?\"/>\n</Piece>\n<Other/>\n</Story>");
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[1].line, 2);
    EXPECT_EQ(problems[2].line, 4);
    EXPECT_EQ(problems[3].line, 6);
    EXPECT_TRUE(StoryTemplates::Check("<Story/>").empty()) << "an empty story is a story";
}

// Gives a test a temporary resources folder to fill. The folder is deleted in the destructor, so
// it also goes when an assertion ends the test early.
class StoryFolder : public testing::Test {
protected:
    StoryFolder() : h(NoScenes()), root(harness::MakeTempFolder("stories")) {}
    ~StoryFolder() override { std::filesystem::remove_all(root); }

    // Creates the folders on the way, so a test can name a nested file at once. The stream is a
    // temporary, so the file is closed on return.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }

    harness::Harness h;
    std::filesystem::path root;
};

TEST_F(StoryFolder, RegistersTheWellFormedStoriesAndLeavesOutTheBrokenOnesWithTheirFileAndLine) {
    Write("book1/story/story1.xml", "<Story><Piece name=\"a\"><Time/></Piece></Story>");
    Write("book1/story/story2.xml", "<Story>\n  <Piece>\n    <Time duration=\"x\"/>\n  </Piece>\n</Story>");
    Write("book3/story/story12.xml", "<Story/>");
    Write("book1/story/story01.xml", "<Story/>");
    Write("book1/story/notes.txt", "not a story");
    Write("covers/story/story1.xml", "<Story/>");
    Write("book4/story/story1.xml", "<Story/>");

    EXPECT_EQ(RegisterStoryTemplates(root, 3), 2) << "book4 is beyond the three listed books";
    const std::string broken = (root / "book1/story/story2.xml").string();
    EXPECT_TRUE(h.log().Contains("story template " + broken + ":3: <Time> duration: not a number"));
    // A name with a leading zero is passed over with a log line and not registered as story1,
    // whose place is taken by the proper file.
    EXPECT_TRUE(h.log().Contains("story01.xml: ignored"));

    // Templates are asked for by their AniSystem, the component on the root, and not as plain
    // objects.
    EXPECT_TRUE(platform::Resources::Load<AniSystem>("book1/story/story1"));
    EXPECT_TRUE(platform::Resources::Load<AniSystem>("book3/story/story12"));
    EXPECT_FALSE(platform::Resources::Load<AniSystem>("book1/story/story2"));
    EXPECT_FALSE(platform::Resources::Load<AniSystem>("book1/story/story01"));
    EXPECT_FALSE(platform::Resources::Registry().Contains("book4/story/story1"));
    // A folder that does not exist gives 0 and no exception.
    EXPECT_EQ(RegisterStoryTemplates(root / "nowhere", 3), 0);
}

// A book folder written before its line in books.xml: the game's content holds the listed book's
// stories and none of the unlisted folder's, with or without a list (the folders count up to the
// first gap then).
TEST(StoryTemplatesTest, TheGameRegistersTheStoriesOfTheListedBooksOnly) {
    struct Case {
        const char* name;
        const char* list;  // books.xml, or none
        std::vector<int> folders;
        std::vector<int> played;
    };
    // In the second case there is no list and the folders are 1 and 3. Counting stops at the gap,
    // so only book1 is registered even though book3 is on disk. In the other two the list decides,
    // and the extra folder is left out.
    const std::vector<Case> cases = {
        {"listed", "<Books><Book>One</Book></Books>", {1, 2}, {1}},
        {"unlisted", nullptr, {1, 3}, {1}},
        {"listed-two", "<Books><Book>One</Book><Book>Two</Book></Books>", {1, 2, 3}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path root = harness::MakeTempFolder(std::string("listed-stories-") + c.name);
        // A relative link target is resolved from the folder of the link, not from the working
        // directory, and the path derived from __FILE__ may be relative. Made absolute, the links
        // below hold in either case.
        const std::filesystem::path resources = std::filesystem::absolute(kResources);
        std::filesystem::create_directory_symlink(resources / "fonts", root / "fonts");
        if (c.list) std::ofstream(root / "books.xml") << c.list;
        for (int b : c.folders) {
            // Links stand in for copies of the books. remove_all at the end deletes the links
            // themselves and does not follow them, so the real resources stay.
            std::filesystem::create_directory_symlink(resources / ("book" + std::to_string(b)),
                                                      root / ("book" + std::to_string(b)));
        }
        {
            // The harness starts on this root and does the registering itself, so the list and the
            // links have to be in place before it is made. Its block ends before the folder is
            // removed.
            harness::Harness h({.resourcesRoot = root});
            for (int b : c.folders) {
                const bool listed = std::find(c.played.begin(), c.played.end(), b) != c.played.end();
                const std::string story = "book" + std::to_string(b) + "/story/story1";
                // Looks in the registry directly, which answers the question for unlisted books
                // too without trying to load them.
                EXPECT_EQ(platform::Resources::Registry().Contains(story), listed) << story;
            }
        }
        std::filesystem::remove_all(root);
    }
}

// Every chapter of every listed book has a story that builds, shows the chapter's title and plays
// for 4 to 8 seconds once copied under a canvas.
TEST(StoryTemplatesTest, EveryChapterHasAStoryThatPlaysInForFourToEightSeconds) {
    harness::Harness h(NoScenes());
    // The books come first: their chapters say how many stories there should be and which title
    // each one shows.
    const int books = RegisterStoryBooks(kResources);
    ASSERT_EQ(books, static_cast<int>(ReadBookList(kResources).titles.size()));
    size_t chapters = 0;
    for (int book = 1; book <= books; ++book) {
        const std::string path = "book" + std::to_string(book) + "/book";
        std::shared_ptr<MgrInfo> info = MgrInfo::Load(path);
        ASSERT_TRUE(info) << path;
        chapters += info->chapterList.size();
    }
    // Compares totals only. That each story sits at the right chapter follows from the loads by
    // path in the loop below.
    ASSERT_EQ(static_cast<size_t>(RegisterStoryTemplates(kResources, books)), chapters) << "one story per chapter";
    GameObject& canvas = platform::UI::CreateCanvas();
    for (int book = 1; book <= books; ++book) {
        std::shared_ptr<MgrInfo> info = MgrInfo::Load("book" + std::to_string(book) + "/book");
        ASSERT_TRUE(info);
        for (size_t chapter = 1; chapter <= info->chapterList.size(); ++chapter) {
            const std::string path = "book" + std::to_string(book) + "/story/story" + std::to_string(chapter);
            SCOPED_TRACE(path);
            AniSystem* story = platform::Resources::Load<AniSystem>(path);
            ASSERT_TRUE(story);
            // Plays a copy, so the registered template keeps its starting positions and can be
            // copied again.
            GameObject& copy = platform::Instantiate(story->gameObject(), &canvas.transform());
            AniSystem& played = *copy.GetComponent<AniSystem>();

            std::vector<AniTime*> pieces = played.GetComponentsInChildren<AniTime>();
            EXPECT_GE(pieces.size(), 4u);
            EXPECT_LE(pieces.size(), 8u);
            bool titled = false;
            for (platform::Text* text : copy.GetComponentsInChildren<platform::Text>()) {
                // The title has to be the whole text of one Text, not a part of it, so renaming a
                // chapter in the book means changing its story as well.
                titled = titled || text->text() == info->chapterList[chapter - 1].title;
            }
            EXPECT_TRUE(titled) << "shows \"" << info->chapterList[chapter - 1].title << "\"";

            const int64_t start = platform::Time::timeMicros();
            bool done = false;
            // done is captured by reference and has to outlive the playing; the copy is destroyed
            // at the end of the same pass, while done is still in scope.
            played.PlayIn([&done] { done = true; });
            // The limit lies half a second above the longest length allowed, so a story of 8.2
            // seconds still finishes and fails below with its measured time.
            ASSERT_TRUE(h.RunUntil([&done] { return done; }, 8.5f));
            const float seconds = platform::Time::MicrosToSeconds(platform::Time::timeMicros() - start);
            EXPECT_GE(seconds, 4.0f);
            EXPECT_LE(seconds, 8.0f);
            for (AniTime* piece : pieces) {
                if (AniMove* move = piece->GetComponent<AniMove>()) {
                    const Vector2 at = platform::UI::RectOf(piece->gameObject()).anchoredPosition();
                    // A piece with autoOut has gone in and out again when the story is done, so it
                    // is back at its start; the others rest at their end.
                    EXPECT_EQ(at, piece->autoOut ? move->start : move->end) << piece->gameObject().name();
                }
            }
            // Removed at once, so that the next story does not share the canvas with this one
            // while it plays.
            platform::DestroyImmediate(copy);
        }
    }
}

}  // namespace
