// Screen points to the local points of rectangles and back, whatever the window size, scale or
// rotation of the rectangle.
#include <gtest/gtest.h>

#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

class RectTransformUtilityTest : public UiFixture {
protected:
    // How a picture area maps between its texture space and its rectangle.
    static Vector2 TexToRect(Vector2 uv, const Rect& r) { return (uv - Vector2(0.5f, 0.5f)) * r.size(); }
    static Vector2 RectToTex(Vector2 p, const Rect& r) { return p / r.size() + Vector2(0.5f, 0.5f); }
};

TEST_F(RectTransformUtilityTest, PictureShownInASmallerRectangleMapsBothWays) {
    // A 1000 x 800 picture shown in a 500 x 400 rectangle.
    Image& picture = AddImage("Picture", {0, 300}, {10, 10});
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 1000;
    sprite->height = 800;
    picture.sprite(sprite);
    picture.rectTransform()->sizeDelta({500, 400});
    const RectTransform& rt = *picture.rectTransform();
    Rect r = rt.rect();

    Vector2 inRect = TexToRect({0.25f, 0.75f}, r);
    EXPECT_FLOAT_EQ(inRect.x, -125);
    EXPECT_FLOAT_EQ(inRect.y, 100);

    // The screen pixel of that point, at two window sizes, converts back to the same rect point
    // and texture point.
    for (Vector2 window : {Vector2(1080, 1920), Vector2(540, 960)}) {
        SCOPED_TRACE(window.x);
        Input::SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
        float s = window.x / 1080;
        Vector2 screen = (Vector2(540, 960 + 300) + inRect) * s;
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, nullptr, local));
        EXPECT_NEAR(local.x, -125, 1e-3f);
        EXPECT_NEAR(local.y, 100, 1e-3f);
        Vector2 uv = RectToTex(local, rt.rect());
        EXPECT_NEAR(uv.x, 0.25f, 1e-5f);
        EXPECT_NEAR(uv.y, 0.75f, 1e-5f);
    }
}

TEST_F(RectTransformUtilityTest, ScaledAndRotatedRectanglesConvertInTheirOwnUnits) {
    GameObject& obj = UI::CreateObject("Dial", Root());
    RectTransform& rt = UI::RectOf(obj);
    rt.sizeDelta({200, 100});
    obj.transform().localScale(Vector3(2, 2, 1));
    obj.transform().localEulerAngles(Vector3(0, 0, 90));  // x now points up the screen

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 960 + 100}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540, 960 + 190}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540 + 190, 960}));

    // Edge-on to the screen: no point of the screen lies on it.
    obj.transform().localEulerAngles(Vector3(0, 90, 0));
    local = {7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 960}, nullptr, local));
    EXPECT_EQ(local, Vector2(7, 7));
}

TEST_F(RectTransformUtilityTest, ScreenCenterOfAnObjectHitsIt) {
    Input::SetScreenSize(540, 960);
    int clicks = 0;
    Button& b = AddButton("Play", {-200, -500}, {300, 120}, clicks);
    Vector2 centre = UI::ScreenCenterOf(b.gameObject());
    EXPECT_NEAR(centre.x, (540 - 200) * 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, (960 - 500) * 0.5f, 1e-3f);
    h.Step();  // the canvas sees the new window size
    h.Tap(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
