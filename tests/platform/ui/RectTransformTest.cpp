// Layout of rect transforms: anchors, pivot, size, stretching with the parent, the canvas scale,
// and the local position kept in step with the anchored position.
#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

// Rect transforms are given anchors, pivots, sizes and offsets, and the resulting rectangles,
// corners and positions are compared with numbers worked out for a 1080 by 1920 canvas. That
// canvas has its lower-left corner at the world origin and its centre at 540, 960, so most
// expected values are offsets from one of these two points. Except for the scaling test, which
// calls Refresh itself, values are read straight after a setter, without stepping a frame, so
// layout has to be up to date whenever it is read.
class RectTransformTest : public UiFixture {};

// Compares each axis within 0.001, since anchors and scales leave small float errors.
void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, CanvasFillsTheReferenceResolutionWithItsCornerAtTheOrigin) {
    auto c = Root().GetWorldCorners();
    // Corner 0 is the lower-left one and corner 2 the upper-right one, here and in the tests
    // below.
    ExpectVec({c[0].x, c[0].y}, {0, 0});
    ExpectVec({c[2].x, c[2].y}, {1080, 1920});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(RectTransformTest, CanvasScalesToTheWindow) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Vector2 size;
    };
    // The scale blends the width and height ratios to the reference size. In the last case these
    // are 2 and 0.5, and an even match gives 1, their geometric mean; a plain average would give
    // 1.25. The canvas size is the window divided by the scale, so 1080 / 0.5625 = 1920 in the
    // third case.
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f, {1080, 1920}},
        {1080, 1080, 0.0f, 1.0f, {1080, 1080}},   // match width: the canvas gets shorter
        {1080, 1080, 1.0f, 0.5625f, {1920, 1920}}, // match height: wider
        {2160, 960, 0.5f, 1.0f, {2160, 960}},     // twice as wide, half as tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Input::SetScreenSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        // Applies the new window size and match value now instead of waiting for the next frame.
        canvas->Refresh();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectVec(canvas->size(), c.size);
        ExpectVec(Root().rect().size(), c.size);
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 worldMin, worldMax;
    };
    // sizeDelta is added to the span between the anchors. With insets the width is 1080 - 100 =
    // 980, centred from 50 to 1030. In the top-left case the pivot lands at 20, 1920 - 30 = 1890,
    // and the box extends right and down from there to 220 and 1790.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790}, {220, 1890}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100}, {1030, 1820}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 150}, {0, 10}, {1080, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& obj = UI::CreateObject("Box", Root());
        RectTransform& rt = UI::RectOf(obj);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.pivot(c.pivot);
        rt.sizeDelta(c.sizeDelta);
        rt.anchoredPosition(c.anchored);
        auto w = rt.GetWorldCorners();
        ExpectVec({w[0].x, w[0].y}, c.worldMin);
        ExpectVec({w[2].x, w[2].y}, c.worldMax);
        DestroyImmediate(obj);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    GameObject& panel = UI::CreateObject("Panel", Root());
    RectTransform& p = UI::RectOf(panel);
    p.sizeDelta({400, 400});
    GameObject& fill = UI::CreateObject("Fill", panel.transform());
    RectTransform& f = UI::RectOf(fill);
    UI::Stretch(f);
    // Insets of 10 on each side leave 400 - 20 = 380, so the upper-right corner is 190 from the
    // centre.
    f.offsetMin({10, 10});
    f.offsetMax({-10, -10});
    GameObject& corner = UI::CreateObject("Corner", fill.transform());
    RectTransform& c = UI::RectOf(corner);
    c.SetAnchors({1, 1}, {1, 1});
    c.sizeDelta({20, 20});

    ExpectVec(f.rect().size(), {380, 380});
    ExpectVec(Vector2(corner.transform().position()), {540 + 190, 960 + 190});
    // Only the width grows: 600 - 20 = 580 puts the corner 290 to the right, while its height
    // stays at 190.
    p.sizeDelta({600, 400});
    ExpectVec(f.rect().size(), {580, 380});
    // The grandchild, pinned to the corner, moved with it through the plain transform too.
    ExpectVec(Vector2(corner.transform().position()), {540 + 290, 960 + 190});
    ExpectVec(c.anchoredPosition(), {0, 0});
}

TEST_F(RectTransformTest, LocalPositionWrittenThroughTheTransformBecomesTheAnchoredPosition) {
    GameObject& obj = UI::CreateObject("Moving", Root());
    RectTransform& rt = UI::RectOf(obj);
    rt.SetAnchors({0, 0}, {0, 0});  // anchored at the canvas's lower-left corner
    rt.anchoredPosition({100, 100});
    Vector3 local = obj.transform().localPosition();
    EXPECT_FLOAT_EQ(local.x, 100 - 540);  // local space is relative to the canvas centre
    EXPECT_FLOAT_EQ(local.y, 100 - 960);

    // What a position tween does.
    obj.transform().localPosition(Vector3(local.x + 50, local.y, 7));
    ExpectVec(rt.anchoredPosition(), {150, 100});
    obj.transform().position(Vector3(300, 400, 0));
    ExpectVec(rt.anchoredPosition(), {300, 400});

    // A layout change afterwards keeps the taken-over position.
    rt.sizeDelta({50, 50});
    ExpectVec(rt.anchoredPosition(), {300, 400});
    ExpectVec(Vector2(obj.transform().position()), {300, 400});
}

TEST_F(RectTransformTest, InstantiatedCopyKeepsItsLayoutUnderANewParent) {
    auto tmpl = UI::CreateTemplate("Point");
    RectTransform& t = UI::RectOf(*tmpl);
    t.sizeDelta({80, 60});
    t.anchoredPosition({-125, 100});
    GameObject& items = UI::CreateObject("Items", Root());
    UI::RectOf(items).sizeDelta({500, 400});
    GameObject& copy = Instantiate(*tmpl, &items.transform());
    RectTransform& c = UI::RectOf(copy);
    ExpectVec(c.anchoredPosition(), {-125, 100});
    ExpectVec(c.rect().size(), {80, 60});
    // The parent sits at the canvas centre, so the copied offset leads to 415, 1060.
    ExpectVec(Vector2(copy.transform().position()), {540 - 125, 960 + 100});
}

TEST_F(RectTransformTest, NativeSizeComesFromTheSprite) {
    Image& img = AddImage("Patch", {0, 0}, {10, 10});
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 120;
    sprite->height = 45;
    img.sprite(sprite);
    img.SetNativeSize();
    ExpectVec(img.rectTransform()->rect().size(), {120, 45});

    // Stretched anchors: the resulting rectangle, not sizeDelta, is the native size.
    UI::Stretch(*img.rectTransform());
    img.SetNativeSize();
    ExpectVec(img.rectTransform()->rect().size(), {120, 45});
}

}  // namespace
