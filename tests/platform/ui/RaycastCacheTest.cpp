// The event system's hit is reused while the pointer and the layout stay as they were, and every
// kind of layout change makes the next raycast look again; a button's canvas-group state likewise.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UISystem.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Two overlapping images and one fixed point are set up, and UISystem::Raycast is asked for that
// point before and after changes to the scene. The counter raycastWalks tells whether the system
// had to list its targets again or could answer from what it kept. Moves and resizes must give a
// new answer without a new walk, while added images must cause one. The parameterised test runs
// the same before and after check over many kinds of change, and the last test asks the same
// promptness of a button's interactable state.
class RaycastCacheTest : public uitest::UiFixture {
protected:
    RaycastCacheTest() {
        below = &AddImage("below", {0, 0}, {400, 400});
        top = &AddImage("top", {0, 0}, {200, 200});
        // Off the centre, so that shrinking the top image uncovers the point.
        at = UI::ScreenCenterOf(top->gameObject()) + Vector2(50, 50);
    }
    Graphic* Hit() { return UISystem::Get().Raycast(at); }

    // Plain pointers to scene components. One change destroys the top image, and after that its
    // pointer is good only for comparing addresses.
    Image* below = nullptr;
    Image* top = nullptr;
    Vector2 at{0, 0};
};

TEST_F(RaycastCacheTest, TheSamePointOverTheSameLayoutIsNotWalkedAgain) {
    ASSERT_EQ(Hit(), top);
    const size_t walks = UISystem::Get().raycastWalks();
    h.Step(3);  // frames without changes (the canvas refreshes itself each frame)
    EXPECT_EQ(Hit(), top);
    EXPECT_EQ(Hit(), top);
    EXPECT_EQ(UISystem::Get().raycastWalks(), walks);
    // This point is at x 710, past the top image's edge at 640 but still inside the lower image,
    // which ends at 740.
    EXPECT_EQ(UISystem::Get().Raycast(at + Vector2(120, 0)), below) << "another point is looked up";
}

TEST_F(RaycastCacheTest, MovesAreTestedOnTheKeptTargetsWithoutWalkingTheCanvases) {
    ASSERT_EQ(Hit(), top);
    const size_t walks = UISystem::Get().raycastWalks();
    // The image now spans 740 to 940 and no longer covers 590. The walk counter must stay put, so
    // the kept targets have to be tested against their current rectangles.
    UI::RectOf(top->gameObject()).anchoredPosition({300, 0});
    EXPECT_EQ(Hit(), below) << "the top image moved off the point";
    UI::RectOf(top->gameObject()).anchoredPosition({0, 0});
    EXPECT_EQ(Hit(), top);
    EXPECT_EQ(UISystem::Get().raycastWalks(), walks);

    // Masks clip from the outermost in, wherever they have moved to since the targets were listed.
    Image& outer = AddImage("outer", {0, 0}, {600, 600});
    // Neither mask takes the pointer itself. If they did, a point cut off by one mask could land
    // on a mask image instead of falling through to the top image.
    outer.raycastTarget = false;
    outer.gameObject().AddComponent<RectMask>();
    Image& inner = AddImage("inner", {0, 0}, {500, 500}, &outer.transform());
    inner.raycastTarget = false;
    inner.gameObject().AddComponent<RectMask>();
    Image& clipped = AddImage("clipped", {0, 0}, {800, 800}, &inner.transform());
    EXPECT_EQ(Hit(), &clipped);
    // Taken after the walk that listed the new images, so the mask moves and resizes below are
    // measured against this count.
    const size_t listed = UISystem::Get().raycastWalks();
    EXPECT_GT(listed, walks) << "new images are a change of what can take the pointer";
    UI::RectOf(inner.gameObject()).anchoredPosition({-400, 0});
    EXPECT_EQ(Hit(), top) << "the inner mask moved off the point";
    UI::RectOf(inner.gameObject()).anchoredPosition({0, 0});
    // The outer mask now reaches only from 530 to 550 in x, so the point at 590 is cut off even
    // though the inner mask is back in place.
    UI::RectOf(outer.gameObject()).sizeDelta({20, 20});
    EXPECT_EQ(Hit(), top) << "the outer mask shrank away from the point";
    UI::RectOf(outer.gameObject()).sizeDelta({600, 600});
    EXPECT_EQ(Hit(), &clipped);
    EXPECT_EQ(UISystem::Get().raycastWalks(), listed);
}

// One change to the scene and whether the top image should still be hit after it. The text in what
// becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct LayoutChange {
    const char* what;
    std::function<void(Image& top, Image& below, RectTransform& root)> apply;
    bool topStillHit;
};

