// The two-page shop and album as a finger turns them: a flick or a long drag turns a whole page, a
// short slow drag springs back, the page dots take taps, and the second page shows only its own mark.
#include <gtest/gtest.h>

#include <string>

#include "knife/screens/ShopPager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using resultstest::ResultsGame;

class ShopPages : public ResultsGame {
protected:
    void Open(const std::string& button) {
        Click("Main/" + button);
        h.Step(1);
    }
    float Position(const std::string& panel) {
        return Get<platform::ScrollRect>(panel + "/ScrollView").horizontalNormalizedPosition();
    }
    // A finger drags across the page: `steps` frames of `dx` screen pixels each, then lifts, and the
    // view is left half a second to settle.
    void Drag(const std::string& panel, float dx, int steps) {
        platform::Vector2 at = platform::UI::ScreenCenterOf(At(panel + "/ScrollView"));
        h.PointerDown(at);
        h.Step(1);
        for (int i = 0; i < steps; ++i) {
            at.x += dx;
            h.PointerMove(at);
            h.Step(1);
        }
        h.PointerUp();
        h.RunFor(0.5f);
    }
    std::string LitDot(const std::string& panel) {
        if (SpriteOf(panel + "/Dots/Dot_1") == "bluepoint") return "Dot_1";
        if (SpriteOf(panel + "/Dots/Dot_2") == "bluepoint") return "Dot_2";
        return "none";
    }
};

struct DragCase {
    const char* what;
    float dx;  // screen pixels a frame; negative drags the content left, toward page 2
    int steps;
    float settlesAt;
};

// From page 1: the flick is short (80 pixels, under a sixth of the page) but quick; the slow drag is
// as long and springs back; the long drag turns the page however slowly it goes.
TEST_F(ShopPages, AFlickOrALongDragTurnsTheShopPageAndAShortSlowOneSpringsBack) {
    const DragCase cases[] = {
        {"quick flick", -40, 2, 1.0f},
        {"short slow drag", -2, 40, 0.0f},
        {"long slow drag", -4, 60, 1.0f},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open("KnivesButton");
        Get<platform::ScrollRect>("KnivesShop/ScrollView").horizontalNormalizedPosition(0);
        h.Step(2);
        Drag("KnivesShop", c.dx, c.steps);
        EXPECT_NEAR(Position("KnivesShop"), c.settlesAt, 0.01f);
        const bool second = c.settlesAt > 0.5f;
        EXPECT_EQ(LitDot("KnivesShop"), second ? "Dot_2" : "Dot_1");
        EXPECT_EQ(Active("KnivesShop/ComingSoon"), second);
        EXPECT_EQ(Active("KnivesShop/WatchAdButton"), !second);
        Click("KnivesShop/ExitButton");
    }
    // And a flick the other way comes back.
    Open("KnivesButton");
    Drag("KnivesShop", -40, 2);
    ASSERT_NEAR(Position("KnivesShop"), 1.0f, 0.01f);
    Drag("KnivesShop", 40, 2);
    EXPECT_NEAR(Position("KnivesShop"), 0.0f, 0.01f);
    EXPECT_EQ(LitDot("KnivesShop"), "Dot_1");
}

TEST_F(ShopPages, ThePageDotsTurnThePagesOfTheShopAndTheAlbum) {
    struct Panel {
        const char* button;
        const char* name;
        const char* secondMark;
    };
    for (const Panel& p : {Panel{"KnivesButton", "KnivesShop", "ComingSoon"}, Panel{"FruitButton", "FruitShop", "ComSoon"}}) {
        SCOPED_TRACE(p.name);
        Open(p.button);
        const std::string panel = p.name;
        Click(panel + "/Dots/Dot_2");
        h.RunFor(0.5f);
        EXPECT_NEAR(Position(panel), 1.0f, 0.01f);
        EXPECT_EQ(LitDot(panel), "Dot_2");
        EXPECT_TRUE(Active(panel + "/" + p.secondMark));
        Click(panel + "/Dots/Dot_1");
        h.RunFor(0.5f);
        EXPECT_NEAR(Position(panel), 0.0f, 0.01f);
        EXPECT_EQ(LitDot(panel), "Dot_1");
        EXPECT_FALSE(Active(panel + "/" + p.secondMark));
        Click(panel + "/ExitButton");
    }
}

// The "+150" belongs to the watch button: on the second page it goes with it, leaving the
// "COMING SOON" mark alone.
TEST_F(ShopPages, TheVideoRewardBadgeLeavesWithItsButtonOnTheSecondPage) {
    Open("KnivesButton");
    EXPECT_TRUE(Active("KnivesShop/WatchAdButton/MoneyBg"));
    EXPECT_EQ(TextOf("KnivesShop/WatchAdButton/MoneyBg/Label"), "+150");
    Click("KnivesShop/Dots/Dot_2");
    h.RunFor(0.5f);
    ASSERT_TRUE(Active("KnivesShop/ComingSoon"));
    EXPECT_FALSE(Active("KnivesShop/WatchAdButton/MoneyBg"));
    // Nothing of the first page's controls is left showing over the mark.
    for (const char* path : {"KnivesShop/WatchAdButton", "KnivesShop/UnlockButton"}) EXPECT_FALSE(Active(path)) << path;
}

}  // namespace
