// The self-running effects: the night light's sweep, the hint icon's loop, the circling pointer,
// the hand circle after the actor slides in, and the constant spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/AniNight.h"
#include "investigation/play/BlackWhiteAni.h"
#include "investigation/play/ComRotZ.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::Ease;
using platform::EvaluateEase;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Frame length in seconds, 20 frames a second. The times given to RunTo here are multiples of it,
// so 29.5 s is 590 frames; a time between two frames would be overrun by part of a frame, and the
// tight tolerances below leave little room for that.
constexpr float kDt = 0.05f;

using harness::NoScenes;

class AniEffectsTest : public testing::Test {
protected:
    // Members initialise in declaration order, so h has to stay declared before canvas: the
    // harness must be up when the canvas is created.
    AniEffectsTest() : h(NoScenes()), canvas(&platform::UI::CreateCanvas()) {}

    // Without a parent the object goes directly under the canvas. Positions are anchored
    // positions, read back through Pos in the same terms.
    GameObject& UiObject(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        GameObject& obj = platform::UI::CreateObject(name, (parent ? *parent : *canvas).transform());
        platform::UI::RectOf(obj).anchoredPosition(at);
        return obj;
    }
    static Vector2 Pos(const GameObject& obj) { return platform::UI::RectOf(obj).anchoredPosition(); }

    // Runs frames until `seconds` have passed since Mark().
    void Mark() { startMicros = platform::Time::timeMicros(); }
    // Seconds count from the last Mark, not from the previous RunTo, so successive calls in a test
    // take rising times. A target already reached runs no frames. Comparing whole microseconds
    // keeps rounding from building up over long runs.
    void RunTo(float seconds) {
        const int64_t target = startMicros + platform::Time::SecondsToMicros(seconds);
        while (platform::Time::timeMicros() < target) h.Step(1, kDt);
    }

    harness::Harness h;
    GameObject* canvas;
    int64_t startMicros = 0;
};

// The tolerance applies to x and y separately, not to the distance between the points.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_F(AniEffectsTest, NightLightMovesToTheFirstCornerThenLapsTheRectangleEveryThirteenSeconds) {
    GameObject& light = UiObject("night", {100, 50});
    Mark();
    light.AddComponent<AniNight>();

    RunTo(1);
    // Half the time is not half the way: f is the eased progress at 1 s of the 2-second move. Both
    // axes share it, so the light travels in a straight line from (100, 50) by (-500, -235) to
    // (-400, -185).
    const float f = EvaluateEase(platform::kDefaultEase, 0.5f);
    ExpectNear(Pos(light), Vector2(100 + (-500) * f, 50 + (-235) * f), 0.01f, "half-way to the first corner");
    struct Stop {
        float at;
        Vector2 corner;
    };
    // After the 2-second approach the legs take 3, 4, 2 and 4 seconds, 13 in all. The first corner
    // is therefore reached at 2, 15 and 28 s, and the second at 5 and 18 s.
    for (Stop stop : {Stop{2, {-400, -185}}, Stop{5, {-400, 185}}, Stop{9, {400, 185}}, Stop{11, {400, -185}},
                      Stop{15, {-400, -185}}, Stop{18, {-400, 185}}, Stop{28, {-400, -185}}}) {
        RunTo(stop.at);
        ExpectNear(Pos(light), stop.corner, 0.01f, "at " + std::to_string(stop.at) + " s");
    }
    RunTo(29.5f);
    // 29.5 s is 1.5 s into the 3-second leg that began at 28 s, so the same half-time progress f
    // applies, now over the 370 units of height.
    ExpectNear(Pos(light), Vector2(-400, -185 + 370 * f), 0.01f, "the second lap's first leg, again eased");
}

