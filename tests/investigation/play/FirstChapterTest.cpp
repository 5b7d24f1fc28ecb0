// A new player's first chapter of book 1, through the menus and taps as a person plays it: the daily
// gift, play from home, the chapter's story, each level found point by point, the award taken on
// every win ending and "next" (each ending titled for its level); the unlocks, coins, lives and analytics lines on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;

template <class F>
bool Shows() {
    return MgrFrame::Get<F>().gameObject().activeInHierarchy();
}

class FirstChapterTest : public ::testing::Test {
protected:
    FirstChapterTest() {
        // A first start: the daily gift and the first chapter's story are still to come.
        harness::OpenInvestigation(h, {.giftTaken = false, .frames = 0});
        h.RunFor(1.5f);
    }

    // Waits until the button shows and takes taps, then taps it.
    void Press(const platform::Ref<platform::Button>& button, float within = 10) {
        ASSERT_TRUE(h.RunUntil([&] { return button && button->gameObject().activeInHierarchy() && button->IsInteractable(); },
                               within));
        h.Tap(platform::UI::ScreenCenterOf(button->gameObject()));
    }
    PlayerModel& player() { return *MgrGame::ins->playerModel; }

    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : h.appEvents().events()) names.push_back(e.name);
        return names;
    }

    // Finds every point of the level on screen by tapping it, reading each clue as it shows.
    void FindEveryPoint() {
        // Play has begun and the screen has faded in (the fade takes the taps while it shows).
        ASSERT_TRUE(h.RunUntil([] { return Shows<FrameGame>() && MgrGame::ins->gameModel &&
                                           MgrGame::ins->gameModel->state == GameModel::State::Play &&
                                           !MgrFrame::fadeBg->gameObject().activeInHierarchy(); },
                               15))
            << "home " << Shows<FrameHome>() << " story " << Shows<FrameAnimation>();
        GameModel& game = *MgrGame::ins->gameModel;
        for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) {
            h.Tap(platform::UI::ScreenCenterOf(MgrFrame::Get<FrameGame>().bottom->pointList[i]->gameObject()));
            h.RunFor(0.5f);
            if (Shows<FrameFindClue>()) {
                h.RunFor(0.7f);  // it slides in first
                Press(MgrFrame::Get<FrameFindClue>().buttonContinue);
                h.RunFor(0.8f);
            }
        }
    }

    harness::Harness h;
};

TEST_F(FirstChapterTest, ANewPlayerPlaysTheFirstChapterThroughTheMenus) {
    // The day's gift greets a new player.
    ASSERT_TRUE(Shows<FrameFirstOfDay>());
    Press(MgrFrame::Get<FrameFirstOfDay>().buttonReceive, 2);
    ASSERT_TRUE(h.RunUntil([] { return !Shows<FrameFirstOfDay>(); }, 5));
    EXPECT_EQ(player().coin, PlayerModel::StartCoin + PlayerModel::FistStartPerDayCoin);

    // Play from home: the chapter's story comes first, skipped once it has come in.
    Press(MgrFrame::Get<FrameHome>().buttonPlay);
    ASSERT_TRUE(h.RunUntil([] { return Shows<FrameAnimation>(); }, 3));
    Press(MgrFrame::Get<FrameAnimation>().buttonSkip, 12);

    const InfoChapter& chapter = MgrGame::ins->books[0]->chapterList[0];
    int expectedCoin = player().coin;
    for (int level = 0; level < chapter.levelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        FindEveryPoint();
        EXPECT_EQ(MgrGame::ins->gameModel->levelIndex, level);
        ASSERT_TRUE(h.RunUntil([] { return Shows<FrameEndingWin>(); }, 6))
            << "found " << MgrGame::ins->gameModel->findPoints.size() << " of "
            << MgrGame::ins->gameModel->level->pointList.size() << " state "
            << static_cast<int>(MgrGame::ins->gameModel->state);
        auto& win = MgrFrame::Get<FrameEndingWin>();
        h.RunFor(0.7f);
        // Only the chapter's last level solves the case; the others are named after what they showed.
        ASSERT_TRUE(win.textTitle);
        const std::string& own = chapter.infoLevelList[static_cast<size_t>(level)].title;
        EXPECT_EQ(win.textTitle->text(), level + 1 == chapter.levelCount ? std::string("Case solved") : own);
        EXPECT_FALSE(own.empty() && level + 1 < chapter.levelCount) << "the book names every level but the last";
        Press(win.buttonCoin);
        expectedCoin += PlayerModel::AwardUnLockLevel;
        ASSERT_TRUE(h.RunUntil([&] { return player().coin == expectedCoin; }, 4));
        if (level + 1 < chapter.levelCount) {
            EXPECT_TRUE(player().IsUnLock(0, 0, level + 1));
            EXPECT_FALSE(player().IsUnLock(0, 0, level + 2));
            h.RunFor(1.0f);
            Press(win.buttonNext);
        }
    }
    EXPECT_EQ(player().live, PlayerModel::LiveMax) << "no level was lost";
    EXPECT_TRUE(player().IsUnLockChapter(0, 1));
    EXPECT_FALSE(player().IsUnLock(0, 1, 1));

    std::vector<std::string> levelEvents;
    for (const std::string& name : Events()) {
        if (name.starts_with("level_") || name.starts_with("unlock_") || name.starts_with("clear_")) {
            levelEvents.push_back(name);
        }
    }
    std::vector<std::string> expected;
    for (int level = 0; level < chapter.levelCount; ++level) {
        expected.insert(expected.end(), {"level_start", "unlock_level"});
        if (level + 1 == chapter.levelCount) expected.push_back("clear_chapter");
        expected.push_back("level_end");
    }
    EXPECT_EQ(levelEvents, expected);
    EXPECT_EQ(Events().front(), "home_open");
}

}  // namespace
