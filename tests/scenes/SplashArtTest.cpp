// The product's splash as the launch scene builds it: its name and line over a painted sky and
// logo that a headless run never paints, and pictures that come out the same every time, the sky
// opaque and brightest behind the logo, the logo round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SplashArt.h"
#include "tests/ads/AdTestSupport.h"

namespace {

using platform::GameObject;
using scenes::SplashPixels;

// Pixels are four bytes each, row after row, with alpha last. With w = 90, the pixel at x = 2, y =
// 1 is number 92, so its alpha is byte 92 * 4 + 3 = 371.
int Alpha(const std::vector<uint8_t>& px, int w, int x, int y) {
    return px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3];
}
// The sum of the three colour bytes, from 0 to 765, as a plain measure of brightness.
int Light(const std::vector<uint8_t>& px, int w, int x, int y) {
    const uint8_t* p = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return p[0] + p[1] + p[2];
}

TEST(SplashArt, TheSplashShowsItsWordsOverItsArtAndAHeadlessRunPaintsNone) {
    // Taken before the harness exists, so that painting during start-up would count too.
    const int64_t painted = platform::Sprite::PaintedCount();
    harness::Harness h(adtest::WithSplash("interstitial"));
    adtest::RegisterStandInGameScene();
    h.ads().Configure(*platform::AdMediationSettings::Preset("never"));
    h.LoadScene(0);
    h.Step(2);
    GameObject* splash = GameObject::Find("Splash");
    ASSERT_NE(splash, nullptr);
    const auto textAt = [&](const std::string& name) {
        // A missing child gives "(none)", so the test reports a wrong text instead of following a
        // null pointer.
        platform::Transform* t = splash->transform().Find(name);
        return t ? t->gameObject().GetComponent<platform::Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(textAt("Title"), "Fingertip");
    EXPECT_EQ(textAt("Subtitle"), "two games for one finger");
    for (const char* name : {"Background", "Logo"}) {
        SCOPED_TRACE(name);
        platform::Transform* t = splash->transform().Find(name);
        ASSERT_NE(t, nullptr);
        const platform::SpritePtr& sprite = t->gameObject().GetComponent<platform::Image>()->sprite();
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->PaintPending()) << "nothing drew it, so nothing painted it";
    }
    // The count is compared only after the splash has gone, so it covers the splash's whole time
    // on screen.
    EXPECT_TRUE(h.RunUntil([] { return GameObject::Find("Splash") == nullptr; }, 30));
    EXPECT_EQ(platform::Sprite::PaintedCount(), painted);
}

TEST(SplashArt, ThePicturesAreTheSameEveryTimeTheSkyLitBehindTheLogoAndTheLogoRound) {
    constexpr int w = 90, h = 160, side = 120;
    // The light's place is given as fractions of the width and height: 0.5 and 0.36 of 90 x 160 is
    // the pixel at x = 45, y = 57 that is measured below.
    const std::vector<uint8_t> sky = SplashPixels::Background(w, h, {0.5f, 0.36f});
    EXPECT_EQ(sky, SplashPixels::Background(w, h, {0.5f, 0.36f}));
    // Every seventh pixel both ways gives 13 x 23 samples; the assertion stops at the first one
    // that isn't opaque.
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7) ASSERT_EQ(Alpha(sky, w, x, y), 255) << x << "," << y;
    }
    const int atLight = Light(sky, w, w / 2, h * 36 / 100);
    // The four corners and the middle of the last row must each be darker than the lit point by
    // more than 60 of the possible 765.
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h - 1}}) {
        EXPECT_GT(atLight, Light(sky, w, x, y) + 60) << x << "," << y;
    }

    const std::vector<uint8_t> logo = SplashPixels::Logo(side);
    EXPECT_EQ(logo, SplashPixels::Logo(side));
    EXPECT_EQ(Alpha(logo, side, side / 2, side / 2), 255);
    // A clear corner at each end of the square, with a solid centre, is what tells a round logo
    // from a square one.
    for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}}) {
        EXPECT_EQ(Alpha(logo, side, x, y), 0) << x << "," << y;
    }
}

}  // namespace
