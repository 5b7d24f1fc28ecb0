// Animators: the current state, its time, and transitions on triggers and bools.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "tests/support/Harness.h"

using platform::Animator;
using platform::GameObject;

namespace {

// Builds an Animator on an inactive object, so the default state and the transitions are in place
// before anything can enable it. Each test activates the object itself when it wants the first
// state entered.
class AnimatorTest : public ::testing::Test {
protected:
    harness::Harness h;
    Animator& Make() {
        GameObject& g = GameObject::Create("celebration");
        g.SetActive(false);
        auto& a = g.AddComponent<Animator>();
        a.defaultState = "Idle";
        // An empty from matches any current state, so "lost" leads to "Sad" from both "Idle" and
        // "Cheer". The way back needs boolValue = false, and so fires once the same bool is
        // cleared.
        a.transitions = {{.from = "Idle", .to = "Cheer", .trigger = "Win"},
                         {.from = "", .to = "Sad", .boolName = "lost"},
                         {.from = "Sad", .to = "Idle", .boolName = "lost", .boolValue = false}};
        return a;
    }
};

TEST_F(AnimatorTest, EntersItsDefaultStateWhenEnabledAndPlaysByName) {
    Animator& a = Make();
    EXPECT_EQ(a.currentStateName(), "");
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.Play("Spin");
    EXPECT_TRUE(a.IsInState("Spin"));
    EXPECT_FLOAT_EQ(a.stateTime(), 0.0f);
}

TEST_F(AnimatorTest, StateTimeRunsAtItsSpeed) {
    Animator& a = Make();
    a.gameObject().SetActive(true);
    a.speed = 2;
    h.RunFor(1.0f, 0.05f);
    // Twenty steps of 0.05 s at speed 2 add up to 2.0. One step is worth 0.1 of state time, so the
    // tolerance of 0.11 allows for being a single step early or late.
    EXPECT_NEAR(a.stateTime(), 2.0f, 0.11f);
    a.enabled(false);
    h.RunFor(1.0f, 0.05f);
    EXPECT_NEAR(a.stateTime(), 2.0f, 0.11f) << "a disabled animator stands still";
}

TEST_F(AnimatorTest, TriggersAndBoolsMoveBetweenStates) {
    Animator& a = Make();
    a.gameObject().SetActive(true);
    a.SetTrigger("Win");
    EXPECT_EQ(a.currentStateName(), "Cheer");
    EXPECT_FALSE(a.IsTriggerSet("Win")) << "consumed by the transition";

    // The animator is now in "Cheer", and the one transition on "Win" starts from "Idle", so
    // nothing consumes the trigger. It has to be reset by hand, or it would still be pending when
    // the test returns to "Idle" below.
    a.SetTrigger("Win");
    EXPECT_TRUE(a.IsTriggerSet("Win")) << "kept while no transition takes it";
    a.ResetTrigger("Win");

    a.SetBool("lost", true);
    h.Step(1);
    EXPECT_EQ(a.currentStateName(), "Sad");
    h.Step(3);
    EXPECT_EQ(a.currentStateName(), "Sad") << "an any-state transition does not re-enter its own state";
    a.SetBool("lost", false);
    h.Step(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ParametersDefaultToZero) {
    Animator& a = Make();
    EXPECT_FALSE(a.GetBool("x"));
    EXPECT_EQ(a.GetInteger("x"), 0);
    EXPECT_EQ(a.GetFloat("x"), 0.0f);
    a.SetInteger("x", 3);
    a.SetFloat("x", 1.5f);
    EXPECT_EQ(a.GetInteger("x"), 3);
    EXPECT_EQ(a.GetFloat("x"), 1.5f);
}

}  // namespace
