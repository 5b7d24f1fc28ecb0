// Single tweens: start values, exact ends, easing, loops, time scale, callbacks and control.
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

// Exercises one tween at a time: a test builds it with chained settings, advances the harness by
// whole frames and compares the value, the callbacks and the state of the handle. Frames of 0.25 s
// are exact in binary, so many results can be worked out by hand. The fixture supplies a harness
// and a transform, in that order, because creation needs the harness first. The table of loop
// cases and the handle test create their own harnesses instead.
class TweenTest : public testing::Test {
protected:
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
};

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEnds) {
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    h.Step(1, 0.25f);
    EXPECT_EQ(t.localPosition().x, 0);
    t.localPosition({4, 0, 0});  // moved by someone else during the delay
    h.Step(1, 0.25f);            // the delay ends: the start is 4
    EXPECT_FLOAT_EQ(t.localPosition().x, 4);
    // Half of the duration has passed since the delay ended: 4 + (10 - 4) * 0.5 = 7.
    h.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 7);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition().x, 10);
}

TEST_F(TweenTest, DoesNotMoveBeforeTheTweenUpdateOfItsFirstFrame) {
    t.localPosition({1, 2, 3});
    Tweens::LocalMove(t, {5, 5, 5}, 1);
    // No frame has run yet, so creating the tween must not write anything by itself.
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, WritesTheEndValueExactly) {
    float value = 0.1f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 1.0f / 3.0f).SetEase(Ease::OutBack);
    Tweens::Move(t, {0.3f, -7.77f, 1e-3f}, 0.37f).SetEase(Ease::InOutSine);
    // Twenty frames are about 0.57 s, longer than both durations. The comparisons below are exact
    // because start + (end - start) can round to a neighbour of the end in floating point, and an
    // overshooting ease must not leave a trace either.
    h.Step(20, 1.0f / 35.0f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(t.position(), Vector3(0.3f, -7.77f, 1e-3f));
}

TEST_F(TweenTest, EasesOutQuadByDefault) {
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
    h.Step(2, 0.25f);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear ease would give 50.
    EXPECT_FLOAT_EQ(value, 75);
}

struct LoopCase {
    // Becomes part of the generated test name, so it must be unique and use only letters, digits
    // and underscores.
    const char* name;
    // A count of -1 means endless.
    int loops;
    LoopType type;
    float seconds;  // one big unscaled step
    float expectedX;
    // Loops finished within the step, compared with both the callback count and CompletedLoops.
    int expectedStepCompletes;
    bool expectComplete;
};

// A linear tween of x from 0 to 10 over 1 second.
const LoopCase kLoopCases[] = {
    {"restart_mid_third_loop", 3, LoopType::Restart, 2.25f, 2.5f, 2, false},
    {"restart_done", 3, LoopType::Restart, 9.0f, 10, 3, true},
    {"yoyo_on_the_way_back", 4, LoopType::Yoyo, 3.25f, 7.5f, 3, false},
    {"yoyo_even_ends_at_start", 2, LoopType::Yoyo, 5.0f, 0, 2, true},
    {"yoyo_odd_ends_at_end", 3, LoopType::Yoyo, 5.0f, 10, 3, true},
    {"incremental_adds_up", 3, LoopType::Incremental, 2.5f, 25, 2, false},
    {"incremental_done", 3, LoopType::Incremental, 4.0f, 30, 3, true},
    {"endless_restart", -1, LoopType::Restart, 10.25f, 2.5f, 10, false},
    {"endless_yoyo", -1, LoopType::Yoyo, 11.75f, 2.5f, 11, false},
};

class TweenLoops : public testing::TestWithParam<LoopCase> {};

// One step can cross several loop ends, and each must be reported once. For yoyo at 3.25 s, three
// loops are done and the fourth runs backwards: 10 - 2.5 = 7.5. For incremental at 2.5 s, two
// finished loops add 20 and the half loop adds 5, giving 25.
TEST_P(TweenLoops, EndAtTheRightLoopAndPhaseAfterOneLargeStep) {
    const LoopCase& c = GetParam();
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    int steps = 0;
    int completes = 0;
    // Turning off the automatic kill keeps the handle valid after the last loop, so its loop count
    // and completion can still be read.
    Tween tw = Tweens::LocalMoveX(t, 10, 1)
                   .SetEase(Ease::Linear)
                   .SetLoops(c.loops, c.type)
                   .SetUpdate(true)
                   .SetAutoKill(false)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; });
    h.Step(1, c.seconds);
    EXPECT_NEAR(t.localPosition().x, c.expectedX, 1e-4f);
    EXPECT_EQ(steps, c.expectedStepCompletes);
    EXPECT_EQ(tw.CompletedLoops(), c.expectedStepCompletes);
    EXPECT_EQ(completes, c.expectComplete ? 1 : 0);
    EXPECT_EQ(tw.IsComplete(), c.expectComplete);
}

