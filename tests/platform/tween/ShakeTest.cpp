// Shakes: the same path for the same seed, within their strength, fading, and home at the end.
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

// Runs shakes frame by frame in a simulated engine and samples the shaken transform from OnUpdate,
// after that frame's value has been written. This function starts a fresh harness per call, so the
// seed is the one thing that can make two returned paths differ. The path comes back by value and
// outlives its harness. The other tests judge such samples by distance from home, by sign changes
// or by angle, then compare the resting value exactly.
std::vector<Vector3> ShakePath(uint64_t seed) {
    harness::Harness h({.seed = seed});
    Transform& t = GameObject::Create("x").transform();
    t.localPosition({1, 2, 3});
    std::vector<Vector3> path;
    Tweens::ShakePosition(t, 1, 2.0f).OnUpdate([&] { path.push_back(t.localPosition()); });
    // Forty frames run past the end of the 1 s shake; the ended tween adds no samples in the
    // surplus.
    h.Step(40, 1.0f / 35.0f);
    return path;
}

TEST(Shake, FollowsTheSamePathForTheSameSeed) {
    std::vector<Vector3> a = ShakePath(7);
    std::vector<Vector3> b = ShakePath(7);
    std::vector<Vector3> c = ShakePath(8);
    ASSERT_EQ(a.size(), 36u);  // 35 frames of 1/35 s fall 15 microseconds short of 1 s
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Shake, StaysWithinItsStrengthFadesAndEndsExactlyAtHome) {
    std::vector<Vector3> path = ShakePath(3);
    const Vector3 home(1, 2, 3);
    float early = 0;
    float late = 0;
    // With 36 samples, the first quarter is indices 0 to 8 and the last is 27 to 35.
    for (size_t i = 0; i < path.size(); ++i) {
        float d = glm::length(path[i] - home);
        EXPECT_LE(d, 2.0f + 1e-4f);
        if (i < path.size() / 4) early = std::max(early, d);
        if (i >= 3 * path.size() / 4) late = std::max(late, d);
    }
    // Without this lower bound, a shake that hardly moved would satisfy the limits above.
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(late, early / 2);
    EXPECT_EQ(path.back(), home);
}

TEST(Shake, MovesOnlyTheAxesItIsGivenAndSwingsBackAndForth) {
    harness::Harness h;
    Transform& clock = GameObject::Create("clock").transform();
    std::vector<float> xs;
    Tweens::ShakePosition(clock, 1, {2.5f, 0, 0}, 10, 90, false).OnUpdate([&] {
        xs.push_back(clock.localPosition().x);
        EXPECT_EQ(clock.localPosition().y, 0);
        EXPECT_EQ(clock.localPosition().z, 0);
    });
    h.Step(100, 0.01f);
    int swings = 0;
    // Counts sign changes, taking zero as not positive: 1, -1, -2, 0.5 gives two.
    for (size_t i = 1; i < xs.size(); ++i) swings += (xs[i] > 0) != (xs[i - 1] > 0) ? 1 : 0;
    EXPECT_GE(swings, 8);
    for (float x : xs) EXPECT_LE(std::fabs(x), 2.5f + 1e-4f);
    EXPECT_EQ(clock.localPosition(), Vector3(0, 0, 0));
}

TEST(Shake, RotationShakesAboutTheGivenAxisAndComesBack) {
    harness::Harness h;
    Transform& icon = GameObject::Create("icon").transform();
    icon.localEulerAngles({0, 0, 30});
    Quaternion home = icon.localRotation();
    float widest = 0;
    Tweens::ShakeRotation(icon, 0.8f, {0, 0, 90}).OnUpdate([&] {
        Vector3 e = Quat::EulerAngles(icon.localRotation());
        EXPECT_NEAR(e.x, 0, 1e-3f);
        EXPECT_NEAR(e.y, 0, 1e-3f);
        // The angle between rotations has no wraparound, whereas Euler values could read 330 for a
        // turn of -60 from 30.
        widest = std::max(widest, Quat::Angle(icon.localRotation(), home));
    });
    h.Step(30, 1.0f / 35.0f);
    EXPECT_GT(widest, 30);
    EXPECT_LE(widest, 90.01f);
    EXPECT_EQ(icon.localRotation(), home);
}

TEST(Shake, LoopsInsideASequenceWithTheOtherShake) {
    // The clock shake: position and rotation together, 0.3 seconds, repeated until stopped.
    harness::Harness h;
    Transform& clock = GameObject::Create("clock").transform();
    Sequence s = Tweens::Sequence()
                     .Append(Tweens::ShakePosition(clock, 0.3f, {2.5f, 0, 0}))
                     .Join(Tweens::ShakeRotation(clock, 0.3f, {0, 0, 20}))
                     .SetLoops(-1);
    // About 1 s at 0.3 s a loop: three loops end by 0.9 s and the fourth is under way.
    h.Step(35, 1.0f / 35.0f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.CompletedLoops(), 3);
    // An endless sequence has no end of its own to reach, yet completing it must still bring both
    // shakes home from the middle of a loop.
    s.Kill(true);
    EXPECT_EQ(clock.localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(clock.localRotation(), Quat::Identity());
}

}  // namespace
}  // namespace platform
