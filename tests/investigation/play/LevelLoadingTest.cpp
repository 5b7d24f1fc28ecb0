// The level loading screen through the real scene: the chapter title and level line of the
// selection, the clock filling over a second, the texts and clock leaving, the game screen about
// 2.1 s after the screen shows, a fresh start on every showing and no game after a cut-short one.
#include <gtest/gtest.h>

#include <string>

#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelLoading.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/investigation/play/MenusFixture.h"

namespace {

using namespace investigation;

class LevelLoadingTest : public menus_test::MenusFixture {
protected:
    LevelLoadingTest() { Load(); }

    FrameLevelLoading& screen() { return Get<FrameLevelLoading>(); }
    float GroupAlpha() { return screen().progressBar->GetComponent<platform::CanvasGroup>()->alpha(); }
    platform::Vector2 Rest(const platform::Text& text) { return platform::UI::RectOf(text.gameObject()).anchoredPosition(); }

    // Shows the loading screen for that level at once, in place of the home screen.
    void Show(int book, int chapter, int level) {
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
        if (Shown<FrameHome>()) Get<FrameHome>().Close();
        screen().Open();
    }
    // Runs whole frames for about that long; returns the seconds run.
    float Advance(float seconds) {
        const int frames = static_cast<int>(seconds / harness::kFrame + 0.5f);
        h.Step(frames);
        return static_cast<float>(frames) * harness::kFrame;
    }
    // Seconds of frames until the game screen shows; a negative value when it does not in time.
    float SecondsUntilTheGame(float limit) {
        float elapsed = 0;
        while (elapsed < limit) {
            elapsed += Advance(harness::kFrame);
            if (Shown<FrameGame>()) return elapsed;
        }
        return -1;
    }
};

TEST_F(LevelLoadingTest, ShowsTheChapterAndLevelThenHandsOverToTheGameAfterAboutTwoSeconds) {
    const platform::Vector2 titleRest = Rest(*screen().title);
    const platform::Vector2 subRest = Rest(*screen().subTitle);
    Show(0, 1, 2);
    EXPECT_EQ(screen().title->text(), mgr().books[0]->chapterList[1].title);
    EXPECT_EQ(screen().subTitle->text(), "Level 3");
    EXPECT_EQ(screen().bookIndex, 0);
    EXPECT_EQ(screen().chapterIndex, 1);
    EXPECT_EQ(screen().levelIndex, 2);
    EXPECT_FLOAT_EQ(screen().progessClock->progess, 0);

    float elapsed = Advance(0.5f);
    EXPECT_GT(screen().progessClock->progess, 0.3f);
    EXPECT_LT(screen().progessClock->progess, 0.95f);
    EXPECT_FLOAT_EQ(screen().title->color().a, 1) << "the texts wait for the clock";
    EXPECT_NEAR(Rest(*screen().title).x, titleRest.x, 0.01f);
    elapsed += Advance(0.55f);
    EXPECT_FLOAT_EQ(screen().progessClock->progess, 1);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1) << "the clock fades after the title starts leaving";

    elapsed += SecondsUntilTheGame(3);
    EXPECT_NEAR(elapsed, 2.1f, 0.1f);
    EXPECT_FALSE(Shown<FrameLevelLoading>());
    EXPECT_NEAR(screen().title->color().a, 0, 0.01f);
    EXPECT_NEAR(screen().subTitle->color().a, 0, 0.01f);
    // Flashing on their way out, the texts have left their places while they faded.
    EXPECT_GT(Rest(*screen().title).x, titleRest.x + 100);
    EXPECT_GT(Rest(*screen().subTitle).x, subRest.x + 100);
    EXPECT_NEAR(GroupAlpha(), 0, 0.01f);
    EXPECT_NEAR(Rest(*screen().subTitle).y, subRest.y, 0.01f);
}

TEST_F(LevelLoadingTest, EveryShowingStartsAfreshAndAScreenHiddenEarlyStartsNoGame) {
    const platform::Vector2 titleRest = Rest(*screen().title);
    const platform::Vector2 subRest = Rest(*screen().subTitle);
    Show(1, 0, 1);
    Advance(1.6f);
    ASSERT_LT(screen().title->color().a, 0.9f);

    // Hidden halfway: the rest of the loading is dropped.
    screen().Close();
    EXPECT_LT(SecondsUntilTheGame(3), 0);

    Show(1, 1, 2);
    EXPECT_EQ(screen().title->text(), mgr().books[1]->chapterList[1].title);
    EXPECT_EQ(screen().subTitle->text(), "Level 3");
    EXPECT_EQ(screen().title->color(), platform::Color::White());
    EXPECT_EQ(screen().subTitle->color(), platform::Color::White());
    EXPECT_EQ(Rest(*screen().title), titleRest);
    EXPECT_EQ(Rest(*screen().subTitle), subRest);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_FLOAT_EQ(screen().progessClock->progess, 0);
    EXPECT_NEAR(SecondsUntilTheGame(3), 2.1f, 0.1f);
}

}  // namespace
