// The rules of one play of a level, through the real investigation scene: the clock and its
// penalties, leaving, time purchases, the outcome with its lives, unlocks, award and analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace {

using investigation::GameModel;
using investigation::MgrGame;
using investigation::PlayerModel;
using State = GameModel::State;

// Plays levels of the loaded investigation scene directly on the model, with no screen tapped. A
// test picks a level and starts it through the manager, reports found points and wrong taps to the
// model, then steps the harness, since the clock, a win and a time-up are settled in a step and
// not in the call. Lives, coins, unlocks and logged events belong to the player and the harness,
// so they carry over from one play to the next within a test, and later plays in a test build on
// what earlier ones unlocked.
class GameModelTest : public ::testing::Test {
protected:
    GameModelTest() {
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(1);
    }

    MgrGame& mgr() { return *MgrGame::ins; }
    PlayerModel& player() { return *mgr().playerModel; }

    // NewGame takes no arguments, so the three zero-based indices have to be set first. A further
    // call starts another play, and the tests stop using the earlier reference from then on.
    GameModel& Start(int book, int chapter, int level) {
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
        GameModel& game = mgr().NewGame();
        game.Play();
        return game;
    }
    // Only reports the points; the win comes with the next step, so callers step before they read
    // the outcome. Points found earlier do no harm, because AddPoint refuses a repeat.
    void FindAll(GameModel& game) {
        for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) game.AddPoint(i);
    }
    // A zero-based index for Start and UnLock. The logged events count from one instead.
    int LastLevel(int book, int chapter) { return mgr().books[book]->chapterList[chapter].levelCount - 1; }
    int LastChapter(int book) { return static_cast<int>(mgr().books[book]->chapterList.size()) - 1; }

    // The unlock and clear events, in order (the screens log others of their own).
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : h.appEvents().events()) {
            if (e.name.starts_with("unlock_") || e.name.starts_with("clear_")) names.push_back(e.name);
        }
        return names;
    }
    // Counts only the events that EventNames lists, so Event(i) belongs to EventNames()[i]; the
    // two filters have to stay the same. An index past the end throws, which fails the test
    // instead of reading a wrong event.
    const platform::AppEvent& Event(size_t i) {
        size_t seen = 0;
        for (const auto& e : h.appEvents().events()) {
            if (!e.name.starts_with("unlock_") && !e.name.starts_with("clear_")) continue;
            if (seen++ == i) return e;
        }
        throw std::out_of_range("no such unlock event");
    }

    harness::Harness h;
};

