// The investigation bot plays levels through the real screens: it takes the daily gift, goes in from
// home and the lists, finds points by tapping them, taps beside them now and then, and every level it
// finishes is decided, logged and counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/bots/InvestigationBot.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdMediationSettings.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

// These tests drive the investigation game with a bot, one frame at a time: the bot acts before
// the step and looks at the result after it. The first plays a long session and compares the bot's
// own counts with the logged events. The other two build a small resources folder, set the
// player's progress before the scene loads, open the book list and let the bot run until the next
// list shows.
TEST(InvestigationBotTest, PlaysLevelsThroughTheScreensAndEveryResultIsLogged) {
    harness::HarnessOptions options;
    options.sceneOptions.gameScene = scenes::kInvestigationScene;
    harness::Harness h(options);
    h.LoadScene(scenes::kLaunchScene);
    app::InvestigationBot bot(3);
    const float seconds = 400;
    const float frame = 1.0f / 60.0f;
    // 400 seconds at 60 frames a second is about 24000 steps of game time, enough for the several
    // levels asked for below.
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
        // The order within a frame matters: the bot's input must be in place before the step that
        // handles it, and its counts are brought up to date from the state the step leaves.
        bot.BeforeFrame();
        h.Step(1, frame);
        bot.AfterFrame();
    }
    const auto& stats = bot.stats();
    EXPECT_GE(stats.won, 3);
    // On average the bot found more than three points for each level won, so wins come from found
    // points.
    EXPECT_GT(stats.found, 3 * stats.won);
    EXPECT_GT(stats.wrong, 0);
    EXPECT_EQ(stats.gifts, 1) << "a fresh player's first start of the day";
    EXPECT_GE(stats.chapters, 1);
    EXPECT_GE(stats.levels, stats.won + stats.lost);
    EXPECT_LE(stats.levels, stats.won + stats.lost + 1) << "at most the last level is still being played";

    int starts = 0, ends = 0, wins = 0;
    for (const auto& e : h.appEvents().events()) {
        if (e.name == "level_start") ++starts;
        // The win parameter is read from level_end events alone, since the lookup with at throws
        // where a parameter is absent.
        if (e.name != "level_end") continue;
        ++ends;
        // win is an integer, 1 for a won level, so the sum is the number of wins logged.
        wins += std::get<int>(e.parameters->at("win"));
    }
    // Levels are counted when they start, so this matches exactly even if the last one is still
    // being played.
    EXPECT_EQ(starts, stats.levels);
    // A level decided in the last seconds may still be waiting for its last star and result.
    EXPECT_LE(ends, stats.won + stats.lost);
    // With 5 levels decided, 4 or 5 ends may be logged: a result can be late, but by one level at
    // most.
    EXPECT_GE(ends, stats.won + stats.lost - 1);
    EXPECT_LE(wins, stats.won);
    EXPECT_GE(wins, stats.won - 1);
    // Won levels moved the player on.
    const auto& player = *investigation::MgrGame::ins->playerModel;
    // The indexes count from zero, so a player who has just reached a new chapter may be at level
    // 0. The weighted sum is above zero if one of the three has moved: chapter 1, level 0 gives
    // 10.
    EXPECT_GT(player.unLockLevel + 10 * player.unLockChapter + 100 * player.unLockBook, 0);
    const std::string json = bot.ReportJson(seconds);
    EXPECT_NE(json.find("\"game\":\"investigation\""), std::string::npos);
    EXPECT_NE(json.find("\"won\":" + std::to_string(stats.won)), std::string::npos);
}

