// Sequences: placement (append, join, insert, prepend, intervals), callbacks in time order at any
// frame length, start values taken on arrival, loops, nesting, and control from callbacks.
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// A timeline with callbacks, nested tweens (with their own callbacks), a join, an insert, an
// interval and a nested sequence; everything linear, unscaled (so one frame may be long).
struct Story {
    // Both objects are created as the Story is built, so the tests make the harness first.
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b").transform();
    // The callbacks write here through this, so a Story must stay where it was built for as long
    // as its sequence can run.
    Calls calls;
    Sequence s;

    // The timeline: A from 0 to 1 with "half" at 0.5, then B from 1 to 2 with C joined from 1 to
    // 1.5, then an interval up to 2.5. The inner sequence is inserted at 1.75, which puts N1 at
    // 1.75 and N2 at 2.25.
    Story() {
        // Captures the text pointer by value; the arguments are string literals, so they outlive
        // every callback.
        auto log = [this](const char* what) { return [this, what] { calls.emplace_back(what); }; };
        Sequence inner = Tweens::Sequence().AppendCallback(log("N1")).AppendInterval(0.5f).AppendCallback(log("N2"));
        // The order of the calls is part of the timeline. Join attaches to the start of whatever
        // was appended last, so C belongs right after B. The late Insert adds no length because it
        // ends before 2.5.
        s = Tweens::Sequence()
                .Append(
                    Tweens::LocalMoveX(a, 1, 1).SetEase(Ease::Linear).OnStart(log("A start")).OnComplete(log("A done")))
                .InsertCallback(0.5f, log("half"))
                .AppendCallback(log("after A"))
                .Append(
                    Tweens::LocalMoveY(a, 1, 1).SetEase(Ease::Linear).OnStart(log("B start")).OnComplete(log("B done")))
                .Join(Tweens::LocalMoveX(b, 2, 0.5f)
                          .SetEase(Ease::Linear)
                          .OnStart(log("C start"))
                          .OnComplete(log("C done")))
                .AppendInterval(0.5f)
                .AppendCallback(log("end"))
                .Insert(1.75f, inner)
                .SetUpdate(true)
                .OnStart(log("S start"))
                .OnComplete(log("S done"))
                .OnKill(log("S killed"));
    }
};

// At equal times the order of building decides: at 1 s, A ends, then its following callback runs,
// then B and C start. The sequence's own start comes before its first child's, and its own end
// after its last callback.
const Calls kStoryOrder = {"S start", "A start", "half",   "A done", "after A", "B start", "C start",
                           "C done",  "N1",      "B done", "N2",     "end",     "S done",  "S killed"};

// The parameter is the frame length in seconds.
class SequenceFrameLength : public testing::TestWithParam<float> {};

TEST_P(SequenceFrameLength, FiresEveryCallbackOnceInTimeOrder) {
    harness::Harness h;
    Story story;
    EXPECT_FLOAT_EQ(story.s.Duration(), 2.5f);
    // Three seconds in total, half a second more than the timeline, so the sequence can finish and
    // be killed at every frame length.
    h.RunFor(3.0f, GetParam());
    EXPECT_EQ(story.calls, kStoryOrder);
    EXPECT_EQ(story.a.localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(story.b.localPosition(), Vector3(2, 0, 0));
    // The nested tweens and the inner sequence must be gone too, not just the outer one.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// From frames much shorter than the gaps between callbacks, through 0.3 and 0.7 that cross several
// at once, to 2.6 and 100 that swallow the whole story in one frame.
INSTANTIATE_TEST_SUITE_P(Sequences, SequenceFrameLength,
                         testing::Values(1.0f / 35.0f, 0.1f, 0.3f, 0.7f, 1.0f, 2.6f, 100.0f));

TEST(Sequence, NestedTweensTakeTheirStartWhenTheSequenceReachesThem) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 5, 1))
        .AppendCallback([&] {
            t.localPosition({20, 0, 0});
        })
        .Append(Tweens::LocalMoveX(t, 30, 1).SetRelative())
        .SetUpdate(true);
    // One frame covers everything, yet the second move must still see the callback's change: 20 +
    // 30 = 50. A start taken when the tween was created would give 30, and one taken before the
    // callback 35.
    h.Step(1, 60);
    EXPECT_EQ(t.localPosition().x, 50);
}

