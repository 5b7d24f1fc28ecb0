// The composed-animation player: pieces below an AniSystem moving and spinning in at their delays,
// leaving by themselves, and leaving on request, checked at chosen times of the timeline.
#include "investigation/play/AniSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "investigation/play/AniMove.h"
#include "investigation/play/AniRotate.h"
#include "investigation/play/AniTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::Ease;
using platform::EvaluateEase;
using platform::GameObject;
using platform::Vector2;

namespace {

// A power of two: tween time adds frame times up in doubles, and only these add up exactly, so
// every checked time below is a frame end.
constexpr float kDt = 1.0f / 32;

using harness::NoScenes;

// The defaults give a piece that is timed but neither moves nor spins: one second long, no delays,
// staying once it is in. `end` and `turns` are optional because their presence, not their value,
// decides which components Piece adds. The tests fill this with designated initializers, which
// must follow the declaration order, so moving a field breaks them.
struct PieceDesc {
    Vector2 at{0, 0};
    float duration = 1;
    float inDelay = 0;
    float outDelay = 0;
    bool autoOut = false;
    std::optional<Vector2> end;
    std::optional<int> turns;
};

class AniSystemTest : public testing::Test {
protected:
    // `h` is built in the initializer list, before the body creates any object, so the canvas and
    // the story are made inside a running harness.
    AniSystemTest() : h(NoScenes()) {
        GameObject& canvas = platform::UI::CreateCanvas();
        GameObject& root = platform::UI::CreateObject("story", platform::UI::RectOf(canvas));
        platform::UI::Stretch(platform::UI::RectOf(root));
        story = &root.AddComponent<AniSystem>();
    }

    // AniTime is added to every piece, AniMove and AniRotate only when asked for. Without a parent
    // the piece goes directly below the current `story`, so a test that replaces `story` gets its
    // later pieces below the new one.
    GameObject& Piece(const std::string& name, const PieceDesc& desc, GameObject* parent = nullptr) {
        GameObject& obj = platform::UI::CreateObject(name, parent ? parent->transform() : story->transform());
        platform::UI::RectOf(obj).anchoredPosition(desc.at);
        auto& time = obj.AddComponent<AniTime>();
        time.duration = desc.duration;
        time.inDelay = desc.inDelay;
        time.outDelay = desc.outDelay;
        time.autoOut = desc.autoOut;
        if (desc.end) obj.AddComponent<AniMove>().end = *desc.end;
        if (desc.turns) obj.AddComponent<AniRotate>().speed = *desc.turns;
        return obj;
    }

    static Vector2 Pos(const GameObject& obj) { return platform::UI::RectOf(obj).anchoredPosition(); }
    static float ZAngle(const GameObject& obj) { return obj.transform().localEulerAngles().z; }

    // Runs frames until `seconds` have passed since the last play call.
    void RunTo(float seconds) {
        // The target counts from the last play call, not from now: RunTo(0.25f) and then
        // RunTo(0.75f) run 8 frames and 16 more. A time already reached runs no frame, and a time
        // between two frame ends stops at the later one.
        const int64_t target = startMicros + platform::Time::SecondsToMicros(seconds);
        while (platform::Time::timeMicros() < target) h.Step(1, kDt);
    }
    float SinceStart() const { return platform::Time::MicrosToSeconds(platform::Time::timeMicros() - startMicros); }
    void PlayIn() {
        // The start is stored before the play call because the callback reads it through
        // SinceStart. PlayOut moves the same start, so times checked after it count from the
        // leaving.
        startMicros = platform::Time::timeMicros();
        story->PlayIn([this] { inDoneAt = SinceStart(); });
    }
    void PlayOut(bool autoOut) {
        startMicros = platform::Time::timeMicros();
        story->PlayOut(autoOut, [this] { outDoneAt = SinceStart(); });
    }

