// The hidden test trigger's corner zones sit on the corners of the screen as the window has it: the
// 540 x 960 window learns its size only after the scene has started, and a window may be resized.
#include <gtest/gtest.h>

#include <string>

#include "ads/ComTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/ads/AdTestSupport.h"

using platform::GameObject;
using platform::Vector2;

namespace {

class CornerZones : public ::testing::Test {
protected:
    CornerZones() : h(adtest::WithSplash("none", true)) {
        // The scene starts before any frame is drawn: the screen still has its default size.
        h.LoadScene(0);
        h.Step(1);
        trigger = GameObject::Find("ComTest")->GetComponent<ads::ComTest>();
        target = trigger->testTarget.get();
    }
    // The key, 0123, pressed 10 pixels inside each corner of a screen of w x h.
    void EnterKey(float w, float hgt) {
        const Vector2 corners[] = {{10, 10}, {w - 10, 10}, {w - 10, hgt - 10}, {10, hgt - 10}};
        for (const Vector2& c : corners) {
            h.Tap(c);
            h.Step(3);
        }
        h.RunFor(4.0f);
    }
    harness::Harness h;
    ads::ComTest* trigger = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CornerZones, TheKeyOpensThePanelsInTheWindowsScreen) {
    struct Case {
        int windowW, windowH;  // the window; the screen is its letterboxed game area
        float screenW, screenH;
    };
    const Case cases[] = {{540, 960, 540, 960}, {1280, 720, 405, 720}, {1080, 1920, 1080, 1920}};
    ASSERT_EQ(trigger->testKey, "0123");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + " x " + std::to_string(c.windowH));
        platform::SdlWindow window(platform::SdlWindowOptions{c.windowW, c.windowH, true, "corners"});
        ASSERT_TRUE(window.ok()) << window.error();
        platform::SdlRenderer renderer(window);
        renderer.DrawFrame();  // what the desktop does every frame: the screen takes the window's size
        ASSERT_EQ(platform::Input::screenWidth(), static_cast<int>(c.screenW));
        target->SetActive(false);
        EnterKey(c.screenW, c.screenH);
        EXPECT_TRUE(target->activeSelf());
    }
}

TEST_F(CornerZones, TheZonesMoveWhenTheScreenChangesSize) {
    platform::Input::SetScreenSize(540, 960);
    h.Step(1);
    ASSERT_EQ(trigger->rectList.size(), 4u);
    EXPECT_EQ(trigger->rectList[2].x, 440);  // centred on the top-right corner (540, 960), 200 wide
    EXPECT_EQ(trigger->rectList[2].y, 860);
    // The corners of the screen the scene started with are not corners any more.
    EnterKey(1080, 1920);
    EXPECT_FALSE(target->activeSelf());
    platform::Input::SetScreenSize(405, 720);
    EnterKey(405, 720);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
