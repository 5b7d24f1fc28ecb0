// The draw list: order, final rectangles in screen pixels, colours with group alpha, masks, texts,
// and the share of an image that a fill covers.
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

// The tests build small scenes through the fixture, ask UIDrawList::Build for the resulting list,
// look items up by object name and compare their geometry, colour, clip or text with values worked
// out by hand. After a scene change the list is built again, because the checks are about the new
// state. The pointer that Find returns is read only while the list it came from is still alive,
// which is why most tests keep that list in a local. Covers serves the fill test, which has to
// know where an image is painted as well as how much of it.
class DrawListTest : public UiFixture {};

// A share of zero means that no item is expected at all, and then neither point is read.
struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;
    // A screen point (relative to the image's lower-left corner, in units of its size) that the
    // fill must cover, and one it must not.
    Vector2 inside;
    Vector2 outside;
};

// Tests the point against each index triple as a triangle. The point is inside when the three edge
// cross products do not have mixed signs, so either winding works and a point exactly on an edge
// counts as covered.
bool Covers(const DrawItem& item, Vector2 p) {
    // Adding to i instead of subtracting from the unsigned size keeps an empty index list from
    // wrapping round to a huge bound.
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        Vector2 a = item.vertices[item.indices[i]].position;
        Vector2 b = item.vertices[item.indices[i + 1]].position;
        Vector2 c = item.vertices[item.indices[i + 2]].position;
        auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST_F(DrawListTest, FillsCoverTheirShareOfTheImage) {
    using M = Image::FillMethod;
    // Radial shares are parts of the area, not of the angle in pixels. On the 400 by 200 image an
    // eighth must end at the corner: that triangle is 200 * 100 / 2 = 10000 of 80000 pixels, or
    // 0.125. A true 45 degree sweep would cover only 100 * 100 / 2 = 5000. The points 2, 2 lie
    // outside any image; in the empty case they are just filler.
    const FillCase cases[] = {
        {"horizontal from the left", M::Horizontal, Image::Left, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"horizontal from the right", M::Horizontal, Image::Right, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"vertical from the top", M::Vertical, Image::Top, true, 0.6f, 0.6f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {"radial quarter from the top, clockwise", M::Radial360, Image::Top360, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {"radial quarter from the top, counter-clockwise", M::Radial360, Image::Top360, false, 0.25f, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        {"radial half from the bottom", M::Radial360, Image::Bottom360, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial three quarters", M::Radial360, Image::Top360, true, 0.75f, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
        {"radial eighth reaches the corner", M::Radial360, Image::Top360, true, 0.125f, 0.125f, {0.6f, 0.95f}, {0.95f, 0.6f}},
        {"radial 180 half", M::Radial180, Image::Bottom180, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial 90 half", M::Radial90, Image::BottomLeft, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {"empty fill draws nothing", M::Radial360, Image::Top360, true, 0.0f, 0.0f, {2, 2}, {0.5f, 0.5f}},
        {"full fill draws the whole image", M::Radial360, Image::Top360, true, 1.0f, 1.0f, {0.01f, 0.01f}, {2, 2}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        Image& img = AddImage("Fill", {0, 0}, {400, 200});
        img.type = Image::Type::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        img.fillAmount(c.amount);
        DrawList list = UIDrawList::Build();
        const DrawItem* item = list.Find("Fill");
        if (c.share == 0) {
            EXPECT_EQ(item, nullptr);
        } else {
            ASSERT_NE(item, nullptr);
            EXPECT_NEAR(item->Area() / (400 * 200), c.share, 1e-4f);
            // The case points are fractions of these bounds, so the bounds have to be those of the
            // whole image and not of the painted part. With the horizontal fill of 0.3, the middle
            // of the painted part would be covered and the outside check would fail.
            Rect b = item->Bounds();
            EXPECT_TRUE(Covers(*item, b.min() + c.inside * b.size()));
            EXPECT_FALSE(Covers(*item, b.min() + c.outside * b.size()));
        }
        // The next case adds another image called Fill, so this one has to be gone before Find
        // searches by that name.
        DestroyImmediate(img.gameObject());
    }
}

TEST_F(DrawListTest, RadialFillShareGrowsWithTheAmount) {
    Image& img = AddImage("Clock", {0, 0}, {300, 300});
    img.type = Image::Type::Filled;
    img.fillOrigin = Image::Top360;
    float last = 0;
    // Twenty steps of 0.05, beginning at 0.05 because an amount of zero yields no item and the
    // lookup below uses the result without a null check.
    for (int i = 1; i <= 20; ++i) {
        img.fillAmount(static_cast<float>(i) / 20);
        float area = UIDrawList::Build().Find("Clock")->Area();
        EXPECT_GT(area, last);
        last = area;
    }
    EXPECT_NEAR(last, 300 * 300, 1e-2f);
}

TEST_F(DrawListTest, ItemsComeInHierarchyOrderWithScreenRectangles) {
    // Half the 1080 by 1920 reference size on both axes, so one canvas unit becomes half a screen
    // pixel.
    Input::SetScreenSize(540, 960);
    AddImage("Back", {0, 0}, {1080, 1920});
    Image& front = AddImage("Front", {100, 0}, {200, 100});
    AddImage("Child", {0, 0}, {50, 50}, &front.transform());
    GameObject& popup = UI::CreateCanvas("Popup", 3);
    AddImage("OnPopup", {0, 0}, {10, 10}, &popup.transform());
    // The canvas refreshes itself once per frame, so a step is needed before the new screen size
    // shows in the rectangles.
    h.Step();
    DrawList list = UIDrawList::Build();
    // Within a canvas a parent comes before its child and siblings keep their order; the canvas
    // with sorting order 3 follows as a whole.
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[0].objectName, "Back");
    EXPECT_EQ(list.items[1].objectName, "Front");
    EXPECT_EQ(list.items[2].objectName, "Child");
    EXPECT_EQ(list.items[3].objectName, "OnPopup");
    Rect r = list.items[1].Bounds();
    // The centre is at 540 + 100 and half the width is 100, so the left edge is at 540 canvas
    // units, or 270 pixels. The lower edge is (960 - 50) / 2 = 455.
    EXPECT_NEAR(r.x, (540 + 100 - 100) * 0.5f, 1e-3f);
    EXPECT_NEAR(r.y, (960 - 50) * 0.5f, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    EXPECT_NEAR(r.height, 50, 1e-3f);

    // Inactive objects draw nothing, their children included.
    front.gameObject().SetActive(false);
    EXPECT_EQ(UIDrawList::Build().items.size(), 2u);
}

TEST_F(DrawListTest, ColourCarriesTheGroupsAlphaAndTheTint) {
    GameObject& panel = UI::CreateObject("Panel", Root());
    auto& outer = panel.AddComponent<CanvasGroup>();
    outer.alpha(0.5f);
    GameObject& inner = UI::CreateObject("Inner", panel.transform());
    auto& group = inner.AddComponent<CanvasGroup>();
    // Nested groups multiply: 0.5 * 0.5 = 0.25, and with the image's own alpha of 0.8 the item
    // ends at 0.2.
    group.alpha(0.5f);
    Image& img = AddImage("Tinted", {0, 0}, {10, 10}, &inner.transform());
    img.color(Color{1, 0.5f, 1, 0.8f});
    img.tint(Color{0.5f, 1, 1, 1});
    const DrawItem* item = nullptr;
    DrawList list = UIDrawList::Build();
    item = list.Find("Tinted");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->color.r, 0.5f);
    EXPECT_FLOAT_EQ(item->color.g, 0.5f);
    EXPECT_FLOAT_EQ(item->color.a, 0.8f * 0.25f);

    // Now only the inner group counts, giving 0.8 * 0.5 = 0.4. The list is replaced next, so the
    // item has to be looked up again instead of read through the old pointer.
    group.ignoreParentGroups = true;
    list = UIDrawList::Build();
    EXPECT_FLOAT_EQ(list.Find("Tinted")->color.a, 0.8f * 0.5f);

    // A group alpha of zero removes the item from the list instead of leaving a fully transparent
    // one.
    group.alpha(0);
    EXPECT_EQ(UIDrawList::Build().Find("Tinted"), nullptr);
}

TEST_F(DrawListTest, MaskClipsDrawingAndPointerHits) {
    Image& view = AddImage("Viewport", {0, 0}, {400, 400});
    view.gameObject().AddComponent<RectMask>();
    int clicks = 0;
    // The button spans 940 to 1140 in x while the mask spans 340 to 740, so they do not overlap.
    // The item is still listed, carrying the mask as its clip rectangle, and the tap at 1040 hits
    // the button's own area but not the mask's.
    AddButton("Outside", {500, 0}, {200, 200}, clicks, &view.transform());
    DrawList list = UIDrawList::Build();
    const DrawItem* item = list.Find("Outside");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->clip.has_value());
    EXPECT_NEAR(item->clip->x, 540 - 200, 1e-3f);
    EXPECT_NEAR(item->clip->width, 400, 1e-3f);
    h.Tap({540 + 500, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(DrawListTest, TextsCarryTheirStringPixelSizeAndAlignment) {
    Input::SetScreenSize(540, 960);
    h.Step();
    GameObject& obj = UI::CreateObject("Score", Root());
    UI::RectOf(obj).sizeDelta({400, 100});
    auto& text = obj.AddComponent<Text>();
    text.fontSize = 60;
    text.alignment = TextAnchor::MiddleCenter;
    EXPECT_EQ(UIDrawList::Build().Find("Score"), nullptr);  // an empty string draws nothing
    text.text("Level12");
    DrawList list = UIDrawList::Build();
    const DrawItem* item = list.Find("Score");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawItem::Kind::Text);
    EXPECT_EQ(item->text, "Level12");
    // The font size scales with the canvas: 60 * 0.5 = 30 pixels.
    EXPECT_FLOAT_EQ(item->fontPixels, 30);
    EXPECT_EQ(item->alignment, TextAnchor::MiddleCenter);
}

TEST_F(DrawListTest, PreserveAspectCentresTheSpriteInItsRectangle) {
    Image& img = AddImage("Photo", {0, 0}, {400, 400});
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 200;
    sprite->height = 100;
    img.sprite(sprite);
    img.preserveAspect = true;
    const DrawItem* item = nullptr;
    DrawList list = UIDrawList::Build();
    item = list.Find("Photo");
    ASSERT_NE(item, nullptr);
    // A 2:1 sprite in a 400 by 400 rectangle is limited by the width, so it is drawn 400 by 200.
    // The spare 200 is split evenly, which puts the lower edge 100 below the centre at 960; vertex
    // 0 is on that edge.
    EXPECT_NEAR(item->Area(), 400 * 200, 1e-2f);
    EXPECT_NEAR(item->vertices[0].position.y, 960 - 100, 1e-3f);
}

TEST_F(DrawListTest, RawImageShowsThePartOfTheTextureItNames) {
    GameObject& obj = UI::CreateObject("Capture", Root());
    auto& raw = obj.AddComponent<RawImage>();
    raw.uvRect = Rect{0.5f, 0, 0.5f, 1};
    DrawList list = UIDrawList::Build();
    const DrawItem* item = list.Find("Capture");
    ASSERT_NE(item, nullptr);
    // The extremes start swapped so that the first vertex replaces them.
    float minU = 1, maxU = 0;
    for (const auto& v : item->vertices) {
        minU = std::min(minU, v.uv.x);
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
}

}  // namespace