    harness::Harness h;
    // Not owned: the component belongs to its game object, and the pointer must not be used once
    // that object is destroyed.
    AniSystem* story = nullptr;
    int64_t startMicros = 0;
    // Empty until the callback has run, so comparing it with a time checks both that the timeline
    // ended and on which frame.
    std::optional<float> inDoneAt;
    std::optional<float> outDoneAt;
};

// The difference between the two eases shows at the same moment of two otherwise equal moves.
TEST_F(AniSystemTest, AMoveAloneOvershootsWhileAMoveWithASpinTravelsLinearly) {
    GameObject& alone = Piece("alone", {.at = {0, 0}, .duration = 1, .end = Vector2(100, 0)});
    // The same 100 units in the same second as the other piece, only 200 higher, so the spin is
    // the one difference that can change the ease.
    GameObject& spun = Piece("spun", {.at = {0, 200}, .duration = 1, .end = Vector2(100, 200), .turns = 1});
    PlayIn();

    RunTo(0.25f);
    EXPECT_NEAR(Pos(alone).x, 100 * EvaluateEase(Ease::OutBack, 0.25f), 0.01f);
    EXPECT_NEAR(Pos(spun).x, 25, 0.01f);
    EXPECT_NEAR(ZAngle(spun), 360 * EvaluateEase(Ease::InCirc, 0.25f), 0.05f) << "in-circ spin";

    RunTo(0.75f);
    // An ease that only approaches its target would stay at or below 100; the extra half unit
    // keeps rounding from passing for an overshoot.
    EXPECT_GT(Pos(alone).x, 100.5f) << "out-back passes its target before settling";
    EXPECT_NEAR(Pos(spun).x, 75, 0.01f);

    RunTo(1.0f);
    EXPECT_EQ(Pos(alone), Vector2(100, 0));
    EXPECT_EQ(Pos(spun), Vector2(100, 200));
    // A full turn may read as 0 or as just under 360. The remainder brings both close to zero:
    // 359.99 becomes -0.01.
    EXPECT_NEAR(std::remainder(ZAngle(spun), 360.0f), 0, 0.05f) << "one whole turn";
    EXPECT_EQ(inDoneAt, 1.0f);
}

TEST_F(AniSystemTest, PiecesStartAtTheirInDelaysAndTheTimelineEndsWithTheLast) {
    GameObject& first = Piece("first", {.at = {-300, 0}, .duration = 0.5f, .end = Vector2(0, 0)});
    // This piece waits until 1 and arrives at 1.5, so at 0.75 the first has long arrived while
    // this one has not left its place.
    GameObject& later = Piece("later", {.at = {0, -500}, .duration = 0.5f, .inDelay = 1, .end = Vector2(0, 0)});
    // A piece with neither move nor spin still holds the timeline open until its delay has passed.
    Piece("marker", {.inDelay = 2});
    PlayIn();

    RunTo(0.75f);
    EXPECT_EQ(Pos(first), Vector2(0, 0));
    EXPECT_EQ(Pos(later), Vector2(0, -500)) << "not started before its delay";
    RunTo(1.5f);
    EXPECT_EQ(Pos(later), Vector2(0, 0));
    RunTo(1.875f);
    EXPECT_FALSE(inDoneAt);
    // The marker's default duration of one second does not count, or the end would come at 3.
    // Running past 2 shows that the recorded time is the callback's own and not that of the last
    // frame run.
    RunTo(2.5f);
    EXPECT_EQ(inDoneAt, 2.0f);
}

TEST_F(AniSystemTest, InactivePiecesAndPiecesAddedAfterTheStartAreNotAnimated) {
    // Were it gathered, its delay and duration would hold the timeline open until 3 + 1 = 4
    // seconds.
    GameObject& hidden = Piece("hidden", {.at = {10, 10}, .inDelay = 3, .end = Vector2(0, 0)});
    hidden.SetActive(false);
    GameObject& parent = Piece("parent", {.at = {0, 0}, .duration = 0.5f});
    GameObject& nested = Piece("nested", {.at = {0, 0}, .duration = 0.5f, .end = Vector2(50, 50)}, &parent);
    PlayIn();
    // Created after the play call, so it shows that the pieces are gathered when PlayIn is called
    // and not while the timeline runs.
    GameObject& late = Piece("late", {.at = {5, 5}, .end = Vector2(0, 0)});

    RunTo(1.0f);
    EXPECT_EQ(inDoneAt, 0.5f) << "the inactive piece's 3-second delay does not count";
    EXPECT_EQ(Pos(nested), Vector2(50, 50)) << "pieces deeper down take part";
    hidden.SetActive(true);
    EXPECT_EQ(Pos(hidden), Vector2(10, 10));
    EXPECT_EQ(Pos(late), Vector2(5, 5));
}

TEST_F(AniSystemTest, AnAutoOutPieceWaitsItsOutDelayThenGoesBackWithInOutBack) {
    // In from 0 to 0.5, waiting until 1.5, back out by 2.0. The checks fall inside the wait,
    // halfway through the way back, and at its end.
    GameObject& visitor = Piece("visitor", {.at = {-300, 0}, .duration = 0.5f, .outDelay = 1, .autoOut = true,
                                            .end = Vector2(0, 0)});
    PlayIn();

    RunTo(1.25f);
    EXPECT_EQ(Pos(visitor), Vector2(0, 0)) << "stays for its out delay";
    RunTo(1.75f);
    EXPECT_NEAR(Pos(visitor).x, -300 * EvaluateEase(Ease::InOutBack, 0.5f), 0.01f);
    EXPECT_FALSE(inDoneAt) << "the piece's exit is part of the in-timeline";
    RunTo(2.0f);
    EXPECT_EQ(Pos(visitor), Vector2(-300, 0));
    EXPECT_EQ(inDoneAt, 2.0f);
}

TEST_F(AniSystemTest, PlayingInAgainRunsASecondTimelineBesideTheFirst) {
    Piece("piece", {.at = {0, 0}, .duration = 1, .end = Vector2(10, 0)});
    int done = 0;
    // The two callbacks add 1 and 10, so the sum tells which timelines have ended: 1 is the first
    // alone, 11 is both, once each. The first runs from 0 to 1, the second from 0.5 to 1.5.
    story->PlayIn([&done] { ++done; });
    h.RunFor(0.5f, kDt);
    story->PlayIn([&done] { done += 10; });
    h.RunFor(0.5f, kDt);
    EXPECT_EQ(done, 1) << "the first ends on its own time";
    h.RunFor(0.5f, kDt);
    EXPECT_EQ(done, 11);

    // Finished timelines do not pile up over many plays (a night opening plays once per level).
    const int live = platform::Tweens::ActiveCount();
    for (int i = 0; i < 5; ++i) {
        story->PlayIn(nullptr);
        h.RunFor(1.5f, kDt);
    }
    // An upper bound, since `live` was read after two timelines had ended and may still include
    // what the story keeps of them. Five more plays must not raise it.
    EXPECT_LE(platform::Tweens::ActiveCount(), live);
}

TEST_F(AniSystemTest, AnEndEqualToTheStartStillTakesTheWholeDuration) {
    // Nothing visible happens here, so only the callback's time can show that a move of zero
    // length is not skipped.
    GameObject& still = Piece("still", {.at = {40, 40}, .duration = 2, .end = Vector2(40, 40)});
    PlayIn();
    RunTo(1.875f);
    EXPECT_FALSE(inDoneAt);
    EXPECT_EQ(Pos(still), Vector2(40, 40));
    RunTo(2.125f);
    EXPECT_EQ(inDoneAt, 2.0f);
}

TEST_F(AniSystemTest, TheSpinAddsThePiecesOwnAngleToItsTurns) {
    GameObject& tilted = Piece("tilted", {.duration = 1, .turns = 1});
    // Set before the play call, so the turn starts from 30 and its target includes 30 as well. The
    // end is 420 degrees, which reads as 60; a target without the piece's own angle would read as
    // 30.
    tilted.transform().localEulerAngles({0, 0, 30});
    PlayIn();
    RunTo(1.0f);
    EXPECT_NEAR(ZAngle(tilted), 60, 0.05f) << "30 + (30 + 360) degrees";
}

struct OutCase {
    bool autoOut;
    Vector2 selfLeaverAfter;  // where the piece that left by itself ends up
};

class AniSystemOutTest : public AniSystemTest, public testing::WithParamInterface<OutCase> {};

TEST_P(AniSystemOutTest, PlayOutMovesThePiecesThatStayedAndOnlyWithAutoOutTheOthers) {
    // The stayer is in at 1.0. The leaver is in at 0.5, waits until 0.75 and is back at 1.25,
    // which ends the in-timeline. On the way out the stayer waits until 0.5 and travels until 1.5,
    // so 1.0 is its halfway point.
    GameObject& stayer = Piece("stayer", {.at = {0, -800}, .duration = 1, .outDelay = 0.5f, .end = Vector2(0, 0)});
    GameObject& leaver = Piece("leaver", {.at = {-600, 0}, .duration = 0.5f, .outDelay = 0.25f, .autoOut = true,
                                          .end = Vector2(0, 0)});
    GameObject& spinner = Piece("spinner", {.at = {300, 300}, .duration = 0.5f, .turns = 2});
    PlayIn();
    RunTo(1.5f);
    ASSERT_EQ(inDoneAt, 1.25f);
    ASSERT_EQ(Pos(leaver), Vector2(-600, 0));
    // Somewhere else by now, so a move back is seen.
    platform::UI::RectOf(leaver).anchoredPosition({70, 70});

    PlayOut(GetParam().autoOut);
    RunTo(0.5f);
    EXPECT_EQ(Pos(stayer), Vector2(0, 0)) << "waits its out delay";
    RunTo(1.0f);
    EXPECT_NEAR(Pos(stayer).y, -800 * EvaluateEase(Ease::InOutBack, 0.5f), 0.01f);
    RunTo(1.5f);
    EXPECT_EQ(Pos(stayer), Vector2(0, -800));
    EXPECT_EQ(Pos(leaver), GetParam().selfLeaverAfter);
    EXPECT_EQ(Pos(spinner), Vector2(300, 300)) << "a piece without a move has nothing to undo";
    EXPECT_EQ(outDoneAt, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Both, AniSystemOutTest,
                         testing::Values(OutCase{false, Vector2(70, 70)}, OutCase{true, Vector2(-600, 0)}),
                         [](const testing::TestParamInfo<OutCase>& param) {
                             // These become part of the test names, where googletest accepts only
                             // letters, digits and underscores and wants each name once.
                             return param.param.autoOut ? std::string("EveryPiece") : std::string("OnlyStayers");
                         });

TEST_F(AniSystemTest, PlayOutWithNothingToMoveCompletesAtOnce) {
    PlayOut(false);
    RunTo(kDt);
    // At once means on the first frame: the recorded time is one frame and not zero, so the
    // callback does not run inside the PlayOut call.
    EXPECT_EQ(outDoneAt, kDt);
}

TEST_F(AniSystemTest, AStoryDestroyedWhilePlayingNeverCallsBack) {
    Piece("piece", {.at = {0, 0}, .duration = 1, .end = Vector2(10, 0)});
    PlayIn();
    RunTo(0.5f);
    // The piece would have arrived at 1.0, so running on to 2.0 gives a leftover callback time to
    // show itself. The fixture outlives the story and would record it.
    platform::Destroy(story->gameObject());
    RunTo(2.0f);
    EXPECT_FALSE(inDoneAt);
}

// A finished in-timeline is kept for asking, and the engine no longer advances it, so only the
// story ending it lets it go: a story played once per level must not leave one behind each time.
TEST_F(AniSystemTest, ADestroyedStoryLeavesNoTimelineBehindFinishedOrNot) {
    struct Case {
        const char* name;
        float firstFor;  // seconds the first timeline runs before the next step
        bool second;     // a second timeline starts then, beside the first
        float thenFor;
    };
    const int before = platform::Tweens::ActiveCount();
    // Fetched before the loop, which replaces `story` and destroys each new one, so the canvas
    // could not be reached through it later.
    platform::Transform& canvas = *story->transform().parent();
    // Each piece takes one second. In the last case the timelines run from 0 to 1 and from 0.5 to
    // 1.5, and the story goes at about 1.2, between the two ends.
    for (const Case& c : {Case{"finished", 1.5f, false, 0}, Case{"mid-play", 0.5f, false, 0},
                          Case{"two finished", 0.5f, true, 1.5f}, Case{"two, one finished", 0.5f, true, 0.7f}}) {
        SCOPED_TRACE(c.name);
        GameObject& root = platform::UI::CreateObject(c.name, canvas);
        story = &root.AddComponent<AniSystem>();
        Piece("piece", {.at = {0, 0}, .duration = 1, .end = Vector2(10, 0)});
        story->PlayIn(nullptr);
        h.RunFor(c.firstFor, kDt);
        if (c.second) story->PlayIn(nullptr);
        h.RunFor(c.thenFor, kDt);
        // Shows that there is something to let go, even when all timelines have finished; without
        // it the last check could pass on a story that held nothing.
        EXPECT_GT(platform::Tweens::ActiveCount(), before);
        platform::Destroy(root);
        h.Step(2, kDt);
        EXPECT_EQ(platform::Tweens::ActiveCount(), before);
    }
}

}  // namespace