TEST_F(GameModelTest, TheClockRunsFrom120ToZeroOnlyWhilePlaying) {
    GameModel& game = Start(0, 0, 0);
    EXPECT_EQ(game.state, State::Play);
    EXPECT_FLOAT_EQ(game.timeRemaining, 120);
    h.RunFor(60);
    EXPECT_NEAR(game.timeRemaining, 60, 0.1f);
    game.Pause();
    h.RunFor(30);
    EXPECT_NEAR(game.timeRemaining, 60, 0.1f);
    game.Resume();
    int timeUps = 0;
    game.EventTimeUp.Add([&] { ++timeUps; });
    // About 60 seconds are left, so 61 passes the end by a second. The time left must stop at zero
    // instead of going negative, and the event must come once although steps go on after it.
    h.RunFor(61);
    EXPECT_EQ(game.state, State::TimeUp);
    EXPECT_FLOAT_EQ(game.timeRemaining, 0);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(GameModelTest, WrongTapsCostThirtySecondsAndDecideWhetherLeavingIsFree) {
    struct Case {
        const char* what;
        int wrongTaps;
        int framesAfter;
        float remaining;
        bool freeQuit;
    };
    // Up to 30 used seconds leave for free: one tap gives 120 - 30 = 90 and is still free, two
    // frames of play more are not. The first step of a play takes no time, which is why three
    // frames cost only two and the untouched clock still reads 120.
    const Case cases[] = {
        {"no tap", 0, 1, 120, true},
        {"one tap before any play", 1, 1, 90, true},
        {"one tap, then play", 1, 3, 90 - 2 * harness::kFrame, false},
        {"two taps at the start", 2, 1, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameModel& game = Start(0, 0, 0);
        for (int i = 0; i < c.wrongTaps; ++i) game.FindError();
        h.Step(c.framesAfter);
        EXPECT_NEAR(game.timeRemaining, c.remaining, 1e-3f);
        EXPECT_EQ(game.IsFreeQuit(), c.freeQuit);
        // Read anew in each pass, as the same player pays for the earlier costly exits.
        const int lives = player().live;
        game.Quit();
        EXPECT_EQ(player().live, c.freeQuit ? lives : lives - 1);
        EXPECT_EQ(game.state, State::Quit);
    }
}

TEST_F(GameModelTest, TimePurchasesCost200Then300AndLeaveSixtySeconds) {
    player().coin = 450;
    player().Save();
    GameModel& game = Start(0, 0, 0);
    // Ten taps are 300 seconds against a clock of 120. The purchase must still leave exactly 60,
    // so it sets the time left and does not add a minute to a debt of 180.
    for (int i = 0; i < 10; ++i) game.FindError();  // far below zero
    h.Step(1);
    ASSERT_EQ(game.state, State::TimeUp);
    EXPECT_EQ(game.GetBuyTimeCoin(), 200);
    ASSERT_TRUE(game.BuyTime());
    EXPECT_EQ(player().coin, 250);
    EXPECT_EQ(game.state, State::Play);
    EXPECT_FLOAT_EQ(game.timeRemaining, 60);
    EXPECT_EQ(game.GetBuyTimeCoin(), 300);

    // Uses up the bought minute. The 250 coins left of 450 are short of the 300 now asked, and a
    // refused purchase must leave coins, state and count as they were.
    h.RunFor(61);
    ASSERT_EQ(game.state, State::TimeUp);
    EXPECT_FALSE(game.BuyTime());
    EXPECT_EQ(player().coin, 250);
    EXPECT_EQ(game.state, State::TimeUp);
    EXPECT_EQ(game.buyTimeCount, 1);
}

TEST_F(GameModelTest, TimeUpWinsOverALastPointFoundInTheSameStep) {
    GameModel& game = Start(0, 0, 0);
    const int lives = player().live;
    FindAll(game);
    // Four taps cost 4 * 30 = 120 seconds, the whole clock, so the win and the time-up fall due in
    // one step.
    for (int i = 0; i < 4; ++i) game.FindError();
    h.Step(1);
    EXPECT_EQ(game.state, State::TimeUp);
    EXPECT_FALSE(game.isWin);
    EXPECT_EQ(player().live, lives);
    // The points stay found, so further steps must not turn the time-up into a win. No life is
    // gone yet either, as the player could still buy time.
    h.Step(3);
    EXPECT_EQ(game.state, State::TimeUp);
}

TEST_F(GameModelTest, LivesGoOnlyWithALossAndUnlocksOnlyWithAFirstClear) {
    const int lives = player().live;
    GameModel& won = Start(0, 0, 0);
    FindAll(won);
    h.Step(1);
    EXPECT_EQ(won.state, State::End);
    EXPECT_TRUE(won.isWin);
    EXPECT_TRUE(won.isAwardCoin);
    EXPECT_EQ(player().live, lives);
    EXPECT_TRUE(player().IsUnLock(0, 0, 1));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"unlock_level"});

    // A replay of the same level unlocks nothing and pays nothing.
    GameModel& replay = Start(0, 0, 0);
    FindAll(replay);
    h.Step(1);
    EXPECT_TRUE(replay.isWin);
    EXPECT_FALSE(replay.isAwardCoin);
    EXPECT_EQ(EventNames().size(), 1u);

    // A hint ad during a first clear: the unlock happens, the award does not.
    GameModel& hinted = Start(0, 0, 1);
    hinted.unlockHint = true;
    FindAll(hinted);
    h.Step(1);
    // Level index 1 was opened by the first win above and had not been cleared, so this play is a
    // first clear too.
    EXPECT_TRUE(player().IsUnLock(0, 0, 2));
    EXPECT_FALSE(hinted.isAwardCoin);
}

