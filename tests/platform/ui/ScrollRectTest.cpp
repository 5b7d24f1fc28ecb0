// Scroll views: dragging moves the content, the normalised position reports where it is, and
// value changes are raised.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

// Two pages side by side in a one-page viewport, as the shops lay them out.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        GameObject& view = UI::CreateObject("View", Root());
        UI::RectOf(view).sizeDelta({800, 600});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& c = UI::CreateObject("Content", view.transform());
        content = &UI::RectOf(c);
        // Anchor and pivot both sit at the middle of the left edge, so anchoredPosition.x is the
        // distance from the view's left edge to the content's: 0 shows the first page, -800 the
        // second.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->pivot({0, 0.5f});
        content->sizeDelta({1600, 600});
        content->anchoredPosition({0, 0});
        scroll->content = content;
        scroll->vertical = false;
        // Added before the first frame, so a change raised while the view settles would be
        // recorded too; the first test expects none.
        scroll->onValueChanged.Add([this](Vector2 p) { reported.push_back(p.x); });
        h.Step();
    }

    // Gives each part of the way its own frame: -400 in 8 steps moves 50 pixels a frame. The count
    // starts at 1 because the press already stands at `from`, and the last step lands on from +
    // by.
    void Drag(Vector2 from, Vector2 by, int steps) {
        h.PointerDown(from);
        h.Step();
        for (int i = 1; i <= steps; ++i) {
            h.PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            h.Step();
        }
        h.PointerUp();
        h.Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, StartsAtTheFirstPage) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollRectTest, SettingTheNormalisedPositionMovesTheContentAndReportsIt) {
    struct Case {
        float position;
        float contentX;
    };
    // Content of 1600 in a view of 800 leaves 800 to scroll, so x is -800 times the position.
    // Starting at 1 makes each case a real move.
    for (Case c : {Case{1, -800}, Case{0.5f, -400}, Case{0, 0}}) {
        SCOPED_TRACE(c.position);
        scroll->horizontalNormalizedPosition(c.position);
        EXPECT_NEAR(content->anchoredPosition().x, c.contentX, 1e-3f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.position, 1e-5f);
        h.Step();
        ASSERT_FALSE(reported.empty());
        EXPECT_NEAR(reported.back(), c.position, 1e-5f);
    }
}

TEST_F(ScrollRectTest, DraggingLeftScrollsTowardsTheSecondPage) {
    // With inertia the content could glide on after the release and miss 0.5, which is 400 of the
    // 800 units.
    scroll->inertia = false;
    Drag({540, 960}, {-400, 0}, 8);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.5f, 1e-3f);
    for (size_t i = 1; i < reported.size(); ++i) EXPECT_GE(reported[i], reported[i - 1]);
}

TEST_F(ScrollRectTest, ContentDraggedPastItsEndComesBack) {
    struct Case {
        ScrollRect::MovementType type;
        const char* what;
    };
    for (Case c : {Case{ScrollRect::MovementType::Clamped, "clamped"}, Case{ScrollRect::MovementType::Elastic, "elastic"}}) {
        SCOPED_TRACE(c.what);
        scroll->movementType = c.type;
        // The case before leaves the content at its end, so each one starts again from the first
        // page.
        scroll->horizontalNormalizedPosition(0);
        Drag({540, 960}, {-1500, 0}, 10);
        h.RunFor(1.0f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-2f);
        // The drag asks for 1500 where 800 remain; the tolerance of 8 units is the 0.01 above
        // times 800.
        EXPECT_NEAR(content->anchoredPosition().x, -800, 8);
    }
}

TEST_F(ScrollRectTest, InertiaKeepsAFlickMovingAndThenStops) {
    Drag({540, 960}, {-200, 0}, 4);
    float atRelease = scroll->horizontalNormalizedPosition();
    h.RunFor(0.5f);
    float later = scroll->horizontalNormalizedPosition();
    EXPECT_GT(later, atRelease);
    h.RunFor(5.0f);
    // Compared exactly, so the velocity has to reach zero and not just fade towards it.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(scroll->horizontalNormalizedPosition(), 1.0f + 1e-3f);
}

}  // namespace