// Names each instance after its table row, so a failure points at the case and not at an index.
std::string LoopCaseName(const testing::TestParamInfo<LoopCase>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops, testing::ValuesIn(kLoopCases), LoopCaseName);

TEST_F(TweenTest, LoopsFrameByFrameLikeInOneStep) {
    std::vector<float> xs;
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnUpdate([&] {
        xs.push_back(t.localPosition().x);
    });
    h.Step(8, 0.25f);
    // The peak appears once: the fourth frame lands exactly on the end of the first loop, and the
    // fifth is already a quarter of the way back.
    std::vector<float> expected = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
    EXPECT_EQ(xs, expected);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Transform& other = GameObject::Create("unscaled").transform();
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    // A scale of zero stops the scaled tween entirely, while the other still gets the full 0.5 s
    // and reaches 5.
    Time::timeScale(0);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_FLOAT_EQ(other.localPosition().x, 5);
    // At half speed, two frames bring the scaled tween 0.25 s forward, to 2.5. The unscaled one
    // completes its second.
    Time::timeScale(0.5f);
    h.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
    EXPECT_EQ(other.localPosition().x, 10);
}

TEST_F(TweenTest, RelativeEndsAddToTheStart) {
    t.position({2, 1, 0});
    Tweens::MoveX(t, 3, 0.5f).SetRelative();
    Tweens::Scale(t, 2, 0.5f).SetRelative();
    // The given values are distances here: 2 + 3 = 5 for x, and 1 + 2 = 3 for the scale.
    h.Step(4, 0.25f);
    EXPECT_EQ(t.position(), Vector3(5, 1, 0));
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndComesBack) {
    t.localPosition({1, 0, 0});
    // From swaps the ends: the given 5 becomes the start and the current 1 the destination. The
    // jump happens inside this call, before a frame has run.
    Tweens::LocalMoveX(t, 5, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(t.localPosition().x, 5);
    h.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 3);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(TweenTest, CallsItsCallbacksInOrderAndThenGoesAway) {
    std::vector<std::string> calls;
    Tween tw = Tweens::LocalMoveX(t, 1, 0.5f)
                   .SetDelay(0.3f)
                   .OnStart([&] { calls.push_back("start"); })
                   .OnUpdate([&] { calls.push_back("update"); })
                   .OnComplete([&] { calls.push_back("complete"); })
                   .OnKill([&] { calls.push_back("kill"); });
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsPlaying());
    h.Step(1, 0.25f);
    EXPECT_TRUE(calls.empty());
    // After the 0.3 s delay these frames are 0.2, 0.45 and 0.7 s into a 0.5 s tween. The first
    // brings start and an update, and the last still sends its update ahead of complete and kill.
    h.Step(3, 0.25f);
    std::vector<std::string> expected = {"start", "update", "update", "update", "complete", "kill"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();  // inert
    h.Step(2, 0.25f);
    EXPECT_EQ(calls.size(), expected.size());
    EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(TweenTest, PausesAndPlays) {
    Tween tw = Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    h.Step(1, 0.25f);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    // A second passes while paused. Playing resumes from 2.5 without catching up, and Elapsed does
    // not count the pause.
    h.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
    tw.Play();
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tw.Duration(), 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithItsCallback) {
    int completes = 0;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).SetDelay(3).OnComplete([&] { ++completes; });
    // Skips the 3 s delay as well as the move, and runs the callback before returning; no frame is
    // needed.
    tw.Complete();
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KeptAfterCompletionWhenNotAutoKilledAndRestarts) {
    Tween tw = Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    h.Step(3, 0.25f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Restart();
    // Restart puts the start value back at once, before the next frame.
    EXPECT_EQ(t.localPosition().x, 0);
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);
    // Unlike Restart, Rewind leaves the tween stopped at its start, so the following frame does
    // not move it.
    tw.Rewind();
    h.Step(1, 0.25f);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_FALSE(tw.IsPlaying());
}

TEST_F(TweenTest, KillStopsItWhereItIsOrCompletesIt) {
    Transform& other = GameObject::Create("y").transform();
    std::vector<std::string> calls;
    Tween a =
        Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a done"); }).OnKill([&] {
            calls.push_back("a killed");
        });
    Tween b = Tweens::LocalMoveX(other, 10, 1).OnComplete([&] { calls.push_back("b done"); });
    h.Step(1, 0.25f);
    // A plain kill leaves x at 2.5 and reports only the kill; passing true first jumps to the end
    // and reports completion. The two callbacks run in the order of these calls.
    a.Kill();
    b.Kill(true);
    h.Step(4, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
    EXPECT_EQ(other.localPosition().x, 10);
    std::vector<std::string> expected = {"a killed", "b done"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, IntegersCountInWholeStepsToTheExactEnd) {
    int shown = 120;
    std::vector<int> seen;
    // The end is an int, so the setter receives whole numbers.
    Tweens::To([&] { return shown; },
               [&](int v) {
                   shown = v;
                   seen.push_back(v);
               },
               120 + 25, 2.0f);
    h.RunFor(2.5f);
    EXPECT_EQ(shown, 145);
    // Neighbours may be equal, since several frames can show the same whole number, but the count
    // must not step back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(TweenTest, FloatAndDelayedCallNeedNoTarget) {
    std::vector<float> values;
    int calls = 0;
    Tweens::Float(0, 1, 1, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).SetLoops(2);
    // At 1 s this is not yet due; the next frame, at 1.25 s, calls it.
    Tweens::DelayedCall(1.1f, [&] { ++calls; });
    h.Step(4, 0.25f);
    EXPECT_EQ(calls, 0);
    h.Step(4, 0.25f);
    EXPECT_EQ(calls, 1);
    // The first loop ends on a full 1 before the second starts again from 0, so the boundary frame
    // does not show 0.
    std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1};
    EXPECT_EQ(values, expected);
}

