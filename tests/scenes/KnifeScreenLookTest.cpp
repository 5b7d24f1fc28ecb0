// The knife game's screens drawn from the look table: one coin wherever coins show (the flight too),
// buttons that stand on their lip, chest covers that hide the open chest, and locks that show what
// they lock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "knife/screens/CoinGainEffect.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UI.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "scenes/KnifeScreenPixels.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using scenes::KnifeLook;
using scenes::KnifeScreenPixels;

// One pixel with its channels scaled from bytes to 0 to 1, so a byte of 255 is exactly 1.
struct Pixel {
    float r, g, b, a;
    // Brightness as a plain sum, from 0 for black to 3 for white. Alpha plays no part, so a
    // transparent pixel still counts by its stored colour.
    float Light() const { return r + g + b; }
};

// Reads row by row, four bytes to a pixel: with w 100, the pixel at x 3, y 2 starts at byte 812.
// Nothing is checked here, so callers must keep x and y inside the picture.
Pixel PixelAt(const std::vector<uint8_t>& px, int w, int x, int y) {
    const uint8_t* p = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Adds short lookups to the game fixture. Picture hands on whatever the image holds, an empty
// sprite included, so tests that read pixels or compare two pictures have to rule that out
// themselves.
class KnifeScreenLook : public resultstest::ResultsGame {
protected:
    platform::SpritePtr Picture(const std::string& path) { return Get<platform::Image>(path).sprite(); }
    static platform::SpritePtr Coin() { return platform::Resources::Load<platform::Sprite>("ShopUI/coin"); }
};

TEST_F(KnifeScreenLook, EveryCoinAmountAndEveryFlyingCoinShowsTheOneCoin) {
    // Needed first: if the coin failed to load, images without a sprite would equal it and the
    // comparisons below would pass.
    ASSERT_TRUE(Coin());
    for (const char* path : {"Main/CoinBar/CoinIcon", "Succeed/CoinBar/CoinIcon", "Succeed/MoneyBg/CoinIcon",
                             "Faile/CoinBar/CoinIcon", "KnivesShop/CoinBar/CoinIcon", "KnivesShop/UnlockButton/CoinIcon",
                             "KnivesShop/WatchAdButton/MoneyBg/CoinIcon", "FruitShop/CoinBar/CoinIcon",
                             "Reward/CoinBar/CoinIcon", "Reward/Boxes/Box_1/MoneyBadge/CoinIcon",
                             "Reward/Boxes/Box_9/MoneyBadge/CoinIcon"}) {
        SCOPED_TRACE(path);
        // Compares the sprite pointers, so a second picture with the same pixels would fail.
        EXPECT_EQ(Picture(path), Coin());
        EXPECT_EQ(At(path).transform().childCount(), 0) << "one picture, not a coin built of layers";
    }

    // The coins that fly on collecting are the same coin.
    Win(1);
    Click("Succeed/ContinueButton");
    // The flying coins are looked for only after the game has stepped on from the click.
    h.Step(2);
    platform::Transform& flight = At("Succeed/CoinEffect").transform();
    // Without a coin in flight the loop below would check nothing and pass.
    ASSERT_GT(flight.childCount(), 0) << "coins are flying";
    for (int i = 0; i < flight.childCount(); ++i) {
        EXPECT_EQ(flight.GetChild(i).gameObject().GetComponent<platform::Image>()->sprite(), Coin());
    }
}

TEST_F(KnifeScreenLook, AClosedChestHidesAllOfTheOpenOneAndTheKeysSitInTheirSockets) {
    // The cover is a raw image holding a texture, while the open chest is a sprite, hence the two
    // different lookups.
    const auto& cover = Get<platform::RawImage>("Reward/Boxes/Box_1/Cover").texture();
    const auto open = Picture("Reward/Boxes/Box_1");
    ASSERT_TRUE(cover && open);
    // Equal sizes let one x and y address the same spot in both pictures.
    ASSERT_EQ(cover->width, open->width);
    ASSERT_EQ(cover->height, open->height);
    ASSERT_EQ(At("Reward/Boxes/Box_1/Cover").transform().childCount(), 0) << "no mark written over the chest";
    int differ = 0;
    for (int y = 0; y < open->height; ++y) {
        for (int x = 0; x < open->width; ++x) {
            const Pixel o = PixelAt(open->Pixels(), open->width, x, y), c = PixelAt(cover->Pixels(), cover->width, x, y);
            // Alpha up to 5 of 255 counts as empty. Wherever the open chest shows more than that,
            // the cover must be at least as opaque.
            if (o.a > 0.02f) {
                ASSERT_GE(c.a, o.a) << "the open chest shows past the cover at " << x << "," << y;
            }
            // Counts pixels whose brightness differs by more than a tenth of the full range of 3.
            // More than a tenth of all pixels must do so: over 4000 in a 200 by 200 picture.
            if (std::fabs(o.Light() - c.Light()) > 0.3f) ++differ;
        }
    }
    EXPECT_GT(differ, open->width * open->height / 10) << "an opened chest looks opened";

    // A key won covers its socket; the tries left on the reward screen are the same keys.
    const auto socket = Picture("Succeed/Marks/Mark_1");
    const auto key = Picture("Succeed/Marks/Mark_1/Mark");
    ASSERT_TRUE(socket && key);
    // The key must be a different sprite from the socket it covers, and the next line asks for the
    // very same key sprite on the reward screen.
    EXPECT_NE(socket, key);
    EXPECT_EQ(Picture("Reward/Tries/Try_1"), key);
}

TEST_F(KnifeScreenLook, ALockedCellShowsItsOwnKnifeOrFruitAsASilhouetteUnderAPadlock) {
    const scenes::ScreenLook& look = KnifeLook::Screens();
    for (int id = 1; id <= KnifeLook::kSkinCount; ++id) {
        SCOPED_TRACE("knife " + std::to_string(id));
        const std::string cell = "KnivesShop/ScrollView/Content/Page1/Cells/kinef_" + std::to_string(id);
        const auto lock = Picture(cell + "/Lock");
        ASSERT_TRUE(lock);
        EXPECT_EQ(At(cell + "/Lock").transform().childCount(), 0) << "no word written over the knife";
        // Where the knife's own picture is solid, the lock is dark; beside it the cell shows.
        const std::vector<uint8_t> knife = scenes::KnifeLookPixels::Knife(KnifeLook::Skin(id), 100, 200);
        const int w = lock->width;
        // Maps the 100 by 200 reference knife into the lock, centred at 85% of the lock's height.
        // For a lock 160 wide and 200 high the scale is 0.85, x0 is 37.5 and y0 is 15. This has to
        // agree with how the lock is painted, or the samples miss the blade.
        const float scale = 0.85f * static_cast<float>(lock->height) / 200;
        const float x0 = (static_cast<float>(w) - 100 * scale) / 2, y0 = (static_cast<float>(lock->height) - 200 * scale) / 2;
        int dark = 0, solid = 0;
        // The tip third of the blade, above the padlock.
        for (int ky = 12; ky < 60; ++ky) {
            for (int kx = 0; kx < 100; ++kx) {
                // Only fully opaque pixels of the reference count, so its soft edges do not blur
                // the result.
                if (PixelAt(knife, 100, kx, ky).a < 1) continue;
                ++solid;
                // The half moves the sample to the middle of the reference pixel: with y0 15 and
                // scale 0.85, row 12 lands at 25.6 and reads lock row 25.
                const Pixel p = PixelAt(lock->Pixels(), w, static_cast<int>(x0 + (kx + 0.5f) * scale),
                                   static_cast<int>(y0 + (ky + 0.5f) * scale));
                // Light adds three channels, so the cell's red is tripled to compare like with
                // like: a cell red of 0.4 sets the limit at 1.2.
                if (p.Light() < 3 * look.lockedCell.r) ++dark;
            }
        }
        ASSERT_GT(solid, 0);
        // More than nine tenths must be dark, so of 1000 solid pixels at least 901.
        EXPECT_GT(dark, solid * 9 / 10) << "the blade shows as a silhouette";
        // An eighth in from the left and a quarter down, a spot meant to lie beside the blade,
        // where the cell's own colour is still seen.
        const Pixel corner = PixelAt(lock->Pixels(), w, w / 8, lock->height / 4);
        EXPECT_NEAR(corner.r, look.lockedCell.r, 0.05f) << "the cell shows beside the knife";
        // The padlock sits in the middle, gold.
        const Pixel middle = PixelAt(lock->Pixels(), w, w / 2 - w / 14, lock->height * 57 / 100);
        // Strong red, fair green and little blue together make gold. The sample lies a fourteenth
        // of the width left of the centre: x 60 in a lock 140 wide.
        EXPECT_GT(middle.r, 0.8f);
        EXPECT_GT(middle.g, 0.5f);
        EXPECT_LT(middle.b, 0.4f);
        // Knife 1 has no predecessor. Pixels are compared rather than pointers, so two separate
        // sprites with the same drawing fail; each lock is compared only with the one before it.
        if (id > 1) {
            const auto previous = Picture("KnivesShop/ScrollView/Content/Page1/Cells/kinef_" + std::to_string(id - 1) + "/Lock");
            EXPECT_NE(lock->Pixels(), previous->Pixels()) << "each lock shows its own knife";
        }
    }
    for (int i = 1; i <= 9; ++i) {
        const auto lock = Picture("FruitShop/ScrollView/Content/Page1/Cells/Fruit_" + std::to_string(i) + "/lock");
        ASSERT_TRUE(lock);
        // The cell's number has to lead to the lock picture of that same number.
        EXPECT_EQ(lock, platform::Resources::Load<platform::Sprite>("ShopUI/fruitLock/fruit_" + std::to_string(i)));
    }
}

TEST_F(KnifeScreenLook, TheResultScreensGroupTheirTextsOnACard) {
    // Corners from the bottom left, clockwise: [0] bottom left, [2] top right.
    auto inside = [this](const std::string& inner, const std::string& outer) {
        // World corners put both rectangles in one space, whatever their parents are.
        const auto a = platform::UI::RectOf(At(inner)).GetWorldCorners();
        const auto b = platform::UI::RectOf(At(outer)).GetWorldCorners();
        // Two opposite corners are enough for upright rectangles. Touching edges count as inside.
        return a[0].x >= b[0].x && a[0].y >= b[0].y && a[2].x <= b[2].x && a[2].y <= b[2].y;
    };
    for (const char* text : {"Succeed/LevelCaption", "Succeed/LevelText", "Succeed/ScoreCaption", "Succeed/ScoreText"}) {
        EXPECT_TRUE(inside(text, "Succeed/ResultCard")) << text;
    }
    for (const char* text : {"Faile/AdsObject/CountdownCaption", "Faile/AdsObject/Countdown", "Faile/AdsObject/RewardButton"}) {
        EXPECT_TRUE(inside(text, "Faile/AdsObject/Card")) << text;
    }
    // The card goes with the offer: without a video neither shows.
    EXPECT_EQ(&At("Faile/AdsObject/Card").transform().parent()->gameObject(), &At("Faile/AdsObject"));
}

// The shop, the album and the boxes stand on a backdrop that hides the road entirely, lit from
// above; the shop's tray lets it show through, darker.
TEST_F(KnifeScreenLook, TheShopsBackdropHidesTheRoadAndTheTrayLetsItShowThrough) {
    for (const char* panel : {"KnivesShop", "FruitShop", "Reward"}) {
        EXPECT_EQ(Picture(std::string(panel) + "/Background")->name, "bg") << panel;
    }
    // The painter is called directly at a small size, so each of the 14400 pixels can be checked.
    constexpr int bw = 90, bh = 160;
    const std::vector<uint8_t> backdrop = KnifeScreenPixels::Backdrop(bw, bh);
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) ASSERT_EQ(PixelAt(backdrop, bw, x, y).a, 1) << x << "," << y;
    }
    // Compares the top middle with the bottom left corner, so the light must fall off by more than
    // 0.3 of the possible 3.
    EXPECT_GT(PixelAt(backdrop, bw, bw / 2, 2).Light(), PixelAt(backdrop, bw, 2, bh - 3).Light() + 0.3f);
    constexpr int side = 200;
    const std::vector<uint8_t> tray = KnifeScreenPixels::Tray(side, side);
    EXPECT_EQ(PixelAt(tray, side, 0, 0).a, 0) << "its corners are rounded off";
    // The centre must be neither nearly clear nor nearly solid, for the tray has to darken the
    // backdrop without hiding it.
    const Pixel middle = PixelAt(tray, side, side / 2, side / 2);
    EXPECT_GT(middle.a, 0.2f);
    EXPECT_LT(middle.a, 0.9f) << "the backdrop shows through";
    EXPECT_LT(middle.Light(), 0.5f) << "darker than what it lies on";
}

