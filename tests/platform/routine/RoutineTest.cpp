// Waiting routines: timing, stopping by handle and name, ending with their object, self-stopping.
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// A component whose routines leave their traces in plain fields, so a test can tell how far a body
// has run without looking into the scheduler.
class Runner : public ComponentOf<Runner> {
public:
    std::vector<int64_t> resumedFrames;
    int steps = 0;
    bool finished = false;
    bool flag = false;

    Routine WaitOnce(float seconds) {
        co_await Wait(seconds);
        resumedFrames.push_back(Time::frameCount());
        finished = true;
    }
    Routine Forever() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        finished = true;
    }
    Routine UntilFlag() {
        // The predicate is a local of the routine, so it lives in the coroutine's frame for as
        // long as the wait does. It captures this and reads flag afresh each time it is called.
        auto pred = [this] { return flag; };
        co_await WaitUntil(pred);
        finished = true;
    }
    Routine StopsItself() {
        ++steps;
        co_await NextFrame();
        ++steps;
        // Stops the very routine that is running. The body still continues to its next co_await,
        // and that wait never resumes.
        StopAllRoutines();
        co_await NextFrame();
        ++steps;  // never reached
    }
    Routine DestroysItsObject() {
        co_await NextFrame();
        ++steps;
        // Destroys the object and with it this component while its own routine is running. No
        // member may be touched from here on, which is why only a plain wait follows.
        DestroyImmediate(gameObject());
        co_await NextFrame();
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    harness::Harness h;
    // Declared after the harness because members are initialised in order: the engine has to exist
    // before an object can be created in it.
    GameObject& obj = GameObject::Create("runner");
    Runner& runner = obj.AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitAtThirtyFiveFramesPerSecondResumesOnTheThirdFrame) {
    h.Step(1);
    int64_t startFrame = Time::frameCount();
    // A frame lasts 1/35 s, about 0.0286 s. Two frames make 0.057 s, short of 0.06, and the third
    // brings it to 0.086 s, so the wait ends on frame startFrame + 3.
    runner.StartRoutine(runner.WaitOnce(0.06f));
    h.Step(2);
    EXPECT_FALSE(runner.finished) << "two frames are 0.057 s";
    h.Step(1);
    ASSERT_TRUE(runner.finished);
    EXPECT_EQ(runner.resumedFrames[0], startFrame + 3);
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    runner.StartRoutine(runner.Forever());
    EXPECT_EQ(runner.steps, 1);
    h.Step(3);
    // One step from the start itself and one for each of the three frames.
    EXPECT_EQ(runner.steps, 4);
}

TEST_F(RoutineTest, StoppedByHandleByNameAndAllAtOnce) {
    RoutineId a = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.WaitOnce(0.5f), "named");
    EXPECT_EQ(h.engine().scheduler().Count(), 2u);
    runner.StopRoutine(a);
    EXPECT_FALSE(h.engine().scheduler().IsRunning(a));
    runner.StopRoutine(a);  // a stale handle is harmless
    runner.StopRoutine("named");
    EXPECT_EQ(h.engine().scheduler().Count(), 0u);
    h.Step(30);
    // Forever ran its first pass when it was started and was stopped before any frame, so the
    // count stays at 1 over the 30 frames.
    EXPECT_EQ(runner.steps, 1);
    EXPECT_FALSE(runner.finished);

    runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    runner.StopAllRoutines();
    EXPECT_EQ(h.engine().scheduler().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingTheComponentDoesNot) {
    runner.StartRoutine(runner.Forever());
    runner.enabled(false);
    h.Step(2);
    // One pass at the start and two more frames: disabling the component doesn't hold up its
    // routines.
    EXPECT_EQ(runner.steps, 3);
    obj.SetActive(false);
    h.Step(2);
    obj.SetActive(true);
    h.Step(2);
    // The count hasn't moved since the deactivation. Activating the object again doesn't bring its
    // routines back; they have to be started anew.
    EXPECT_EQ(runner.steps, 3);
    EXPECT_EQ(h.engine().scheduler().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    obj.SetActive(false);
    RoutineId id = runner.StartRoutine(runner.Forever());
    EXPECT_FALSE(id.valid());
    // The body isn't entered at all, not even up to its first wait, and the returned handle is
    // invalid.
    EXPECT_EQ(runner.steps, 0);
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrDestroysItsObjectIsSafe) {
    runner.StartRoutine(runner.StopsItself());
    h.Step(3);
    // One step at the start and one after the first wait; the third increment comes after the
    // routine has stopped itself.
    EXPECT_EQ(runner.steps, 2);
    EXPECT_EQ(h.engine().scheduler().Count(), 0u);

    runner.steps = 0;
    runner.StartRoutine(runner.DestroysItsObject());
    // A Ref turns false once its object is destroyed, so it can be checked safely. The fixture's
    // obj and runner refer to destroyed objects after the next steps and mustn't be used any more.
    Ref<GameObject> ref = &obj;
    h.Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(h.engine().scheduler().Count(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    Time::timeScale(0);
    runner.StartRoutine(runner.Realtime(0.1f));
    // Three frames of 0.05 s make 0.15 s of real time, enough for the 0.1 s wait although scaled
    // time stands still.
    h.Step(3, 0.05f);
    EXPECT_TRUE(runner.finished);
    Time::timeScale(1);
}

TEST_F(RoutineTest, ScaledWaitStopsWithTime) {
    Time::timeScale(0);
    runner.StartRoutine(runner.WaitOnce(0.1f));
    // Half a second of frames passes, but at scale 0 none of it counts towards the wait. Once the
    // scale is back at 1, three frames give 0.15 s and the wait of 0.1 s is over.
    h.Step(10, 0.05f);
    EXPECT_FALSE(runner.finished);
    Time::timeScale(1);
    h.Step(3, 0.05f);
    EXPECT_TRUE(runner.finished);
}

TEST_F(RoutineTest, WaitUntilChecksEachLaterFrame) {
    runner.StartRoutine(runner.UntilFlag());
    h.Step(2);
    EXPECT_FALSE(runner.finished);
    // Setting the flag resumes nothing by itself; the predicate is looked at again in the next
    // frame.
    runner.flag = true;
    h.Step(1);
    EXPECT_TRUE(runner.finished);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    runner.StartRoutine(runner.Throws());
    runner.StartRoutine(runner.Forever());
    h.Step(2);
    EXPECT_TRUE(h.log().Contains("routine failed"));
    // The one left is Forever: the exception was logged and ended its own routine, without getting
    // out of Step or stopping the other.
    EXPECT_EQ(h.engine().scheduler().Count(), 1u);
}

TEST_F(RoutineTest, AwaitersAreDestroyedExactlyOnce) {
    // The count is compared with its value at the start, so awaiters left alive elsewhere wouldn't
    // disturb the result.
    int64_t before = LiveWaitAwaiters();
    // The waits run from 0 to 0.04 s, so zero-length waits are covered too. Five frames of 1/35 s,
    // about 0.14 s, are enough to end all of them and the realtime wait.
    for (int i = 0; i < 5; ++i) runner.StartRoutine(runner.WaitOnce(0.01f * i));
    runner.StartRoutine(runner.UntilFlag());
    runner.StartRoutine(runner.Realtime(0.02f));
    h.Step(5);
    runner.flag = true;
    h.Step(2);
    // Stopped in the middle of its wait, so this awaiter has to be destroyed by the stop and not
    // by resuming, the other way an awaiter can end.
    runner.StartRoutine(runner.Forever());
    runner.StopAllRoutines();
    EXPECT_EQ(LiveWaitAwaiters(), before);
}

}  // namespace