TEST_F(TweenTest, TakesACustomCurve) {
    // The curve maps the time fraction to progress. It jumps at one half, so the value is already
    // 8 at 0.75 s, before the tween ends.
    Tweens::LocalMoveX(t, 8, 1).SetEase([](float x) { return x < 0.5f ? 0.0f : 1.0f; });
    h.Step(1, 0.25f);
    EXPECT_EQ(t.localPosition().x, 0);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition().x, 8);
}

TEST_F(TweenTest, TweensCreatedOrKilledInCallbacksAreSafe) {
    Transform& other = GameObject::Create("y").transform();
    Tween victim = Tweens::LocalMoveY(t, 10, 1).SetEase(Ease::Linear);
    // An empty handle is inactive, which the callback uses to spawn just once.
    Tween spawned;
    Tweens::LocalMoveX(t, 10, 1).OnUpdate([&] {
        if (!spawned.IsActive() && t.localPosition().x > 0) {
            spawned = Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
            // Both this kill and the creation above happen while the tweens are being updated, so
            // that pass has to tolerate changes to its own set.
            victim.Kill();
        }
    });
    h.Step(1, 0.25f);
    // The victim updated before it was killed (created first); the new tween waits a frame.
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.5f);
    EXPECT_EQ(other.localPosition().x, 0);
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.5f);
    EXPECT_FLOAT_EQ(other.localPosition().x, 2.5f);
}

TEST_F(TweenTest, CompleteOrRestartFromItsOwnCallbackRunsAfterTheMove) {
    int loops = 0;
    // Declared before it is assigned, because the callback captures the handle it will restart.
    Tween tw;
    tw = Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        // The tween is not killed automatically, so it can be restarted from its own completion.
        // Two restarts make three runs of two frames each; the third leaves x at its end, and the
        // remaining frames change nothing.
        if (++loops < 3) tw.Restart();
    });
    h.Step(10, 0.25f);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(t.localPosition().x, 10);
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenOnly) {
    float value = 0;
    // The exception must stop at this tween: it is logged and the tween is dropped, while the one
    // created after it keeps updating in the same frames.
    Tweens::To([&] { return 0.0f; }, [](float) { throw std::runtime_error("broken setter"); }, 1.0f, 1);
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    h.Step(3, 0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(h.log().Contains("broken setter"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenHandles, FromAnEarlierEngineMatchNothing) {
    Tween old;
    {
        harness::Harness h;
        // The tween is still running when its engine goes away at the end of this scope, so only
        // the handle survives.
        old = Tweens::LocalMoveX(GameObject::Create("x").transform(), 1, 1);
    }
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    // Both tweens are the first of their engine. A handle that knew only a position in a list
    // would take the new tween for the old one, and the kill below would hit it.
    Tween fresh = Tweens::LocalMoveX(t, 1, 1);
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NE(old, fresh);
}

}  // namespace
}  // namespace platform
