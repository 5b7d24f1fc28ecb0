// Tweens and their targets: a destroyed target ends its tweens silently (and not their sequence),
// and Kill, Complete, Pause and Play find tweens by target.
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

// Gives each test an object and its transform, created after the harness because members
// initialize in order. Callbacks append to a local Calls list or bump a counter, so both the
// number and the order of calls can be checked once the object is gone. Those locals outlive the
// target, which keeps late calls observable.
class TweenTargetTest : public testing::Test {
protected:
    harness::Harness h;
    GameObject& go = GameObject::Create("target");
    Transform& t = go.transform();
};

TEST_F(TweenTargetTest, DestroyedMidTweenEndsItWithoutAnotherSetterCall) {
    int writes = 0;
    Calls calls;
    float value = 0;
    // The first argument is the target whose life the tween follows; the value itself lives in the
    // test. A setter call after the destruction would therefore not crash, but show up as a fourth
    // write.
    Tweens::To(
        go, [&] { return value; },
        [&](float v) {
            value = v;
            ++writes;
        },
        1.0f, 1.0f)
        .OnComplete([&] { calls.emplace_back("complete"); })
        .OnKill([&] { calls.emplace_back("killed"); });
    Tween move = Tweens::Move(t, {5, 5, 5}, 1);
    h.Step(2, 0.25f);
    EXPECT_EQ(writes, 2);
    Destroy(go);  // at the end of this frame
    h.Step(1, 0.25f);
    EXPECT_EQ(writes, 3);
    h.Step(4, 0.25f);
    EXPECT_EQ(writes, 3);
    // Losing the target counts as a kill and not as a completion, so OnComplete stays silent.
    EXPECT_EQ(calls, (Calls{"killed"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(h.log().Count("exception"), 0);
}

TEST_F(TweenTargetTest, DestroyedImmediatelyByItsOwnCallbackIsSafe) {
    int updates = 0;
    Tweens::LocalMoveX(t, 10, 1).OnUpdate([&] {
        // Frees the transform while its own tween is still inside the update, so nothing may read
        // the target once this callback returns. The second tween comes later in the same frame
        // and must find the target gone.
        if (++updates == 2) DestroyImmediate(go);
    });
    Tweens::Scale(t, 3, 1);  // a second tween of the same, now freed, transform
    h.Step(6, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(h.log().Count("exception"), 0);
}

TEST_F(TweenTargetTest, PausedAndKeptFinishedTweensGoWithTheirTarget) {
    Calls calls;
    Tween paused = Tweens::LocalMoveX(t, 10, 1).OnKill([&] { calls.emplace_back("paused killed"); });
    Tween kept = Tweens::Scale(t, 3, 0.25f).SetAutoKill(false).OnKill([&] { calls.emplace_back("kept killed"); });
    // The scale finishes in the first of these frames but stays around, as it is not killed
    // automatically.
    h.Step(2, 0.25f);
    paused.Pause();
    ASSERT_TRUE(kept.IsComplete());
    // Neither tween is advancing any more, so their target's death has to be noticed apart from
    // normal playback. The kill callbacks then run in creation order.
    Destroy(go);
    h.Step(2, 0.25f);
    EXPECT_EQ(calls, (Calls{"paused killed", "kept killed"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTargetTest, DestroyedDuringTheDelayNeverStarts) {
    bool started = false;
    Tweens::LocalMoveX(t, 10, 1).SetDelay(1).OnStart([&] { started = true; });
    h.Step(1, 0.25f);
    Destroy(go);
    // Two more seconds run well past the delay, when OnStart would have been called.
    h.Step(8, 0.25f);
    EXPECT_FALSE(started);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTargetTest, ASequenceGoesOnWhenOneOfItsTargetsDies) {
    Transform& other = GameObject::Create("other").transform();
    Calls calls;
    // The first second holds two joined moves with different targets. When one target dies, the
    // other move must keep its timing, and the callback and the last move must still come at 1 s.
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(t, 10, 1).OnKill([&] { calls.emplace_back("first killed"); }))
        .Join(Tweens::LocalMoveY(other, 10, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.emplace_back("after"); })
        .Append(Tweens::LocalMoveX(other, 10, 1))
        .OnComplete([&] { calls.emplace_back("done"); });
    h.Step(2, 0.25f);
    Destroy(go);
    // The sequence is now at 1 s: the surviving move has ended at 10 even though its neighbour was
    // killed on the way.
    h.Step(2, 0.25f);
    EXPECT_EQ(other.localPosition().y, 10);
    h.Step(4, 0.25f);
    EXPECT_EQ(calls, (Calls{"first killed", "after", "done"}));
    EXPECT_EQ(other.localPosition(), Vector3(10, 10, 0));
}

TEST_F(TweenTargetTest, ASequenceReachingADeadTargetSkipsIt) {
    Transform& other = GameObject::Create("other").transform();
    Tweens::Sequence().AppendInterval(1).Append(Tweens::LocalMoveX(t, 10, 1)).Join(Tweens::LocalMoveX(other, 10, 1));
    Destroy(go);
    // Two seconds cover the interval and the joined moves, so the live target arrives although its
    // neighbour was dead before either move began.
    h.Step(8, 0.25f);
    EXPECT_EQ(other.localPosition().x, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTargetTest, KillByTargetEndsItsTweensOnlyAndTheirSequencesGoOn) {
    Transform& other = GameObject::Create("other").transform();
    Tweens::LocalMoveX(t, 10, 1);
    Tweens::Scale(t, 2, 1);
    Tween kept = Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    bool sequenceDone = false;
    Tweens::Sequence().Append(Tweens::LocalMoveY(t, 10, 1)).AppendCallback([&] { sequenceDone = true; });
    h.Step(1, 0.25f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // The count includes the move nested in the sequence but not the sequence itself, which goes
    // on to its callback.
    EXPECT_EQ(Tweens::Kill(t), 3);
    EXPECT_FALSE(Tweens::IsTweening(t));
    // The ease is not linear, so the stopping place is recorded and not worked out by hand; later
    // frames must leave it unchanged.
    Vector3 left = t.localPosition();
    h.Step(4, 0.25f);
    EXPECT_EQ(t.localPosition(), left);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(other.localPosition().x, 10);
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTargetTest, KillByTargetCanCompleteFirst) {
    Calls calls;
    Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { calls.emplace_back("x done"); });
    Tweens::Sequence().Append(Tweens::LocalMoveY(t, 4, 1)).AppendInterval(1);
    h.Step(1, 0.25f);
    // Both moves jump to their ends, the nested one too, although its sequence has played just
    // 0.25 s.
    EXPECT_EQ(Tweens::Kill(t, true), 2);
    EXPECT_EQ(t.localPosition(), Vector3(10, 4, 0));
    EXPECT_EQ(calls, (Calls{"x done"}));
}

TEST_F(TweenTargetTest, PausePlayAndCompleteByTarget) {
    Transform& other = GameObject::Create("other").transform();
    Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    // Paused before its first frame, the move has made no progress when it resumes, so one frame
    // later it stands at 2.5.
    EXPECT_EQ(Tweens::Pause(t), 1);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_EQ(Tweens::Play(t), 1);
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2.5f);
    EXPECT_EQ(Tweens::Complete(other), 1);
    EXPECT_EQ(other.localPosition().x, 10);
    // Only the move of t is left to kill: the other was completed a moment ago and removed itself.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTargetTest, GenericTweensFollowTheTargetTheyAreGiven) {
    float value = 0;
    // Float names no target of its own; SetTarget is what lets Kill find this tween through the
    // object.
    Tween tw = Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetTarget(go);
    h.Step(1, 0.25f);
    EXPECT_EQ(Tweens::Kill(go), 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_GT(value, 0);
}

}  // namespace
}  // namespace platform