TEST(Sequence, PlacesByAppendJoinInsertAndIntervals) {
    harness::Harness h;
    Calls started;
    auto starts = [&](const char* what) {
        // The setter is nullptr because the test looks at when the tweens start, not at their
        // values.
        return Tweens::Float(0, 1, 0.5f, nullptr).OnStart([&started, what] { started.emplace_back(what); });
    };
    Sequence s = Tweens::Sequence()
                     .Append(starts("a@0"))  // 0 .. 0.5
                     .Join(starts("b@0"))    // with a
                     .AppendInterval(1)      // 0.5 .. 1.5
                     .Join(starts("c@0.5"))  // with the interval's start
                     .Insert(0.25f, starts("d@0.25"))
                     .Append(starts("e@1.5").SetDelay(0.25f))  // its delay shifts it: 1.75 .. 2.25
                     .SetUpdate(true);                         // long frames, uncapped
    // The last tween begins its delay at 1.5, so the total is 1.5 + 0.25 + 0.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
    const float at[] = {0.1f, 0.3f, 0.6f, 1.6f, 1.8f};
    // Running totals at those times: a and b, then d, then c. At 1.6 the count stays at four
    // because e is still in its delay.
    const size_t expected[] = {2, 3, 4, 4, 5};
    float now = 0;
    for (size_t i = 0; i < 5; ++i) {
        // Step takes a frame length, so the times are turned into differences: 0.1, 0.2, 0.3, 1.0
        // and 0.2.
        h.Step(1, at[i] - now);
        now = at[i];
        EXPECT_EQ(started.size(), expected[i]) << "at " << now;
    }
    // Ordered by start time, not by building: c was added before d but starts after it.
    Calls order = {"a@0", "b@0", "d@0.25", "c@0.5", "e@1.5"};
    EXPECT_EQ(started, order);
}

TEST(Sequence, PrependsBeforeEverything) {
    harness::Harness h;
    Calls calls;
    // Each prepend goes before all that is already there, so the later PrependInterval comes
    // first: the interval to 0.25, the tween to 0.75, then the callback that was added first.
    Sequence s = Tweens::Sequence()
                     .AppendCallback([&] { calls.emplace_back("was first"); })
                     .Prepend(Tweens::Float(0, 1, 0.5f, nullptr).OnStart([&] { calls.emplace_back("prepended"); }))
                     .PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    // Stops at 0.5, with the tween running and the callback still 0.25 away.
    h.Step(2, 0.25f);
    EXPECT_EQ(calls, (Calls{"prepended"}));
    h.Step(1, 0.25f);
    EXPECT_EQ(calls, (Calls{"prepended", "was first"}));
}

TEST(Sequence, RestartLoopsReplayTheirChildrenAndCallbacks) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    Calls calls;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 10, 2).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { calls.emplace_back("0"); })
        .InsertCallback(1, [&] { calls.emplace_back("1"); })
        .SetLoops(3);
    h.Step(10, 0.25f);
    EXPECT_EQ(calls, (Calls{"0", "1", "0"}));
    // 2.5 s is half a second into the second loop, and the move starts again from 0: 10 * 0.5 / 2
    // = 2.5.
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
    h.Step(20, 0.25f);
    // Three loops end at 6 s and the steps run to 7.5. The end of the last loop must not fire
    // another "0" as if a fourth had begun.
    EXPECT_EQ(calls, (Calls{"0", "1", "0", "1", "0", "1"}));
    EXPECT_EQ(t.localPosition().x, 10);
}