TEST_F(GameModelTest, TheEndOfAChapterAndOfBookOneLogTheirEventsInOrder) {
    // Moves progress to the end of the book, so that finishing the first chapter opens nothing
    // new.
    player().UnLock(0, LastChapter(0), LastLevel(0, LastChapter(0)));
    GameModel& endOfChapter = Start(0, 0, LastLevel(0, 0));
    FindAll(endOfChapter);
    h.Step(1);
    // Already unlocked further on: no events. From a fresh store it is a first clear.
    EXPECT_TRUE(EventNames().empty());

    platform::PlayerPrefs::DeleteAll();
    // Deleting the stored values does not touch the player object; loading again drops the
    // progress it still holds in memory.
    player().Load();
    player().UnLock(0, 0, LastLevel(0, 0));
    GameModel& first = Start(0, 0, LastLevel(0, 0));
    FindAll(first);
    h.Step(1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"unlock_level", "clear_chapter"}));
    const auto& unlock = Event(0);
    ASSERT_TRUE(unlock.parameters);
    // Events count from one: chapter 2, level 1 is the level at indices 1 and 0, the first of the
    // next chapter.
    EXPECT_EQ(std::get<int>(unlock.parameters->at("chapter")), 2);
    EXPECT_EQ(std::get<int>(unlock.parameters->at("level")), 1);

    player().UnLock(0, LastChapter(0), LastLevel(0, LastChapter(0)));
    GameModel& endOfBook = Start(0, LastChapter(0), LastLevel(0, LastChapter(0)));
    FindAll(endOfBook);
    h.Step(1);
    // The log still holds the two events of the chapter finished before; the last three are new.
    // That puts clear_book at index 4.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"unlock_level", "clear_chapter", "unlock_level", "clear_chapter",
                                                      "clear_book"}));
    EXPECT_EQ(std::get<int>(Event(4).parameters->at("book")), 1);
    EXPECT_TRUE(player().IsUnLock(1, 0, 0));
}

TEST_F(GameModelTest, FinishingTheWholeStoryTheFirstTimeIsAFirstClear) {
    const int book = MgrGame::ins->BookCount() - 1;
    const int chapter = LastChapter(book);
    const int level = LastLevel(book, chapter);
    // No level follows this one, so no unlock can mark the first clear: the list has no
    // unlock_level, yet the award must be paid, and only once.
    player().UnLock(book, chapter, level);
    GameModel& last = Start(book, chapter, level);
    FindAll(last);
    h.Step(1);
    EXPECT_TRUE(last.isAwardCoin);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"clear_chapter", "clear_book", "clear_game"}));

    GameModel& again = Start(book, chapter, level);
    FindAll(again);
    h.Step(1);
    EXPECT_TRUE(again.isWin);
    EXPECT_FALSE(again.isAwardCoin);
    EXPECT_EQ(EventNames().size(), 3u);
}

TEST_F(GameModelTest, HintsNameTheLowestUnfoundPoint) {
    GameModel& game = Start(0, 0, 0);
    ASSERT_GE(game.level->pointList.size(), 3u);
    EXPECT_EQ(game.GetHintPointIndex(), 0);
    game.AddPoint(0);
    game.AddPoint(2);
    // With 0 and 2 found, the gap at 1 is named and not the point after the highest found one.
    EXPECT_EQ(game.GetHintPointIndex(), 1);
    EXPECT_FALSE(game.AddPoint(2));
    FindAll(game);
    EXPECT_EQ(game.GetHintPointIndex(), -1);
}

TEST_F(GameModelTest, AClueIsTakenFromTheFirstRowNamingThePoint) {
    GameModel& game = Start(0, 0, 0);
    investigation::InfoChapter& chapter = *game.chapter;
    const std::string point = game.level->pointList[0].name;
    ASSERT_GE(chapter.infoClueList.size(), 2u);
    // The rows go in front of the chapter's own. The first names a clue the chapter lacks, which
    // is logged and passed over; the second gives index 1. The third would give 0, so a result of
    // 1 shows that row order decides and not the falling numbers at the front.
    chapter.levelClueList.insert(chapter.levelClueList.begin(), {{3, point, "no_such_clue"},
                                                                 {2, point, chapter.infoClueList[1].name},
                                                                 {1, point, chapter.infoClueList[0].name}});
    EXPECT_EQ(game.GetImportClue(0), 1);
    EXPECT_TRUE(h.log().Contains("没有找到关卡中点对应的线索"));
    // One past the last point yields -1.
    EXPECT_EQ(game.GetImportClue(static_cast<int>(game.level->pointList.size())), -1);
}

}  // namespace