// Seven books, more than the book list shows at once: a player who has reached the seventh but was
// last reading the first opens a list that shows the first, and must drag it to reach the seventh.
TEST(InvestigationBotTest, DragsTheBookListToTheFurthestBookWhenItLiesOutOfView) {
    namespace fs = std::filesystem;
    // Four steps up from this source file, past bots, app and tests, lead to the project's root.
    // The path is made absolute because a relative link target would be looked up from the folder
    // holding the link.
    const fs::path resources = fs::absolute(fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources");
    const fs::path root = harness::MakeTempFolder("bot-seven-books");
    fs::create_directory_symlink(resources / "fonts", root / "fonts");
    {
        // The inner block closes the stream, so the list is fully written before the harness reads
        // it.
        std::ofstream list(root / "books.xml");
        list << "<Books>";
        for (int b = 1; b <= 7; ++b) {
            // The seven books reuse three source folders in turn: books 1, 4 and 7 link to book1,
            // books 2 and 5 to book2.
            fs::create_directory_symlink(resources / ("book" + std::to_string((b - 1) % 3 + 1)), root / ("book" + std::to_string(b)));
            list << "<Book>Book " << b << "</Book>";
        }
        list << "</Books>";
    }
    {
        // The harness lives in this block so that it is gone before the folder it reads from is
        // removed.
        harness::HarnessOptions options;
        options.sceneOptions.gameScene = scenes::kInvestigationScene;
        options.resourcesRoot = root;
        harness::Harness h(options);
        harness::OpenInvestigation(h, {.beforeLoad = [] {
                                           // Saved indexes count from zero: 6 is the seventh book,
                                           // and 0 is the first, the one last read. They are set
                                           // before the load so that the game starts with them.
                                           platform::PlayerPrefs::SetInt("UnLockBook", 6);
                                           platform::PlayerPrefs::SetInt("BookIndex", 0);
                                       }});
        using investigation::MgrFrame;
        // The test opens the book list itself, so the bot starts right at the list it has to drag.
        h.Tap(*MgrFrame::Get<investigation::FrameHome>().buttonBook);
        h.Step(2);
        auto& books = MgrFrame::Get<investigation::FrameBookList>();
        ASSERT_TRUE(books.gameObject().activeSelf());
        ASSERT_EQ(books.cellBookList.size(), 8u) << "seven books and the coming-soon cell";

        auto& chapters = MgrFrame::Get<investigation::FrameChapterList>();
        app::InvestigationBot bot(5);
        const float frame = 1.0f / 60.0f;
        // At most 1800 frames, 30 seconds of game time. The loop stops as soon as the chapter list
        // shows, before the bot can choose a chapter and move on.
        for (int i = 0; i < 30 * 60 && !chapters.gameObject().activeInHierarchy(); ++i) {
            bot.BeforeFrame();
            h.Step(1, frame);
            bot.AfterFrame();
        }
        ASSERT_TRUE(chapters.gameObject().activeInHierarchy()) << "the bot never got past the book list";
        EXPECT_EQ(chapters.bookIndex, 6) << "the furthest book reached, not one tapped on the way";
    }
    fs::remove_all(root);
}

// A book of eight chapters: the chapter list shows the first rows, and the player has reached the
// eighth, so the bot drags the chapter list as it does the book list.
TEST(InvestigationBotTest, DragsTheChapterListToTheFurthestChapterWhenItLiesOutOfView) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::absolute(fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "resources");
    const fs::path root = harness::MakeTempFolder("bot-eight-chapters");
    fs::create_directory_symlink(resources / "fonts", root / "fonts");
    // The unnamed stream is closed at the end of this statement, so the file is complete at once.
    std::ofstream(root / "books.xml") << "<Books><Book>Eight Chapters</Book></Books>";
    fs::create_directories(root / "book1");
    {
        std::ofstream book(root / "book1" / "book.xml");
        // The book is written by hand and kept small: eight chapters of one level each, and two
        // points in each level.
        book << "<Book><Game><ChapterCount>8</ChapterCount><FailList><Fail>Look again.</Fail></FailList></Game>";
        for (int c = 1; c <= 8; ++c) {
            book << "<Chapter><Title>Chapter " << c << "</Title><Description>A room.</Description>"
                 << "<LevelCount>1</LevelCount><Levels><Level setting=\"study\"><Points>"
                 << "<Point name=\"cup\" object=\"cup\" change=\"add\">300,300</Point>"
                 << "<Point name=\"key\" object=\"key\" change=\"remove\">700,500</Point>"
                 << "</Points></Level></Levels></Chapter>";
        }
        book << "</Book>";
    }
    {
        harness::HarnessOptions options;
        options.sceneOptions.gameScene = scenes::kInvestigationScene;
        options.resourcesRoot = root;
        harness::Harness h(options);
        harness::OpenInvestigation(h, {.beforeLoad = [] {
                                           platform::PlayerPrefs::SetInt("UnLockBook", 0);
                                           // Index 7 is the eighth chapter, in the one book there
                                           // is.
                                           platform::PlayerPrefs::SetInt("UnLockChapter", 7);
                                           platform::PlayerPrefs::SetInt("BookIndex", 0);
                                       }});
        using investigation::MgrFrame;
        // Starting from the book list, the bot must first choose the book, then find the chapter
        // in the next list.
        h.Tap(*MgrFrame::Get<investigation::FrameHome>().buttonBook);
        h.Step(2);
        auto& levels = MgrFrame::Get<investigation::FrameLevelList>();
        app::InvestigationBot bot(5);
        const float frame = 1.0f / 60.0f;
        // The level list shows once a chapter has been chosen, so the loop ends there, or after 30
        // seconds of game time.
        for (int i = 0; i < 30 * 60 && !levels.gameObject().activeInHierarchy(); ++i) {
            bot.BeforeFrame();
            h.Step(1, frame);
            bot.AfterFrame();
        }
        ASSERT_TRUE(levels.gameObject().activeInHierarchy()) << "the bot never got past the chapter list";
        EXPECT_EQ(levels.chapterIndex, 7) << "the furthest chapter reached";
    }
    fs::remove_all(root);
}

}  // namespace
