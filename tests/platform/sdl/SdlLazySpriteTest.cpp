// A sprite painted on its first read, drawn by the headless SDL renderer: nothing is painted until
// the first frame that draws it, that frame shows its pixels, and later frames paint nothing again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

TEST(SdlLazySpriteTest, ASpriteIsPaintedOnItsFirstDrawAndNeverAgain) {
    harness::HarnessOptions options;
    options.registerScenes = false;
    harness::Harness h(options);
    SdlWindow window(SdlWindowOptions{540, 960, true, "test"});
    ASSERT_TRUE(window.ok()) << window.error();
    SdlRenderer renderer(window);
    GameObject& canvas = UI::CreateCanvas("Canvas");

    int paints = 0;
    auto sprite = std::make_shared<Sprite>("red");
    sprite->width = 2;
    sprite->height = 2;
    sprite->PaintLazily([&paints] {
        ++paints;
        std::vector<uint8_t> px;
        for (int i = 0; i < 4; ++i) px.insert(px.end(), {255, 0, 0, 255});
        return px;
    });
    GameObject& obj = UI::CreateObject("Red", canvas.transform());
    UI::RectOf(obj).sizeDelta({400, 400});
    Image& img = obj.AddComponent<Image>();
    img.sprite(sprite);
    img.enabled(false);

    h.Step();
    renderer.DrawFrame();
    EXPECT_EQ(paints, 0) << "a sprite no frame draws is not painted";

    img.enabled(true);
    for (int frame = 0; frame < 3; ++frame) {
        h.Step();
        renderer.DrawFrame();
    }
    EXPECT_EQ(paints, 1);
    const std::vector<uint8_t> shown = window.ReadPixels();
    ASSERT_EQ(shown.size(), 540u * 960u * 4u);
    const size_t centre = (480u * 540u + 270u) * 4u;
    EXPECT_GT(shown[centre], 200);
    EXPECT_LT(shown[centre + 1], 60);
}

}  // namespace
