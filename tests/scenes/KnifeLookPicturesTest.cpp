// The knife game's looks as a player sees them drawn: the HUD's three targets, the nine knives of
// the shop, a knife in the hand and a fruit falling apart. With FT_LOOK_PICTURES set to a folder,
// each frame checked is also saved there as a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "knife/GameData.h"
#include "knife/Piece.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/KnifeLook.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using platform::Color;
using scenes::KnifeLook;

constexpr int kWidth = 540, kHeight = 960;

class KnifeLookPictures : public resultstest::ResultsGame {
protected:
    struct Frame {
        std::vector<uint8_t> px;
        Color At(int x, int y) const {
            const uint8_t* p = px.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            return {static_cast<float>(p[0]) / 255, static_cast<float>(p[1]) / 255, static_cast<float>(p[2]) / 255, 1};
        }
        // Pixels within `tolerance` of c in the box of 2 r pixels around a screen point (origin at
        // the bottom left, in the screen the window gave the input).
        int Near(Color c, float tolerance, platform::Vector2 centre, int r) const {
            int n = 0;
            const float sx = static_cast<float>(kWidth) / static_cast<float>(platform::Input::screenWidth());
            const float sy = static_cast<float>(kHeight) / static_cast<float>(platform::Input::screenHeight());
            const int cx = static_cast<int>(centre.x * sx);
            const int cy = static_cast<int>((static_cast<float>(platform::Input::screenHeight()) - centre.y) * sy);
            for (int y = std::max(0, cy - r); y < std::min(kHeight, cy + r); ++y) {
                for (int x = std::max(0, cx - r); x < std::min(kWidth, cx + r); ++x) {
                    const Color p = At(x, y);
                    n += std::hypot(p.r - c.r, p.g - c.g, p.b - c.b) <= tolerance ? 1 : 0;
                }
            }
            return n;
        }
        // Pixels anywhere of c's hue under any light: a multiple of c, not too dark.
        int Lit(Color c) const {
            int n = 0;
            const float len = std::hypot(c.r, c.g, c.b);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const Color p = At(x, y);
                    const float l = std::hypot(p.r, p.g, p.b);
                    if (l < 0.3f * len) continue;
                    n += std::hypot(p.r / l - c.r / len, p.g / l - c.g / len, p.b / l - c.b / len) < 0.04f ? 1 : 0;
                }
            }
            return n;
        }
    };

    Frame Draw(const std::string& name) {
        renderer.DrawFrame();
        if (const char* folder = std::getenv("FT_LOOK_PICTURES")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(window.SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
        }
        return Frame{window.ReadPixels()};
    }

    static void OwnEveryKnife(int selected) {
        for (int id = 1; id <= KnifeLook::kSkinCount; ++id) knife::GameData::SetUnlockedKinefSkin(id);
        knife::GameData::SetSelectKinefSkin(selected);
    }

    // Slices cut loose and still on their way down.
    static int FallingSlices() {
        int n = 0;
        platform::GameObject* fruits = platform::GameObject::Find("Fruits");
        if (!fruits) return 0;
        for (knife::Piece* piece : fruits->GetComponentsInChildren<knife::Piece>()) {
            n += piece->rig && !piece->rig->isKinematic && piece->transform().position().y > -0.5f ? 1 : 0;
        }
        return n;
    }

    platform::SdlWindow window{platform::SdlWindowOptions{kWidth, kHeight, true, "fingertip"}};
    platform::SdlRenderer renderer{window};
};

TEST_F(KnifeLookPictures, TheHudShowsThreeTargetsInTheirSkins) {
    ASSERT_TRUE(window.ok()) << window.error();
    WaitForAdToClose();
    Play(3);
    h.RunFor(3.0f);
    const Frame frame = Draw("knife-targets");
    for (int i = 1; i <= 3; ++i) {
        const std::string target = "Game/Target_" + std::to_string(i);
        const std::string fruit = SpriteOf(target + "/fruit");
        EXPECT_GT(frame.Near(KnifeLook::Fruit(fruit).skin, 0.05f, platform::UI::ScreenCenterOf(At(target)), 30), 150)
            << fruit << " in its skin on the HUD";
    }
}

TEST_F(KnifeLookPictures, TheShopShowsEachKnifeInItsOwnColoursAndTheHandCarriesTheSameKnife) {
    ASSERT_TRUE(window.ok()) << window.error();
    OwnEveryKnife(5);
    WaitForAdToClose();
    root().ChangeKinefSkin();
    Click("Main/KnivesButton");
    h.RunFor(1.0f);
    const Frame shop = Draw("knife-shop-skins");
    for (int id = 1; id <= KnifeLook::kSkinCount; ++id) {
        const std::string cell = "KnivesShop/ScrollView/Content/Page1/Cells/kinef_" + std::to_string(id);
        EXPECT_GT(shop.Near(KnifeLook::Skin(id).steel, 0.06f, platform::UI::ScreenCenterOf(At(cell)), 60), 40)
            << "knife " << id;
    }

    Click("KnivesShop/ExitButton");
    h.RunFor(0.5f);
    Play(2);
    h.RunFor(1.5f);
    h.Hold(8);
    const Frame hand = Draw("knife-in-hand");
    h.PointerUp();
    // Lit from any side, the gold of knife 5 shows on the track and nowhere else in the scene.
    EXPECT_GT(hand.Lit(KnifeLook::Skin(5).steel), 1500);
}

TEST_F(KnifeLookPictures, ACutFruitFallsApartShowingItsFlesh) {
    ASSERT_TRUE(window.ok()) << window.error();
    WaitForAdToClose();
    Play(1);
    h.RunFor(1.0f);
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([] { return FallingSlices() >= 4; }, 12)) << "the knife cuts a fruit";
    const int falling = FallingSlices();
    const Frame frame = Draw("knife-cut-midfall");
    h.PointerUp();
    EXPECT_GE(falling, 3) << "slices in the air in the picture";
    int flesh = 0;
    for (const scenes::FruitLook& look : KnifeLook::Fruits()) flesh += frame.Lit(look.flesh);
    EXPECT_GT(flesh, 100) << "cut faces show";
}

}  // namespace