TEST_F(AniEffectsTest, NightLightStopsWhenDisabledAndStartsOverWhenEnabledAgain) {
    GameObject& light = UiObject("night", {0, 0});
    auto& night = light.AddComponent<AniNight>();
    Mark();
    RunTo(6);  // on the way from the second corner to the third
    night.enabled(false);
    const Vector2 stoppedAt = Pos(light);
    RunTo(10);
    // Exact equality is intended: 4 seconds of frames must not move the light at all.
    EXPECT_EQ(Pos(light), stoppedAt) << "neither the lap nor the first move goes on";

    night.enabled(true);
    // Restarts the clock, so the times below count from the second enabling.
    Mark();
    RunTo(1);
    const float f = EvaluateEase(platform::kDefaultEase, 0.5f);
    // The approach starts from wherever the light stopped, not from its first position, and again
    // takes 2 seconds however far that is.
    ExpectNear(Pos(light), stoppedAt + (Vector2(-400, -185) - stoppedAt) * f, 0.01f, "a new 2-second move");
    RunTo(2);
    ExpectNear(Pos(light), Vector2(-400, -185), 0.01f, "at the first corner");
    RunTo(5);
    ExpectNear(Pos(light), Vector2(-400, 185), 0.01f, "and lapping again");
}

// The holder carries the component and parents both images. The component is switched off before
// the holder becomes active, so no loop starts until a test enables it.
class HintLightTest : public AniEffectsTest {
protected:
    HintLightTest() {
        GameObject& holder = UiObject("hint", {0, 0});
        icon = &UiObject("icon", {0, 0}, &holder).AddComponent<platform::Image>();
        circle = &UiObject("circle", {0, 0}, &holder).AddComponent<platform::Image>();
        circle->gameObject().SetActive(false);
        // Wired while inactive, as a scene is, so the component is created with its images set.
        holder.SetActive(false);
        light = &holder.AddComponent<AniHintLight>();
        light->imageIcon = icon;
        light->imageCircle = circle;
        light->enabled(false);
        holder.SetActive(true);
        Mark();
    }
    float IconScale() const { return icon->transform().localScale().x; }
    // Euler angles may come back as 350 for a tilt of -10. The remainder folds them into -180 to
    // 180, so that fabs gives the true size of the tilt either way.
    float IconTilt() const { return std::remainder(icon->transform().localEulerAngles().z, 360.0f); }

    platform::Image* icon = nullptr;
    platform::Image* circle = nullptr;
    AniHintLight* light = nullptr;
};

TEST_F(HintLightTest, IconShakesAndSwellsThenTheGlowFadesInAndTheWholeLoops) {
    // An opaque red start shows that enabling sets the whole colour, to white with zero alpha, and
    // not just the alpha.
    circle->color({1, 0, 0, 1});
    light->enabled(true);
    EXPECT_TRUE(circle->gameObject().activeSelf());
    EXPECT_EQ(circle->color(), (platform::Color{1, 1, 1, 0}));

    float largestTilt = 0;
    // The shake swings back and forth, so a single reading could catch it near zero; the largest
    // tilt over the first 0.8 s is kept instead.
    while (platform::Time::timeMicros() - startMicros < 800000) {
        h.Step(1, kDt);
        largestTilt = std::max(largestTilt, std::fabs(IconTilt()));
    }
    EXPECT_GT(largestTilt, 10) << "the icon shakes about Z";
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(IconScale(), 1.2f);
    RunTo(1.3f);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "back to its size half a second into the interval";
    EXPECT_NEAR(IconTilt(), 0, 1e-3f) << "the shake ends where it started";
    RunTo(2.8f);
    EXPECT_FLOAT_EQ(circle->color().a, 0);
    // The glow fades in from 2.8 to 3.8 s, so this is its midpoint. The lap ends with the fade,
    // which is why the next swell is looked for at 3.8 + 0.5 s.
    RunTo(3.3f);
    EXPECT_NEAR(circle->color().a, EvaluateEase(platform::kDefaultEase, 0.5f), 1e-4f);
    RunTo(3.8f);
    EXPECT_FLOAT_EQ(circle->color().a, 1);
    RunTo(3.8f + 0.5f);
    EXPECT_FLOAT_EQ(IconScale(), 1.2f) << "the next lap swells again";
}

