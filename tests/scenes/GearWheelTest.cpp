// The gear obstacle as a player sees it: the wheel facing the knife goes round with the saw the
// game spins.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "scenes/KnifeTemplates.h"
#include "tests/support/Harness.h"

namespace {

using platform::GameObject;

// The turn of a rotation about one axis, in radians within (-pi, pi].
float TurnAbout(const platform::Quaternion& q, float axisPart) { return 2.0f * std::atan2(axisPart, q.w); }

TEST(GearWheelTest, TheWheelTurnsAsTheSawSpins) {
    harness::Harness h;
    scenes::RegisterKnifeTemplates();
    GameObject* original = platform::Resources::Load<GameObject>("Fruits/Gear");
    ASSERT_NE(original, nullptr);
    GameObject& gear = platform::Instantiate(*original);
    platform::Transform* saw = gear.transform().Find("Saw");
    platform::Transform* wheel = gear.transform().Find("Wheel");
    ASSERT_NE(saw, nullptr);
    ASSERT_NE(wheel, nullptr);
    float last = 0;
    for (int i = 0; i < 5; ++i) {
        h.Step(3);
        const platform::Quaternion s = saw->localRotation();
        const platform::Quaternion w = wheel->localRotation();
        EXPECT_NEAR(TurnAbout(w, w.z), TurnAbout(s, s.y), 1e-4f) << "the wheel shows the saw's turn";
        EXPECT_NE(TurnAbout(w, w.z), last) << "it keeps going round";
        last = TurnAbout(w, w.z);
    }
}

}  // namespace