class EachLayoutChange : public RaycastCacheTest, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(EachLayoutChange, IsSeenByTheNextRaycastAtTheSamePoint) {
    // This first lookup fills the cache. Without it the raycast after the change would start fresh
    // and could not reveal a stale answer.
    ASSERT_EQ(Hit(), top);
    GetParam().apply(*top, *below, Root());
    Graphic* hit = Hit();
    if (GetParam().topStillHit) {
        EXPECT_EQ(hit, top);
    } else {
        // Only the top image is ruled out, because what is hit instead differs: the lower image, a
        // new cover, or nothing under a canvas that is switched off.
        EXPECT_NE(hit, top);
    }
}

// The last two changes are the counterpart to the others: a new colour, or a flag on the image
// underneath, must not lose the hit.
INSTANTIATE_TEST_SUITE_P(
    Changes, EachLayoutChange,
    ::testing::Values(
        LayoutChange{"raycast_target_off", [](Image& image, Image&, RectTransform&) { image.raycastTarget = false; }, false},
        LayoutChange{"deactivated", [](Image& image, Image&, RectTransform&) { image.gameObject().SetActive(false); }, false},
        LayoutChange{"disabled", [](Image& image, Image&, RectTransform&) { image.enabled(false); }, false},
        LayoutChange{"moved", [](Image& image, Image&, RectTransform&) { UI::RectOf(image.gameObject()).anchoredPosition({300, 0}); }, false},
        LayoutChange{"shrunk", [](Image& image, Image&, RectTransform&) { UI::RectOf(image.gameObject()).sizeDelta({10, 10}); }, false},
        LayoutChange{"moved_by_its_parent",
                     [](Image& image, Image&, RectTransform& canvasRoot) {
                         GameObject& holder = UI::CreateObject("holder", canvasRoot);
                         // Keeping the world position means that the new parent alone moves
                         // nothing; the image leaves the point only when the holder is shifted up
                         // by 500.
                         image.transform().SetParent(&holder.transform(), true);
                         holder.transform().Translate({0, 500, 0}, Space::World);
                     },
                     false},
        LayoutChange{"sent_to_the_back", [](Image& image, Image&, RectTransform&) { image.transform().SetAsFirstSibling(); }, false},
        LayoutChange{"group_lets_the_pointer_through",
                     [](Image& image, Image&, RectTransform&) { image.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
                     false},
        LayoutChange{"destroyed", [](Image& image, Image&, RectTransform&) { DestroyImmediate(image.gameObject()); }, false},
        LayoutChange{"covered_by_a_new_image", [](Image&, Image&, RectTransform& canvasRoot) {
                         // Created last under the canvas root, so it is in front of its siblings,
                         // and at 400 by 400 it covers the point.
                         GameObject& cover = UI::CreateObject("cover", canvasRoot);
                         UI::RectOf(cover).sizeDelta({400, 400});
                         cover.AddComponent<Image>();
                     }, false},
        LayoutChange{"canvas_under_a_plain_object_switched_off",
                     [](Image& image, Image&, RectTransform& canvasRoot) {
                         GameObject& holder = GameObject::Create("holder");
                         // The canvas keeps its world position, so the image is still under the
                         // point and the lookup below can find it.
                         canvasRoot.SetParent(&holder.transform(), true);
                         // Looked up again at the test's point after the move, then switched off
                         // from above the canvas, which is no layout change.
                         EXPECT_EQ(UISystem::Get().Raycast(UI::ScreenCenterOf(image.gameObject()) + Vector2(50, 50)), &image);
                         holder.SetActive(false);
                     },
                     false},
        LayoutChange{"recoloured", [](Image& image, Image&, RectTransform&) { image.color(Color::Black()); }, true},
        LayoutChange{"below_raycast_target_off", [](Image&, Image& lower, RectTransform&) { lower.raycastTarget = false; }, true}),
    [](const ::testing::TestParamInfo<LayoutChange>& param) { return std::string(param.param.what); });

// No frame is stepped between a change and its check, so IsInteractable has to reflect the groups
// at the moment it is asked. Switching a group off, cutting it off with an inner group and moving
// the button away must each lift its effect, and undoing the first two must bring it back.
TEST_F(RaycastCacheTest, AButtonFollowsTheCanvasGroupsAboveItAtOnce) {
    int clicks = 0;
    GameObject& panel = UI::CreateObject("panel", Root());
    Button& button = AddButton("button", {0, -600}, {100, 100}, clicks, &panel.transform());
    auto& group = panel.AddComponent<CanvasGroup>();
    EXPECT_TRUE(button.IsInteractable());
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    group.enabled(false);
    EXPECT_TRUE(button.IsInteractable());
    group.enabled(true);
    EXPECT_FALSE(button.IsInteractable());
    auto& inner = button.gameObject().AddComponent<CanvasGroup>();
    // The inner group is interactable itself and stops the search upwards, so the panel's flag no
    // longer reaches the button.
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(button.IsInteractable()) << "a group that ignores its parents";
    DestroyImmediate(inner);
    EXPECT_FALSE(button.IsInteractable());
    button.transform().SetParent(&Root(), true);
    EXPECT_TRUE(button.IsInteractable()) << "moved out from under the group";
}

}  // namespace