TEST(KnifeScreenPixels, AButtonsFaceIsLitFromAboveAndStandsOnItsDarkerLip) {
    const scenes::ScreenLook& look = KnifeLook::Screens();
    // Holds pointers to the looks in the table, so the five kinds of button go through the same
    // checks without being copied.
    for (const scenes::ButtonLook* button : {&look.go, &look.offer, &look.quiet, &look.gold, &look.lost}) {
        constexpr int w = 200, h = 100;
        const std::vector<uint8_t> px = KnifeScreenPixels::Button(*button, w, h);
        // Painting twice must give identical bytes, so the painter may not depend on chance or on
        // state left by an earlier call.
        EXPECT_EQ(px, KnifeScreenPixels::Button(*button, w, h)) << "the same look paints the same button";
        // The lip takes its share from the bottom and the face has the rest. With a share of 0.1
        // the lip is 10 high and the face 90, so the samples below fall on rows 10, 63 and 95.
        const float lip = look.lipShare * h;
        const Pixel top = PixelAt(px, w, w / 2, static_cast<int>(0.12f * (h - lip)));
        const Pixel middle = PixelAt(px, w, w / 2, static_cast<int>(0.7f * (h - lip)));
        const Pixel under = PixelAt(px, w, w / 2, h - static_cast<int>(lip / 2));
        EXPECT_GT(top.Light(), middle.Light()) << "the light falls on the top of the face";
        EXPECT_GT(middle.Light(), under.Light() + 0.2f) << "the lip is darker than the face";
        EXPECT_EQ(PixelAt(px, w, 0, 0).a, 0) << "the corners are rounded off";
        // Row h - 1 is the last one; the lip must be fully opaque there, with no gap below it.
        EXPECT_EQ(PixelAt(px, w, w / 2, h - 1).a, 1) << "the lip reaches the bottom edge";
    }
}

}  // namespace
