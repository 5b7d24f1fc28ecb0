// Opening one investigation level from the command line: which texts name a level of the books and
// which are refused before anything starts, and the preview opening that level through the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/ui/Text.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using investigation::MgrGame;
using LevelRef = MgrGame::LevelRef;

// A book whose chapters have these numbers of levels, one point each.
std::string Book(const std::vector<int>& levelsPerChapter) {
    std::string xml =
        "<Book><Game><ChapterCount>" + std::to_string(levelsPerChapter.size()) + "</ChapterCount><FailList/></Game>";
    // The count tag and the loop use the same number, so the counts always agree with the content:
    // {2, 1} gives a ChapterCount of 2 and chapters with LevelCount 2 and 1.
    for (int levels : levelsPerChapter) {
        xml += "<Chapter><Title>t</Title><Description>d</Description><LevelCount>" + std::to_string(levels) +
               "</LevelCount><Levels>";
        for (int l = 0; l < levels; ++l) xml += "<Level><Points><Point name=\"p\">300,300</Point></Points></Level>";
        xml += "</Levels></Chapter>";
    }
    return xml + "</Book>";
}

// The books here are small and known: book 1 has two chapters with 2 and 1 levels, book 2 has one
// chapter with 3. The expected levels and the numbers in the refusal messages follow from these,
// so changing them means changing the tests.
class LevelOption : public ::testing::Test {
protected:
    LevelOption() : root(harness::MakeTempFolder("level-option")) {
        Put("book1/book.xml", Book({2, 1}));
        Put("book2/book.xml", Book({3}));
    }
    ~LevelOption() override { fs::remove_all(root); }

    // Writing to an existing path replaces the file, which lets a test spoil a book. The temporary
    // stream closes at the end of its statement, so the text is complete on disk before anything
    // reads it.
    void Put(const fs::path& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    bool Parse(std::vector<std::string> args, app::AppOptions& options, int& exitCode) {
        // The program name goes in before the pointers are taken, because an insert afterwards
        // would move the strings and leave the pointers dangling. The vector is a by-value
        // parameter, so the strings live until ParseOptions returns.
        args.insert(args.begin(), "fingertip");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        // The fixture's folder takes the place of the game's own resources, so levels are looked
        // up in the small books.
        return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, exitCode, root);
    }

    fs::path root;
};

TEST_F(LevelOption, NamesALevelOfTheBooksCountedFromOne) {
    struct Case {
        const char* text;
        LevelRef level;
    };
    // Text counts from one and LevelRef from zero, each part on its own: "2.1.3" becomes {1, 0,
    // 2}.
    for (const Case& c :
         {Case{"1.1.1", {0, 0, 0}}, Case{"1.1.2", {0, 0, 1}}, Case{"1.2.1", {0, 1, 0}}, Case{"2.1.3", {1, 0, 2}}}) {
        SCOPED_TRACE(c.text);
        std::string why;
        std::optional<LevelRef> level = app::ResolveLevel(c.text, root, why);
        ASSERT_TRUE(level) << why;
        EXPECT_EQ(*level, c.level);
    }
}

TEST_F(LevelOption, RefusesWhatIsNoLevelWithTheReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    const char* const form = "is not BOOK.CHAPTER.LEVEL counted from 1";
    // Malformed text gets the general reason, while well-formed text names the first part that
    // does not exist and how many there are. 1.1.99999999999 is all digits but exceeds a 32-bit
    // int, and must be refused as malformed instead of wrapping to some other level.
    for (const Case& c :
         {Case{"x", form}, Case{"", form}, Case{"1.1", form}, Case{"1.1.1.1", form}, Case{"0.1.1", form},
          Case{"1..1", form}, Case{"1.-1.1", form}, Case{"1.1.1x", form}, Case{"1.1.99999999999", form},
          Case{"3.1.1", "there is no book 3 (there are 2)"}, Case{"1.3.1", "book 1 has no chapter 3 (it has 2)"},
          Case{"1.2.2", "chapter 2 of book 1 has no level 2 (it has 1)"}}) {
        SCOPED_TRACE(c.text);
        std::string why;
        EXPECT_FALSE(app::ResolveLevel(c.text, root, why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // Cut-off XML in a book that exists has to be reported as unreadable, with its file named, and
    // not as a missing level.
    Put("book2/book.xml", "<Book>");
    std::string why;
    EXPECT_FALSE(app::ResolveLevel("2.1.1", root, why));
    EXPECT_NE(why.find("book2/book.xml does not read"), std::string::npos) << why;
}

TEST_F(LevelOption, TheCommandLineTakesItForTheInvestigationGameOrExitsWithStatusTwo) {
    app::AppOptions options;
    int exitCode = 0;
    ASSERT_TRUE(Parse({"--level", "2.1.2"}, options, exitCode));
    // No --game was given: asking for a level selects the investigation game by itself.
    EXPECT_EQ(options.game, "investigation");
    ASSERT_TRUE(options.level);
    EXPECT_EQ(*options.level, (LevelRef{1, 0, 1}));

    // Three different grounds for refusal: a well-formed level that the books lack, text that is
    // no level, and a game that has no such levels.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--game", "investigation", "--level", "1.9.9"},
                                               {"--level", "x"},
                                               {"--game", "knife", "--level", "1.1.1"}}) {
        SCOPED_TRACE(args.back());
        app::AppOptions refused;
        // Reset each time, so that the 2 has to come from this parse and not from the one before.
        exitCode = 0;
        EXPECT_FALSE(Parse(args, refused, exitCode));
        EXPECT_EQ(exitCode, 2);
    }
}

// An author's own folder: --level is read against the books there, and --show-points asks for a level.
TEST_F(LevelOption, ResourcesNamesTheFolderTheLevelIsReadFrom) {
    const fs::path other = harness::MakeTempFolder("level-option-other");
    fs::create_directories(other / "book1");
    // One chapter of five levels, so 1.1.5 exists here but not in the fixture's book 1, whose
    // first chapter has two.
    std::ofstream(other / "book1/book.xml") << Book({5});
    app::AppOptions options;
    int exitCode = 0;
    EXPECT_FALSE(Parse({"--level", "1.1.5"}, options, exitCode)) << "the game's own folder has no level 1.1.5";
    // Fresh options, so that nothing left by the refused parse can help this one pass.
    app::AppOptions author;
    ASSERT_TRUE(Parse({"--resources", other.string(), "--level", "1.1.5", "--show-points"}, author, exitCode));
    EXPECT_EQ(*author.level, (LevelRef{0, 0, 4}));
    EXPECT_TRUE(author.showPoints);
    app::AppOptions alone;
    exitCode = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse({"--show-points"}, alone, exitCode));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--show-points"), std::string::npos);
    EXPECT_EQ(exitCode, 2);
    fs::remove_all(other);
}