TEST(Sequence, EndlessPulseBeepsAtTheSameTimesOfEveryLoop) {
    harness::Harness h;
    float alpha = 0;
    int beeps = 0;
    auto fade = [&](float to) {
        // The start value comes from the getter, so the second fade begins at the 0.65 that the
        // first one left.
        return Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, to, 0.6f).SetEase(Ease::OutCubic);
    };
    Sequence pulse = Tweens::Sequence()
                         .Append(fade(0.65f))
                         .AppendInterval(0.4f)
                         .Append(fade(0))
                         .AppendInterval(0.4f)
                         .InsertCallback(0, [&] { ++beeps; })
                         .InsertCallback(1, [&] { ++beeps; })
                         .SetLoops(-1);
    h.Step(20, 0.25f);  // 5 seconds: loops start at 0, 2 and 4
    // One loop lasts 0.6 + 0.4 + 0.6 + 0.4 = 2 seconds with beeps at its 0 and 1, so by 5 s they
    // have come at 0, 1, 2, 3, 4 and 5.
    EXPECT_EQ(beeps, 6);
    // 5 s is the last moment of the first hold, just as the fade back begins.
    EXPECT_EQ(alpha, 0.65f);
    h.Step(4, 0.25f);
    EXPECT_EQ(alpha, 0);
    EXPECT_TRUE(pulse.IsPlaying());
    // With endless loops the sequence does not finish by itself.
    pulse.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, EndlessTweensInsideASequencePlayOncePerPass) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    int passes = 0;
    Sequence s = Tweens::Sequence()
                     .Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1))
                     .AppendCallback([&] { ++passes; })
                     .SetLoops(2);
    // The false asks for the length of one pass, not of both loops. The endless child counts as a
    // single second; otherwise the callback after it would have no time to run at.
    EXPECT_FLOAT_EQ(s.Duration(false), 1);
    h.Step(6, 0.25f);
    EXPECT_EQ(passes, 1);
    // 1.5 s is halfway through the second pass.
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);
    h.Step(2, 0.25f);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, YoyoRunsItsCallbacksBackwardsOnTheWayBack) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    Calls calls;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { calls.emplace_back("a"); })
        .InsertCallback(0.75f, [&] { calls.emplace_back("b"); })
        .SetLoops(2, LoopType::Yoyo)
        .SetUpdate(true);
    h.Step(1, 1.5f);
    // At 1.5 s the second loop has come back from 1 to 0.5, so it has crossed b again but not yet
    // a.
    EXPECT_EQ(calls, (Calls{"a", "b", "b"}));
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);
    h.Step(1, 10);
    EXPECT_EQ(calls, (Calls{"a", "b", "b", "a"}));
    EXPECT_EQ(t.localPosition().x, 0);
}

TEST(Sequence, ItsOwnEaseShapesItsTimeline) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    Tweens::Sequence().Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    h.Step(2, 0.25f);
    // Halfway through, InQuad puts the sequence at 0.5 * 0.5 = 0.25 of its timeline, and the
    // linear child follows to 2.5.
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
}

TEST(Sequence, KilledFromItsOwnCallbackStopsThere) {
    harness::Harness h;
    Calls calls;
    Sequence s;
    // s is declared first and assigned here because its own callback captures it by reference.
    s = Tweens::Sequence()
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback([&] { calls.emplace_back("never"); })
            .Append(Tweens::Float(0, 1, 1, nullptr).OnKill([&] { calls.emplace_back("child killed"); }))
            .OnKill([&] { calls.emplace_back("killed"); });
    h.Step(1, 0.25f);
    // The second callback is due at the same moment but must not run once the first has killed the
    // sequence. Children report their kill before the sequence does, even a child that had not
    // started.
    EXPECT_EQ(calls, (Calls{"child killed", "killed"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, CompleteRunsTheRestInOrder) {
    harness::Harness h;
    Story story;
    // By 0.6 s the first three entries have run. Complete must add the rest without repeating
    // those.
    h.Step(1, 0.6f);
    story.s.Complete();
    EXPECT_EQ(story.calls, kStoryOrder);
    EXPECT_EQ(story.a.localPosition(), Vector3(1, 1, 0));
}

TEST(Sequence, RefusesChangesOnceStartedAndTweensThatAreTaken) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    Tween move = Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    Sequence first = Tweens::Sequence().Append(move).AppendInterval(1);
    // A tween belongs to one sequence at a time. The second Append is refused and leaves an empty
    // sequence of length 0.
    Sequence second = Tweens::Sequence().Append(move);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    h.Step(1, 0.25f);
    Tween late = Tweens::LocalMoveY(t, 10, 1).SetEase(Ease::Linear);
    // The refused tween is neither killed nor taken over. It goes on alone, and with one frame
    // behind it stands at 2.5.
    first.Append(late);
    EXPECT_FLOAT_EQ(first.Duration(), 2);
    EXPECT_TRUE(h.log().Contains("cannot change"));
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.5f);  // runs on its own
}

TEST(Sequence, DelayedSequenceStartsItsChildrenAfterTheDelay) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    bool started = false;
    Tweens::Sequence().Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear)).SetDelay(1).OnStart([&] {
        started = true;
    });
    h.Step(3, 0.25f);
    // Moved during the delay, at 0.75 s. The child must start from 6, so at 1.25 s it has done a
    // quarter of the way to 10: 6 + 0.25 * 4 = 7.
    t.localPosition({6, 0, 0});
    EXPECT_FALSE(started);
    h.Step(2, 0.25f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(t.localPosition().x, 7);
}

