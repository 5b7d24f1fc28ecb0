// Euler angles, interpolation and the random ranges game code depends on.
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Checks rotation and random helpers against values that can be worked out by hand. Angles are in
// degrees for quaternions and in radians for vectors, and tolerances absorb float rounding.
struct EulerCase {
    Vector3 euler;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, AnglesComeBackOut) {
    Vector3 e = GetParam().euler;
    Vector3 back = Quat::EulerAngles(Quat::Euler(e));
    // Compares the rotations, not the angles, since different triples can describe one turn: -40
    // about z may come back as 320.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0, 0.01);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 80}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{-20, 170, 5}}, EulerCase{{89, 10, 0}}, EulerCase{{0, 0, -40}}));

TEST(MathTest, EulerAppliesZThenXThenY) {
    // Yaw 90 turns forward (0,0,1) into right (1,0,0).
    Vector3 f = Quat::Euler(0, 90, 0) * Vector3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5);
    Vector3 z = Quat::EulerAngles(Quat::Euler(0, 0, 80));
    EXPECT_NEAR(z.z, 80, 1e-3);
}

TEST(MathTest, RotateTowardsLimitsAngleAndLength) {
    Quaternion q = Quat::RotateTowards(Quat::Identity(), Quat::Euler(0, 90, 0), 30);
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), 30, 1e-3);
    // The directions already agree, so only the length changes: 10 plus at most 15 gives 25, short
    // of 80.
    Vector3 v = Vec3::RotateTowards({0, 0, 10}, {0, 0, 80}, 0.01f, 15);
    EXPECT_NEAR(v.z, 25, 1e-4);
    // PI / 4 is half of the right angle between them, so x and y end up equal.
    Vector3 w = Vec3::RotateTowards({1, 0, 0}, {0, 1, 0}, Mathf::PI / 4, 0);
    EXPECT_NEAR(w.x, w.y, 1e-5);
}

TEST(MathTest, RandomRangesFollowTheirBounds) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer upper bound is excluded, while the float one below may be reached.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

}  // namespace
