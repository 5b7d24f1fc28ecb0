// The HUD laid over the road: the finish board's checkered band, wherever it is on its approach,
// never lies under a target icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knife/Kinef.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/knife/screens/PanelGame.h"

using menutest::PanelScene;
using platform::Vector2;
using platform::Vector3;

namespace {

// Compares two sets of points in screen pixels: the corners of the three target slots, and the
// board's squares projected through the main camera at several distances ahead.
TEST_F(PanelScene, TheFinishBoardIsNeverHiddenBehindTheTargetIcons) {
    Play(1);
    h.Step(2);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);

    // The target slots on screen.
    struct Box {
        Vector2 lo, hi;
    };
    std::vector<Box> slots;
    for (int i = 1; i <= 3; ++i) {
        platform::RectTransform& rect = platform::UI::RectOf(At("Game/Target_" + std::to_string(i)));
        auto c = rect.GetWorldCorners();
        Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(rect, c[0]);
        Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(rect, c[2]);
        // Corners 0 and 2 are diagonal opposites; taking the min and max per axis gives a valid
        // box whichever of them is lower.
        slots.push_back({glm::min(a, b), glm::max(a, b)});
    }

    // The checkered squares of the board as the template lays them out.
    platform::GameObject* board = platform::Resources::Load<platform::GameObject>("Fruits/Board");
    ASSERT_NE(board, nullptr);
    std::vector<Vector3> squares;
    for (int i = 0; i < board->transform().childCount(); ++i) {
        platform::Transform& part = board->transform().GetChild(i);
        if (part.gameObject().name() == "Check") squares.push_back(part.localPosition());
    }
    // With no squares the loops below would check nothing and the test would pass.
    ASSERT_FALSE(squares.empty());

    const float blade = root().kinef->transform().position().z;
    for (float ahead : {3.0f, 6.0f, 10.0f, 15.0f, 22.0f, 30.0f, 40.0f}) {
        for (const Vector3& s : squares) {
            // Ahead means smaller z: with the blade at z 0, 3 units ahead is z -3. The square
            // keeps its local x and y, and its own z offset is dropped.
            const Vector3 p = camera->WorldToScreenPoint({s.x, s.y, blade - ahead}, 1080, 1920);
            // A point behind the camera or outside the 1080 by 1920 screen is not drawn, so no
            // icon can cover it.
            if (p.z <= 0 || p.x < 0 || p.x > 1080 || p.y < 0 || p.y > 1920) continue;
            for (size_t k = 0; k < slots.size(); ++k) {
                // Each square is tested as one point, and touching a slot's edge counts as under
                // it.
                const bool under = p.x >= slots[k].lo.x && p.x <= slots[k].hi.x && p.y >= slots[k].lo.y &&
                                   p.y <= slots[k].hi.y;
                EXPECT_FALSE(under) << "a square at " << ahead << " units ahead lies under target " << k + 1
                                    << " (screen " << p.x << ", " << p.y << ")";
            }
        }
    }
}

}  // namespace
