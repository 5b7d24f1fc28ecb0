// Animation curves: Hermite segments between keys, held ends, and the ready-made shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/AnimationCurve.h"

using namespace platform;

namespace {

// Checks curve evaluation against a table of values worked out by hand, then checks how keys are
// added, replaced and removed. A row carries its own curve together with one time and the value
// expected there, so rows do not depend on each other. The editing test builds a single curve step
// by step, and its later checks rely on the earlier calls.
struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float t;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndEnds) {
    // A bump: 0 at both ends, 1 in the middle, flat at the top.
    AnimationCurve bump({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    // Hermite values can be worked out from the keys. Ease in-out is 3x^2 - 2x^3, so 0.1 gives
    // 0.03 - 0.002 = 0.028. The rising bump at 0.25 is halfway through a 0.5 s segment: 0.5 from
    // the values plus 0.125 * 4 * 0.5 = 0.25 from the starting slope.
    const CurveCase cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 1, 2), 0, 0},
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        {"linear end", AnimationCurve::Linear(0, 0, 1, 2), 1, 2},
        {"before the first key holds it", AnimationCurve::Linear(0.2f, 3, 1, 5), 0, 3},
        {"after the last key holds it", AnimationCurve::Linear(0, 3, 1, 5), 1.5f, 5},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"ease in-out ends slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.9f, 0.972f},
        {"bump peak", bump, 0.5f, 1},
        {"bump rising", bump, 0.25f, 0.75f},
        {"bump falling mirrors rising", bump, 0.75f, 0.75f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
        {"no keys", AnimationCurve(), 0.5f, 0},
        {"step from an infinite tangent", AnimationCurve({{0, 1, 0, INFINITY}, {1, 2, 0, 0}}), 0.99f, 1},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f);
    }
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndReplaceAtTheSameTime) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    // Added after a later key, yet it has to be sorted in front of it.
    curve.AddKey(0, 0);
    EXPECT_EQ(curve.AddKey(0.5f, 2), 1);
    // The same time replaces the value and returns the same index, so the length stays at three.
    EXPECT_EQ(curve.AddKey(0.5f, 4), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4);
    // NaN cannot be ordered among the times, so the key is refused with -1 and the curve is
    // unchanged.
    EXPECT_EQ(curve.AddKey(NAN, 1), -1);
    EXPECT_EQ(curve.length(), 3);
    curve.RemoveKey(1);
    // An index past the end is ignored; only the removal before it shortens the curve.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
