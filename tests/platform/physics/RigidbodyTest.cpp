// Rigid bodies: gravity and velocity each fixed step, kinematic bodies left alone, forces by mode.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/Harness.h"

using platform::GameObject;
using platform::Rigidbody;
using platform::Vector3;

namespace {

// The expectations here hold only while the engine's own fixed step is also 0.02 s. Passed to
// h.Step as the frame time, it makes one frame run one fixed step.
constexpr float kStep = 0.02f;

class RigidbodyTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each test starts with its own harness.
    harness::Harness h;

    // Adds no collider, so only velocity, forces and gravity can move the body.
    Rigidbody& Body(Vector3 at) {
        GameObject& g = GameObject::Create("body");
        g.transform().position(at);
        return g.AddComponent<Rigidbody>();
    }
    // Fixed steps run so far (the knife game's 35 frames a second give 0, 1 or 2 per frame).
    static int Steps() { return static_cast<int>(std::lround(platform::Time::fixedTime() / kStep)); }
};

TEST_F(RigidbodyTest, FallsUnderGravityWithTheFixedStep) {
    Rigidbody& rb = Body({0, 10, 0});
    h.RunFor(1.0f);
    // Counts the steps that really ran, since a second of frames need not end on a multiple of the
    // fixed step.
    int n = Steps();
    // With no steps run, both formulas below would hold for a body that never fell.
    ASSERT_GE(n, 49);
    // Semi-implicit Euler: after n steps v = -g n dt and y drops by g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(rb.velocity.y, -9.81f * kStep * float(n), 1e-3f);
    // For n = 50 the drop is 9.81 * 0.0004 * 1275 = 5.003, so y is about 4.997. Moving before
    // updating the velocity would give 1225 in place of 1275, a difference of about 0.2.
    EXPECT_NEAR(rb.transform().position().y, 10.0f - 9.81f * kStep * kStep * float(n * (n + 1)) / 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb.transform().position().x, 0.0f);
}

class TravelPerFrameRate : public ::testing::TestWithParam<float> {};

TEST_P(TravelPerFrameRate, DependsOnTheFixedStepNotTheFrameRate) {
    harness::Harness h;
    GameObject& g = GameObject::Create("body");
    auto& rb = g.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.velocity = {2, 0, 0};
    h.RunFor(1.0f, GetParam());
    int steps = static_cast<int>(std::lround(platform::Time::fixedTime() / kStep));
    EXPECT_NEAR(steps, 50, 1);
    // One step covers 0.04, far more than the tolerance, so a step lost or run twice would show.
    EXPECT_NEAR(g.transform().position().x, 2.0f * kStep * float(steps), 1e-4f);
}

// A frame of 1/60 s is shorter than a fixed step, so some frames run none; a frame of 0.1 s has to
// catch up with five.
INSTANTIATE_TEST_SUITE_P(Physics, TravelPerFrameRate, ::testing::Values(1.0f / 35.0f, 1.0f / 60.0f, 0.1f));

TEST_F(RigidbodyTest, KinematicBodyDoesNotMoveByItself) {
    Rigidbody& rb = Body({1, 2, 3});
    rb.isKinematic = true;
    rb.velocity = {0, 0, -8};
    rb.angularVelocity = {0, 3, 0};
    rb.AddForce({100, 0, 0}, platform::ForceMode::Impulse);
    h.RunFor(0.5f);
    EXPECT_EQ(rb.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(rb.transform().rotation(), platform::Quat::Identity());
    // The impulse must not have been added to the velocity either.
    EXPECT_EQ(rb.velocity, Vector3(0, 0, -8)) << "kept for when it is released";

    // A slice thrown forward: non-kinematic, then a velocity.
    rb.isKinematic = false;
    // With gravity and spin out of the way, the kept velocity alone gives z = 3 - 8 * 0.02 = 2.84.
    rb.useGravity = false;
    rb.angularVelocity = {0, 0, 0};
    h.Step(1, kStep);
    EXPECT_NEAR(rb.transform().position().z, 3.0f - 8.0f * kStep, 1e-5f);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheBody) {
    Rigidbody& rb = Body({0, 0, 0});
    rb.useGravity = false;
    rb.angularDrag = 0;
    rb.angularVelocity = {0, platform::Mathf::PI, 0};  // half a turn a second
    // 25 steps of 0.02 s make half a second, a quarter turn at PI radians a second.
    for (int i = 0; i < 25; ++i) h.Step(1, kStep);
    EXPECT_NEAR(rb.transform().eulerAngles().y, 90.0f, 0.01f);
}

struct ForceCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    platform::ForceMode mode;
    float expectedVelocity;  // after one step of 0.02 s, force 10 on a mass of 2
};

// RigidbodyTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheModeSays) {
    const ForceCase& c = GetParam();
    Rigidbody& rb = Body({0, 0, 0});
    rb.useGravity = false;
    rb.mass = 2;
    rb.AddForce({10, 0, 0}, c.mode);
    h.Step(1, kStep);
    EXPECT_NEAR(rb.velocity.x, c.expectedVelocity, 1e-5f);
    h.Step(1, kStep);
    EXPECT_NEAR(rb.velocity.x, c.expectedVelocity, 1e-5f) << "a force lasts one step";
}

// Force uses both mass and step (0.1), acceleration only the step (0.2), impulse only the mass
// (5), and velocity change neither (10).
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{"force", platform::ForceMode::Force, 10.0f / 2 * kStep},
                                           ForceCase{"acceleration", platform::ForceMode::Acceleration, 10.0f * kStep},
                                           ForceCase{"impulse", platform::ForceMode::Impulse, 5.0f},
                                           ForceCase{"velocity_change", platform::ForceMode::VelocityChange, 10.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RigidbodyTest, DragSlowsTheBody) {
    Rigidbody& rb = Body({0, 0, 0});
    rb.useGravity = false;
    rb.drag = 1;
    rb.velocity = {10, 0, 0};
    h.Step(1, kStep);
    // Drag divides: 10 / 1.02 = 9.8039. Multiplying by 1 - 0.02 would give 9.8, outside the
    // tolerance.
    EXPECT_NEAR(rb.velocity.x, 10.0f / (1.0f + kStep), 1e-5f);
}

TEST_F(RigidbodyTest, ChildBodyFallsInWorldSpaceUnderATurnedParent) {
    GameObject& parent = GameObject::Create("heap");
    parent.transform().position({5, 5, 0});
    // After this quarter turn the parent's y axis lies along world x, so a fall applied in local
    // space would change p.x.
    parent.transform().rotation(platform::Quat::Euler(0, 0, 90));
    GameObject& piece = GameObject::Create("gold", parent.transform());
    auto& rb = piece.AddComponent<Rigidbody>();
    h.Step(10, kStep);
    Vector3 p = piece.transform().position();
    EXPECT_NEAR(p.x, 5.0f, 1e-4f) << "straight down, whatever the parent's turn";
    EXPECT_LT(p.y, 5.0f);
    EXPECT_LT(rb.velocity.y, 0.0f);
}

TEST_F(RigidbodyTest, DisabledOrInactiveBodiesDoNotMove) {
    Rigidbody& off = Body({0, 0, 0});
    off.enabled(false);
    Rigidbody& hidden = Body({1, 0, 0});
    hidden.gameObject().SetActive(false);
    // Gravity is left on, so a single step applied to either body would break the exact
    // comparisons.
    h.Step(10, kStep);
    EXPECT_EQ(off.transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(hidden.transform().position(), Vector3(1, 0, 0));
    // Both ways of switching off take the body out of the system's count.
    EXPECT_EQ(platform::PhysicsSystem::Current().bodyCount(), 0u);
}

}  // namespace
