// The screen root: finding screens by class, and switching through the fade on unscaled time,
// alone and when two switches overlap.
#include <gtest/gtest.h>

#include <string>

#include "investigation/services/FrameQuitApp.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Time.h"
#include "tests/investigation/services/ScreenFixture.h"

using investigation::MgrFrame;
using screens_test::kStep;

namespace {

class MgrFrameTest : public screens_test::ScreenFixture {
protected:
    MgrFrameTest() { platform::Time::timeScale(0); }
};

TEST_F(MgrFrameTest, GetFindsTheFirstScreenOfAClassDepthFirstInactiveIncluded) {
    EXPECT_EQ(&MgrFrame::Get<screens_test::FrameFirst>(), first);
    // The nested one comes before its parent's later sibling, though both are inactive.
    EXPECT_EQ(&MgrFrame::Get<screens_test::FrameSecond>(), second);
    EXPECT_EQ(&MgrFrame::Get<screens_test::FramePopup>(), popup);
    EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(MgrFrameTest, AMissingScreenIsLoggedAndStopsOnlyTheHandlerThatAskedForIt) {
    int reached = 0, finished = 0, otherClicks = 0;
    platform::Button& asks = AddButton("Asks", {0, 300});
    asks.onClick.Add([&] {
        ++reached;
        MgrFrame::Get<investigation::FrameQuitApp>();
        ++finished;
    });
    platform::Button& other = AddButton("Other", {0, -300});
    other.onClick.Add([&] { ++otherClicks; });

    h.Tap(asks.gameObject());
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(h.log().Count("没有找到investigation::FrameQuitApp 类型的实例"), 1);

    // The frame and the application go on: other handlers, and this one again.
    h.Tap(other.gameObject());
    h.Tap(asks.gameObject());
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(finished, 0);
}

// At time scale 0, in frames of 0.05 s: when the screens switch, when the fade image goes and the
// new screen opens (a popup here, so its opening shows when Open runs). A zero fade takes no frame
// of its own: 0 and 0.6 switches in the first frame and is done 0.6 s after the start.
struct TransitionCase {
    float timeOut, timeIn;
    int switchFrame, endFrame;
};

class TransitionTimingTest : public MgrFrameTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTimingTest, SwitchesAndOpensOnUnscaledTime) {
    const TransitionCase c = GetParam();
    MgrFrame::Transition(*first, *popup, c.timeOut, c.timeIn);
    EXPECT_TRUE(FadeShown());
    EXPECT_EQ(FadeAlpha(), 0);
    EXPECT_EQ(MgrFrame::fadeBg->transform().GetSiblingIndex(), MgrFrame::fadeBg->transform().parent()->childCount() - 1);

    for (int frame = 1; frame <= c.endFrame + 2; ++frame) {
        h.Step(1, kStep);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const bool switched = frame >= c.switchFrame, ended = frame >= c.endFrame;
        EXPECT_EQ(first->gameObject().activeSelf(), !switched);
        EXPECT_EQ(popup->gameObject().activeSelf(), switched);
        EXPECT_EQ(FadeShown(), !ended);
        // Shown but not yet opened until the fade has gone.
        EXPECT_EQ(pop->enabled(), ended);
    }
    EXPECT_EQ(FadeAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, TransitionTimingTest,
                         ::testing::Values(TransitionCase{0.6f, 0.6f, 12, 24}, TransitionCase{0.6f, 0, 12, 12},
                                           TransitionCase{0, 0.6f, 1, 12}));

TEST_F(MgrFrameTest, ASecondTransitionDuringTheFirstsFadeInKeepsTheImageUpAndDrivesIt) {
    MgrFrame::Transition(*first, *secondLater, 0.6f, 0.6f);  // switches at 0.6, ends at 1.2
    Run(0.9f);
    MgrFrame::Transition(*secondLater, *popup, 0.6f, 0.6f);  // switches at 1.5, ends at 2.1
    EXPECT_EQ(FadeAlpha(), 0);

    float previous = 0;
    for (int frame = 1; frame <= 12; ++frame) {  // 0.9 to 1.5: only the newer fade is seen
        h.Step(1, kStep);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(FadeShown());
        EXPECT_GE(FadeAlpha(), previous);
        previous = FadeAlpha();
    }
    EXPECT_EQ(previous, 1.0f);
    EXPECT_FALSE(secondLater->gameObject().activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf());

    Run(0.55f);
    EXPECT_TRUE(FadeShown());
    Run(0.05f);
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(FadeAlpha(), 0);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(pop->enabled());
}

TEST_F(MgrFrameTest, ANewerTransitionEndingFirstLeavesNoBlackOverTheScreens) {
    MgrFrame::Transition(*first, *secondLater, 0.6f, 0.6f);
    Run(0.3f);
    MgrFrame::Transition(*first, *popup, 0, 0);
    Run(0.05f);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The older one still runs to its end, but it no longer darkens what the newer one showed.
    for (int frame = 8; frame < 24; ++frame) {
        h.Step(1, kStep);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(FadeShown());
        EXPECT_EQ(FadeAlpha(), 0);
    }
    h.Step(1, kStep);  // 1.2: the older one ends
    EXPECT_FALSE(FadeShown());
    EXPECT_TRUE(secondLater->gameObject().activeSelf());
}

TEST_F(MgrFrameTest, WithoutTheFadeImageTheSwitchHappensAtOnceWithALogLine) {
    platform::DestroyImmediate(MgrFrame::fadeBg->gameObject());
    MgrFrame::Transition(*first, *popup, 0.6f, 0.6f);
    EXPECT_TRUE(h.log().Contains("MgrFrame.Transition: no fade image"));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(pop->enabled());
}

}  // namespace