TEST_F(HintLightTest, DisablingStopsTheLoopHidesTheGlowAndResetsTheIcon) {
    light->enabled(true);
    RunTo(0.35f);
    // Guards the test: the icon must be caught mid-swell, or the reset checked below would prove
    // nothing.
    ASSERT_GT(IconScale(), 1.0f);
    light->enabled(false);
    EXPECT_FALSE(circle->gameObject().activeSelf());
    EXPECT_EQ(icon->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(icon->transform().localRotation(), platform::Quaternion(1, 0, 0, 0));
    RunTo(2);
    EXPECT_EQ(icon->transform().localScale(), Vector3(1, 1, 1)) << "nothing runs on";
}

TEST_F(AniEffectsTest, HintLightWithoutItsImagesLogsAndDoesNothing) {
    GameObject& holder = UiObject("hint", {0, 0});
    // The holder is already active, so the component starts inside AddComponent with no images
    // set, and the message is expected before any frame runs. The frames afterwards check that
    // updating without images does no harm.
    holder.AddComponent<AniHintLight>();
    EXPECT_TRUE(h.log().Contains("AniHintLight on hint: no icon or circle image set"));
    h.Step(3);
}

TEST_F(AniEffectsTest, HintPointerCirclesAnEllipseSixtyByFortyCentredThirtyBelowWhereItWas) {
    GameObject& pointer = UiObject("pointer", {200, 300});
    pointer.AddComponent<AniHintPoint>();
    // At angle 0 the offset from the centre (200, 270) is (30, 0), which gives (230, 270) before
    // any frame.
    EXPECT_EQ(Pos(pointer), Vector2(230, 270)) << "placed on its path at once";

    Vector2 low = Pos(pointer), high = Pos(pointer);
    for (int frame = 1; frame <= 80; ++frame) {  // 4 seconds: more than one turn at 2 radians a second
        h.Step(1, kDt);
        // Each frame adds 0.1 radian, so a full turn takes about 63 frames and 80 cover it. With
        // samples that close, an extreme of the ellipse is missed by at most 30 * (1 - cos 0.05),
        // about 0.04, within the 0.1 allowed below.
        const float angle = static_cast<float>(frame) * kDt * 2;
        ExpectNear(Pos(pointer), Vector2(200 + 30 * std::cos(angle), 270 + 20 * std::sin(angle)), 0.05f,
                   "frame " + std::to_string(frame));
        low = glm::min(low, Pos(pointer));
        high = glm::max(high, Pos(pointer));
    }
    ExpectNear(high - low, Vector2(60, 40), 0.1f, "the ellipse's size");
    ExpectNear((high + low) * 0.5f, Vector2(200, 270), 0.1f, "the ellipse's centre");
}

TEST_F(AniEffectsTest, HintPointerTakesItsPositionAsTheNewCentreWhenEnabledAgain) {
    GameObject& pointer = UiObject("pointer", {0, 0});
    auto& point = pointer.AddComponent<AniHintPoint>();
    h.Step(10, kDt);  // one radian on
    point.enabled(false);
    const Vector2 here = Pos(pointer);
    h.Step(10, kDt);
    EXPECT_EQ(Pos(pointer), here) << "not updated while disabled";
    point.enabled(true);
    // The new centre is 30 below here and the angle is still 1 radian, so enabling alone moves the
    // pointer by about (16.2, -13.2), with no frame run.
    ExpectNear(Pos(pointer), here + Vector2(30 * std::cos(1.0f), 20 * std::sin(1.0f) - 30), 0.05f,
               "the angle goes on from where it was, around the new centre");
}

class HandCircleTest : public AniEffectsTest {
protected:
    // The hand is inactive while its component is added and wired, so the references are set
    // before it starts. No frame passes between Mark and a test's SetActive, so times count from
    // activation. The hand image starts transparent to make its fade-in visible.
    HandCircleTest() {
        actor = &UiObject("actor", {-500, 0});
        actorIn = &UiObject("actorIn", {0, 0});
        handIn = &UiObject("handIn", {100, 100});
        hand = &UiObject("hand", {0, 0});
        handImage = &hand->AddComponent<platform::Image>();
        handImage->color({1, 1, 1, 0});
        hand->SetActive(false);  // wired first, then switched on by each test
        ani = &hand->AddComponent<BlackWhiteAni>();
        ani->actorInPos = &actorIn->transform();
        ani->handInPos = &handIn->transform();
        ani->imageActor = &actor->AddComponent<platform::Image>();
        ani->imageHand = handImage;
        Mark();
    }
    // Where the hand should be at value v of its circle.
    Vector3 HandAt(float v) const {
        const float a = 2 * platform::Mathf::PI * v;
        return handIn->transform().localPosition() + 4.0f * Vector3(std::sin(a), std::cos(a), 0);
    }
    void ExpectHandAt(float v, const std::string& what) const {
        const Vector3 p = hand->transform().position(), e = HandAt(v);
        EXPECT_NEAR(p.x, e.x, 0.01f) << what;
        EXPECT_NEAR(p.y, e.y, 0.01f) << what;
    }

    GameObject* actor = nullptr;
    GameObject* actorIn = nullptr;
    GameObject* handIn = nullptr;
    GameObject* hand = nullptr;
    platform::Image* handImage = nullptr;
    BlackWhiteAni* ani = nullptr;
};

TEST_F(HandCircleTest, ActorSlidesInWhileTheHandFadesInThenTheHandCirclesFiveTimesClockwiseFromTheTop) {
    hand->SetActive(true);
    RunTo(0.2f);
    EXPECT_EQ(Pos(*actor), Vector2(0, 0));
    EXPECT_FLOAT_EQ(handImage->color().a, 1);

    // The slide and fade take 0.2 s, then each round takes 1 s and is eased on its own. This is
    // half-way through the first round; 4.25 s after the slide is a quarter of the way through the
    // fifth, hence the progress at 0.25 there.
    RunTo(0.2f + 0.5f);
    ExpectHandAt(EvaluateEase(platform::kDefaultEase, 0.5f), "three quarters round, on the left");
    EXPECT_LT(hand->transform().position().x, handIn->transform().localPosition().x - 3.9f);
    RunTo(0.2f + 4.25f);
    ExpectHandAt(EvaluateEase(platform::kDefaultEase, 0.25f), "the fifth round");
    RunTo(0.2f + 5);
    ExpectHandAt(1, "at the top when the last round ends");
    const Vector3 last = hand->transform().position();
    // Nearly 3 s past the end of the fifth round at 5.2 s, long enough for a sixth to show.
    RunTo(8);
    EXPECT_EQ(hand->transform().position(), last) << "five rounds only";
}

// Unlike the night light and the hint effects, the circle keeps running once started. At 0.5 s the
// hand is 0.3 s into its first round, so the 0.4 s that follow must move it.
TEST_F(HandCircleTest, DisablingDoesNotStopTheCircle) {
    hand->SetActive(true);
    RunTo(0.5f);
    ani->enabled(false);
    const Vector3 then = hand->transform().position();
    RunTo(0.9f);
    EXPECT_NE(hand->transform().position(), then);
}

TEST_F(AniEffectsTest, SpinTurnsAboutZAtItsSpeedWhileEnabled) {
    GameObject& wheel = UiObject("wheel", {0, 0});
    auto& spin = wheel.AddComponent<ComRotZ>();
    h.Step(10, kDt);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 45, 0.01f) << "90 degrees a second by default";
    // The speed is signed and read while running: 45 degrees after half a second at 90, then a
    // second at -30 turns it back to 15.
    spin.speed = -30;
    h.Step(20, kDt);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 15, 0.01f);
    spin.enabled(false);
    h.Step(20, kDt);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 15, 0.01f);
}

}  // namespace
