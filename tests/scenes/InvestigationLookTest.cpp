// The investigation screens' painted look: raised faces lit from above with their lip below, round
// close buttons inside their popup's rim, and a popup's paper painted at the size the panel shows at
// when the screen resizes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "investigation/play/FrameLive.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "scenes/InvestigationArt.h"
#include "scenes/InvestigationLook.h"
#include "scenes/PixelArt.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;
using platform::Vector2;

harness::HarnessOptions Options() {
    harness::HarnessOptions o;
    o.sceneOptions.gameScene = scenes::kInvestigationScene;
    return o;
}

class InvestigationLook : public ::testing::Test {
protected:
    InvestigationLook() : h(Options()) {
        harness::TakeTodaysGift();
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
    }
    harness::Harness h;
};

// The mean brightness of a row's opaque pixels between columns x0 and x1.
float RowLight(const platform::Sprite& s, int y, int x0, int x1) {
    float sum = 0;
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
        if (s.Pixels()[i + 3] < 250) continue;
        sum += static_cast<float>(s.Pixels()[i] + s.Pixels()[i + 1] + s.Pixels()[i + 2]);
        ++n;
    }
    return n ? sum / static_cast<float>(n) : -1;
}

TEST(InvestigationFaces, AreLitFromAboveWithADarkerLipBelowAndClearCorners) {
    harness::Harness h;
    const struct {
        scenes::InvFace face;
        Vector2 size;
    } cases[] = {{scenes::InvFace::Brass, {640, 210}}, {scenes::InvFace::Paper, {380, 140}},
                 {scenes::InvFace::Green, {560, 150}}};
    for (const auto& c : cases) {
        const std::string path = scenes::InvButtonSprite(c.size, c.face);
        SCOPED_TRACE(path);
        EXPECT_EQ(scenes::InvButtonSprite(c.size, c.face), path) << "one sprite per look and size";
        const auto sprite = platform::Resources::Load<platform::Sprite>(path);
        ASSERT_TRUE(sprite);
        const platform::Sprite& s = *sprite;
        ASSERT_EQ(s.Pixels().size(), static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);
        EXPECT_EQ(s.Pixels()[3], 0) << "the top-left corner is rounded off";
        const int x0 = s.width / 3, x1 = 2 * s.width / 3;
        const float sheen = RowLight(s, s.height / 5, x0, x1);
        const float faceLow = RowLight(s, s.height * 7 / 10, x0, x1);
        const float lip = RowLight(s, s.height - 4, x0, x1);
        EXPECT_GT(sheen, faceLow) << "lighter where the light falls";
        EXPECT_GT(faceLow, lip + 60) << "the lip under the face is clearly darker";
    }
}

// A close button in a popup's corner is round and lies wholly inside the panel's wooden rim, so it
// never sits on the corner's curve.
TEST_F(InvestigationLook, EveryCornerCloseButtonIsRoundAndInsideItsPanelsRim) {
    const scenes::InvShapeLook& shape = scenes::kInvLook.shape;
    int checked = 0;
    for (ComPopFrame* pop : MgrFrame::ins->gameObject().GetComponentsInChildren<ComPopFrame>(true)) {
        platform::Transform* panel = pop->transform().Find("Popup");
        ASSERT_NE(panel, nullptr);
        for (platform::Button* button : panel->gameObject().GetComponentsInChildren<platform::Button>(true)) {
            platform::RectTransform& rect = platform::UI::RectOf(button->gameObject());
            if (button->gameObject().name() != "ButtonClose" || rect.anchorMin() != Vector2(1, 1)) continue;
            SCOPED_TRACE(pop->gameObject().name());
            ++checked;
            const auto* image = button->GetComponent<platform::Image>();
            ASSERT_TRUE(image && image->sprite());
            EXPECT_EQ(image->sprite()->name.rfind("round_", 0), 0u) << image->sprite()->name;
            // The button's rim sampled round its circle, in the panel's units from its top-left.
            const Vector2 size = platform::UI::RectOf(panel->gameObject()).sizeDelta();
            const Vector2 centre{size.x + rect.anchoredPosition().x, -rect.anchoredPosition().y};
            const float r = rect.sizeDelta().x / 2, rim = shape.panelRim;
            for (int i = 0; i < 64; ++i) {
                const float a = static_cast<float>(i) * 6.2831853f / 64;
                const float x = centre.x + r * std::cos(a), y = centre.y + r * std::sin(a);
                EXPECT_TRUE(scenes::InRounded(x - rim, y - rim, size.x - 2 * rim, size.y - 2 * rim, shape.panelRadius - rim))
                    << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_GE(checked, 4) << "the shop, lives, settings, pause and report popups close from their corner";
}

// The lives popup is shorter while a life is missing; its paper is painted at each height, so its
// rim and corners keep their shape.
TEST_F(InvestigationLook, AResizedPanelShowsPaperPaintedAtItsNewSize) {
    FrameLive& live = MgrFrame::Get<FrameLive>();
    ASSERT_TRUE(live.dialogBox);
    platform::Image* paper = live.dialogBox->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(paper, nullptr);
    const float scale = scenes::kInvLook.shape.artScale;
    for (int lives : {3, 5}) {
        SCOPED_TRACE(lives);
        MgrGame::ins->playerModel->live = lives;
        live.Open();
        h.Step(2);
        const Vector2 size = live.dialogBox->sizeDelta();
        EXPECT_EQ(size.y, lives == 5 ? FrameLive::DialogTallHeight : FrameLive::DialogShortHeight);
        ASSERT_TRUE(paper->sprite());
        EXPECT_EQ(paper->sprite()->width, static_cast<int>(std::lround(size.x * scale)));
        EXPECT_EQ(paper->sprite()->height, static_cast<int>(std::lround(size.y * scale)));
        live.Close();
        h.Step(40);
    }
}

}  // namespace