TEST(Sequence, ZeroLengthPhasesEndAtOnce) {
    // A screen transition with a fade-out of 0 seconds: it switches on the first update.
    harness::Harness h;
    float alpha = 0;
    Calls calls;
    auto fade = [&](float to, float seconds) {
        return Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, to, seconds);
    };
    Tweens::Sequence()
        .Append(fade(1, 0))
        .AppendCallback([&] { calls.emplace_back("switch"); })
        .Append(fade(0, 0.6f))
        .AppendCallback([&] { calls.emplace_back("open"); })
        .SetUpdate(true);
    Tween alone = Tweens::LocalMoveX(GameObject::Create("x").transform(), 3, 0);
    h.Step(1);
    EXPECT_EQ(calls, (Calls{"switch"}));
    // The same frame finishes the zero-length fade, runs the switch and already spends its time on
    // the next fade, so alpha has begun to drop.
    EXPECT_LT(alpha, 1);
    // The same rule for a tween outside a sequence: it ends on the first update.
    EXPECT_FALSE(alone.IsActive());
    h.RunFor(0.6f);
    EXPECT_EQ(calls, (Calls{"switch", "open"}));
    EXPECT_EQ(alpha, 0);
}

TEST(Sequence, HintLightTimelineJoinsTheScaleBackAtTheIntervalsStart) {
    harness::Harness h;
    Transform& icon = GameObject::Create("icon").transform();
    bool scalingBack = false;
    // The endless shake counts once, so it takes 0.8 s. The interval runs from 0.8 to 1.8 and the
    // second scale joins it at 0.8, not at its end.
    Sequence iconPart = Tweens::Sequence()
                            .Append(Tweens::ShakeRotation(icon, 0.8f, {0, 0, 90}).SetLoops(-1))
                            .Join(Tweens::Scale(icon, 1.2f, 0.5f))
                            .AppendInterval(1)
                            .Join(Tweens::Scale(icon, 1, 0.5f).OnStart([&] { scalingBack = true; }));
    Sequence glow = Tweens::Sequence().AppendInterval(1).AppendInterval(1);
    Sequence main = Tweens::Sequence().Append(iconPart).Append(glow).SetLoops(-1);
    EXPECT_FLOAT_EQ(iconPart.Duration(), 1.8f);
    EXPECT_FLOAT_EQ(main.Duration(false), 3.8f);
    // 0.75 s, just before the interval starts; the next step reaches 1.0.
    h.Step(3, 0.25f);
    EXPECT_FALSE(scalingBack);
    h.Step(1, 0.25f);
    EXPECT_TRUE(scalingBack);
    h.Step(8, 0.25f);  // 3 s: the scale back ended at 1.3 s
    EXPECT_EQ(icon.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(icon.localRotation(), Quat::Identity());
    main.Kill();
    // Killing the outer sequence reaches the one nested in it.
    EXPECT_FALSE(iconPart.IsActive());
}

TEST(Sequence, KillingANestedTweenByTargetWithCompleteWritesItsEnd) {
    harness::Harness h;
    Transform& t = GameObject::Create("x").transform();
    bool done = false;
    Tweens::Sequence().Append(Tweens::LocalMoveX(t, 10, 1)).AppendCallback([&] { done = true; });
    h.Step(1, 0.25f);
    Tweens::Kill(t, true);
    // The move is completed at once, before another frame runs.
    EXPECT_EQ(t.localPosition().x, 10);
    h.Step(3, 0.25f);
    // The sequence outlives its killed child and keeps its timing: the callback still waits for 1
    // s, which these steps reach.
    EXPECT_TRUE(done);
}

TEST(Sequence, AnEndlessPassOfAMicrosecondDoesNotStallALongFrame) {
    harness::Harness h;
    int calls = 0;
    Tweens::Sequence().AppendInterval(1e-6f).AppendCallback([&] { ++calls; }).SetLoops(-1).SetUpdate(true);
    h.Step(1, 100);  // 10^8 passes: the first 10,000 replay their callbacks, the rest are skipped
    // Checked on both sides: fewer calls would mean callbacks were dropped too soon, many more
    // that the work grows with the frame length.
    EXPECT_GE(calls, 10000);
    EXPECT_LE(calls, 10002);
}

}  // namespace
}  // namespace platform
