// The frame clock: fixed steps from the capped accumulator, integer time, frame rate setting.
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// Feeds chosen frame lengths to the clock and counts the fixed steps each one yields. FixedUpdate
// counts up and Update, which runs after it in a frame, stores the count and resets it, so
// perFrame holds one entry per frame.
class StepCounter : public ComponentOf<StepCounter> {
public:
    int fixed = 0;
    std::vector<int> perFrame;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = Time::deltaTime();
    }
    void Update() override {
        perFrame.push_back(fixed);
        fixed = 0;
    }
};

TEST(TimeTest, FixedStepsFollowUnevenFrames) {
    harness::Harness h;
    auto& c = GameObject::Create("c").AddComponent<StepCounter>();
    // Accumulated time after each frame: 0.015, 0.025, 0.070, 0.071, 0.120 s -> fixed steps 0, 1, 2, 0, 3.
    for (float dt : {0.015f, 0.010f, 0.045f, 0.001f, 0.049f}) h.Step(1, dt);
    EXPECT_EQ(c.perFrame, (std::vector<int>{0, 1, 2, 0, 3}));
    // Inside FixedUpdate deltaTime reads the fixed step, not the last frame's 0.049 s.
    EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);
}

TEST(TimeTest, LongFrameIsCapped) {
    harness::Harness h;
    auto& c = GameObject::Create("c").AddComponent<StepCounter>();
    h.Step(1, 5.0f);
    // 0.3333 / 0.02 is 16.67, so 16 whole steps run; only the unscaled delta still shows 5 s.
    EXPECT_EQ(c.perFrame.back(), 16) << "one frame counts at most a third of a second";
    EXPECT_NEAR(Time::deltaTime(), 0.3333f, 1e-4);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-6);
}

TEST(TimeTest, TenMinutesAtThirtyFiveFramesDoNotDrift) {
    harness::Harness h;
    h.Step(21000);
    EXPECT_EQ(Time::frameCount(), 21000);
    EXPECT_EQ(Time::timeMicros(), 21000 * Time::SecondsToMicros(1.0f / 35));
    // One frame is 28571 whole microseconds, and 21000 of them make 599.991 s, not 600.
    EXPECT_NEAR(Time::time(), 599.991f, 0.001f);
}

}  // namespace
