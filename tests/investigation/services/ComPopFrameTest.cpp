// Popups: the backdrop and panel slide in and out in 0.6 s on unscaled time, report when done, and
// a screen without the popup component hides at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "investigation/services/ComPopFrame.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "tests/investigation/services/ScreenFixture.h"

using screens_test::kPopupBgAlpha;
using screens_test::kStep;

namespace {

// Drives a popup step by step and checks where its panel and backdrop stand, whether its object is
// active and how often it has reported. The constructor stops scaled time and subscribes to both
// events, so the counters are in place before a test calls Open or Close. Tests then advance time
// by hand: twelve steps of kStep make one full 0.6 s slide, and the sixth is its midpoint. The
// screen held in first covers opening and closing with no slide to wait for.
class ComPopFrameTest : public screens_test::ScreenFixture {
protected:
    ComPopFrameTest() {
        // With scaled time at a standstill, a slide that ran on it would stay at its first frame
        // and the tests would fail.
        platform::Time::timeScale(0);
        pop->EventPopOpend.Add([this](investigation::ComPopFrame& sender) {
            EXPECT_EQ(&sender, pop);
            ++opened;
        });
        pop->EventPopClosed.Add([this](investigation::ComPopFrame& sender) {
            EXPECT_EQ(&sender, pop);
            activeWhenClosed = sender.gameObject().activeSelf();
            ++closed;
        });
    }

    float PanelY() const { return pop->popup->anchoredPosition().y; }
    float BackdropAlpha() const { return pop->popupBg->color().a; }

    int opened = 0, closed = 0;
    // Starts true so that a close report that never arrives also fails the check made after
    // closing.
    bool activeWhenClosed = true;
};

TEST_F(ComPopFrameTest, OpeningAndClosingTakeSixTenthsAndReportAtTheEnd) {
    popup->Open();
    ASSERT_TRUE(pop->popupBg && pop->popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(pop->popupBg->transform().GetSiblingIndex(), 0);  // behind the panel
    EXPECT_EQ(BackdropAlpha(), 0);
    EXPECT_EQ(PanelY(), -2048);

    float highest = -2048;
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step(1, kStep);
        SCOPED_TRACE("opening frame " + std::to_string(frame));
        highest = std::max(highest, PanelY());
        // Six steps are 0.3 s of the 0.6 s fade, so the ease is evaluated at 0.5.
        if (frame == 6) {
            EXPECT_FLOAT_EQ(BackdropAlpha(), kPopupBgAlpha * platform::EvaluateEase(platform::kDefaultEase, 0.5f));
        }
        if (frame == 10) {
            EXPECT_EQ(PanelY(), 0);  // the move takes 0.5 s
        }
        EXPECT_EQ(opened, frame == 12 ? 1 : 0);
    }
    EXPECT_GT(highest, 0);  // out-back overshoots before settling
    EXPECT_EQ(BackdropAlpha(), kPopupBgAlpha);

    popup->Close();
    highest = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step(1, kStep);
        SCOPED_TRACE("closing frame " + std::to_string(frame));
        highest = std::max(highest, PanelY());
        // Seven steps make 0.35 s, just short of landing; eight make 0.4 s, so the panel must be
        // down while the backdrop is still fading.
        if (frame == 8) {
            EXPECT_EQ(PanelY(), -2048);  // the fall takes 0.36 s
        }
        EXPECT_EQ(popup->gameObject().activeSelf(), frame < 12);
        EXPECT_EQ(closed, frame == 12 ? 1 : 0);
    }
    EXPECT_GT(highest, 0);  // in-back pulls up before falling
    EXPECT_FALSE(activeWhenClosed);
    EXPECT_EQ(BackdropAlpha(), 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(ComPopFrameTest, OpenOnAnOpenPopupRestartsNothing) {
    popup->Open();
    Run(0.6f);
    popup->Open();
    // A restart would show here as a panel away from 0 or a dimmer backdrop, and afterwards as a
    // second open report.
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step(1, kStep);
        EXPECT_EQ(PanelY(), 0);
        EXPECT_EQ(BackdropAlpha(), kPopupBgAlpha);
    }
    EXPECT_EQ(opened, 1);
}

TEST_F(ComPopFrameTest, ReopeningWhileClosingEndsOpen) {
    popup->Open();
    Run(0.6f);
    popup->Close();
    // At 0.3 s the 0.36 s fall is still under way, so the next Open interrupts a moving panel.
    Run(0.3f);
    popup->Open();
    Run(0.6f);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(closed, 0);  // it never finished closing
    // The interrupted close does not swallow the second open report.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(PanelY(), 0);
    EXPECT_EQ(BackdropAlpha(), kPopupBgAlpha);

    // And closing now is an ordinary close.
    popup->Close();
    Run(0.6f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
}

// The popup takes taps from its first frame to its last open one; once it starts closing a tap
// reaches the screen it uncovers, as the player sees it going. Opened again, it takes them again.
TEST_F(ComPopFrameTest, AClosingPopupLetsTapsThroughToTheScreenBeneath) {
    int beneath = 0;
    platform::Button& under = AddButton("Beneath", {0, 0}, &first->transform());
    under.onClick.Add([&] { ++beneath; });
    h.Tap(under.gameObject());
    ASSERT_EQ(beneath, 1);

    popup->Open();
    h.Tap(under.gameObject());  // while it slides in
    Run(0.6f);
    h.Tap(under.gameObject());  // open
    EXPECT_EQ(beneath, 1);

    popup->Close();
    h.Tap(under.gameObject());  // the first frame of its closing
    EXPECT_EQ(beneath, 2);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->Open();  // back before it has gone
    h.Tap(under.gameObject());
    EXPECT_EQ(beneath, 2);
    popup->Close();
    Run(0.6f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    h.Tap(under.gameObject());
    EXPECT_EQ(beneath, 3);
}

TEST_F(ComPopFrameTest, CloseOnAScreenWithoutThePopupComponentHidesAtOnce) {
    // No time is stepped before the checks, so a hide that waited for a tween would fail.
    first->Close();
    EXPECT_FALSE(first->gameObject().activeSelf());
    first->Open();
    EXPECT_TRUE(first->gameObject().activeSelf());
}

}  // namespace