// Also false when the frame itself is active but one of its parents is not.
bool Shows(const investigation::FrameBase& frame) { return frame.gameObject().activeInHierarchy(); }

TEST(LevelPreview, OpensTheLevelOnceTheLaunchSceneHasLoadedTheGame) {
    harness::HarnessOptions options;
    options.sceneOptions.gameScene = scenes::kInvestigationScene;
    // Counted from zero, so this is the level that the log line below calls 1.1.2.
    options.sceneOptions.previewLevel = LevelRef{0, 0, 1};
    harness::Harness h(options);
    h.LoadScene(scenes::kLaunchScene);
    // Polled while the launch scene is still loading, when the managers and the model may not
    // exist yet; each has to be checked before the frame is asked for.
    auto playing = [] {
        if (!MgrGame::ins || !investigation::MgrFrame::ins || !MgrGame::ins->gameModel) return false;
        return Shows(investigation::MgrFrame::Get<investigation::FrameGame>());
    };
    ASSERT_TRUE(h.RunUntil(playing, 30.0f));
    // Taken only after the wait has succeeded, since the model may be null before that.
    const investigation::GameModel& game = *MgrGame::ins->gameModel;
    EXPECT_EQ((LevelRef{game.bookIndex, game.chapterIndex, game.levelIndex}), (LevelRef{0, 0, 1}));
    // Another second of frames, so that a home screen or daily gift that opens late would be
    // caught by the checks below.
    h.RunFor(1.0f);
    EXPECT_FALSE(Shows(investigation::MgrFrame::Get<investigation::FrameHome>()));
    EXPECT_FALSE(Shows(investigation::MgrFrame::Get<investigation::FrameFirstOfDay>()))
        << "a fresh store's daily gift does not cover the level";
    EXPECT_EQ(game.state, investigation::GameModel::State::Play);
    EXPECT_TRUE(h.log().Contains("level preview: opening level 1.1.2"));
}

TEST(LevelPreview, ShowPointsMarksEveryPointOverBothPictures) {
    harness::HarnessOptions options;
    options.sceneOptions.gameScene = scenes::kInvestigationScene;
    options.sceneOptions.previewLevel = LevelRef{0, 0, 1};
    options.sceneOptions.showPoints = true;
    harness::Harness h(options);
    h.LoadScene(scenes::kInvestigationScene);
    // Waits for the level and not just the model, because the point list is read from it right
    // after.
    ASSERT_TRUE(h.RunUntil([] { return MgrGame::ins && MgrGame::ins->gameModel && MgrGame::ins->gameModel->level; }, 30.0f));
    const investigation::InfoLevel& level = *MgrGame::ins->gameModel->level;
    auto& game = investigation::MgrFrame::Get<investigation::FrameGame>();
    for (investigation::GameImageArea* area : {game.top.get(), game.bottom.get()}) {
        ASSERT_NE(area, nullptr);
        platform::Transform* overlay = area->transform().Find("PointOverlay");
        ASSERT_NE(overlay, nullptr);
        // Together with the lookup by name below, the equal count means that no point lacks a mark
        // and no extra marks are drawn.
        EXPECT_EQ(overlay->childCount(), static_cast<int>(level.pointList.size()));
        for (const investigation::InfoPoint& p : level.pointList) {
            platform::Transform* mark = overlay->Find("Point_" + p.name);
            ASSERT_NE(mark, nullptr) << p.name;
            const auto* label = mark->Find("Label")->gameObject().GetComponent<platform::Text>();
            ASSERT_NE(label, nullptr);
            // Only the first line, the point's name, is fixed here; whatever follows the line
            // break is left open.
            EXPECT_EQ(label->text().rfind(p.name + "\n", 0), 0u) << label->text();
        }
    }
}

TEST(LevelPreview, ALevelTheBooksDoNotHoldIsLoggedAndHomeStays) {
    harness::HarnessOptions options;
    options.sceneOptions.gameScene = scenes::kInvestigationScene;
    // Chapter 99 from zero is chapter 100 in the message, giving 1.100.1.
    options.sceneOptions.previewLevel = LevelRef{0, 99, 0};
    harness::Harness h(options);
    h.LoadScene(scenes::kInvestigationScene);
    h.RunFor(1.0f);
    EXPECT_TRUE(h.log().Contains("level preview: no level 1.100.1 in the books; staying on the home screen"));
    // The refused level must leave a usable game: home is shown and the play frame stays closed.
    EXPECT_TRUE(Shows(investigation::MgrFrame::Get<investigation::FrameHome>()));
    EXPECT_FALSE(Shows(investigation::MgrFrame::Get<investigation::FrameGame>()));
}

}  // namespace
