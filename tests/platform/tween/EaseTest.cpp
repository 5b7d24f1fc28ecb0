// The named eases against values worked out from their formulas, and their exact end points.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// One row of the table: an ease, a time and the value it must give. The members with defaults come
// last, so most rows can stop after the expected value.
struct Case {
    Ease ease;
    float t;
    float expected;
    // Its meaning depends on the ease: overshoot for back, amplitude for elastic, number of trips
    // for the flashes. With amplitude 0.5 raised to 1, OutElastic at 0.1 is 2^-1 * sin(0.025 * 2pi
    // / 0.3) + 1 = 0.5 * 0.5 + 1 = 1.25.
    float overshoot = kDefaultOvershoot;
    // The wave length for elastic, but the fade for the flashes. Two trips with 0.5 at t = 0.25:
    // the plain flash is 0.5 and ends at 0, so the result is (1 - 0.5 * 0.25) * 0.5 = 0.4375. A
    // negative value weakens the beginning instead: (1 - 0.5 * 0.75) * 0.5 = 0.3125.
    float period = kDefaultPeriod;
    // Printed on failure, to tell apart rows that share an ease and a time but not their
    // parameters.
    const char* note = "";
};

// Values from the textbook formulas (s = 1.70158 for back, elastic amplitude 1.70158 and period
// 0.3, or 0.45 in-out; bounce 7.5625 t^2 in four arcs), to six places.
const Case kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 0.75f, 0.75f},
    // 1 - cos(t pi/2), sin(t pi/2), (1 - cos(pi t)) / 2
    {Ease::InSine, 0.25f, 0.076120f},
    {Ease::InSine, 0.5f, 0.292893f},
    {Ease::InSine, 0.75f, 0.617317f},
    {Ease::OutSine, 0.25f, 0.382683f},
    {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::OutSine, 0.75f, 0.923880f},
    {Ease::InOutSine, 0.25f, 0.146447f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.75f, 0.853553f},
    // t^2, 1 - (1 - t)^2, 2t^2 | 1 - (2 - 2t)^2 / 2
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::InQuad, 0.75f, 0.5625f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.5f, 0.5f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.25f, 0.015625f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::InCubic, 0.75f, 0.421875f},
    {Ease::OutCubic, 0.25f, 0.578125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::OutCubic, 0.75f, 0.984375f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.5f, 0.5f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.25f, 0.003906f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::InQuart, 0.75f, 0.316406f},
    {Ease::OutQuart, 0.25f, 0.683594f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::OutQuart, 0.75f, 0.996094f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.5f, 0.5f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.25f, 0.000977f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::InQuint, 0.75f, 0.237305f},
    {Ease::OutQuint, 0.25f, 0.762695f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::OutQuint, 0.75f, 0.999023f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InOutQuint, 0.5f, 0.5f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    // 2^(10t - 10), 1 - 2^(-10t), halves of both
    {Ease::InExpo, 0.25f, 0.005524f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::InExpo, 0.75f, 0.176777f},
    {Ease::OutExpo, 0.25f, 0.823223f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::OutExpo, 0.75f, 0.994476f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    // 1 - sqrt(1 - t^2), sqrt(1 - (t - 1)^2)
    {Ease::InCirc, 0.25f, 0.031754f},
    {Ease::InCirc, 0.5f, 0.133975f},
    {Ease::InCirc, 0.75f, 0.338562f},
    {Ease::OutCirc, 0.25f, 0.661438f},
    {Ease::OutCirc, 0.5f, 0.866025f},
    {Ease::OutCirc, 0.75f, 0.968246f},
    {Ease::InOutCirc, 0.25f, 0.066987f},
    {Ease::InOutCirc, 0.5f, 0.5f},
    {Ease::InOutCirc, 0.75f, 0.933013f},
    // -a 2^(10(t-1)) sin((t - 1 - s) 2pi / p), s = p / 2pi asin(1 / a)
    {Ease::InElastic, 0.25f, -0.005524f},
    {Ease::InElastic, 0.5f, -0.052884f},
    {Ease::InElastic, 0.75f, -0.122379f},
    {Ease::OutElastic, 0.25f, 0.700844f},
    {Ease::OutElastic, 0.5f, 0.978366f},
    {Ease::OutElastic, 0.75f, 1.005524f},
    {Ease::InOutElastic, 0.25f, 0.025797f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::InOutElastic, 0.75f, 1.001858f},
    // amplitude below 1 acts as 1 (s = p / 4): 2^-10t sin((t - 0.075) 2pi / 0.3) + 1
    {Ease::OutElastic, 0.1f, 1.25f, 0.5f, 0.3f, "amplitude 1"},
    {Ease::OutElastic, 0.2f, 1.125f, 0.5f, 0.3f, "amplitude 1"},
    // t^2 ((s + 1) t - s), 1 + (s + 1)(t - 1)^3 + s (t - 1)^2, in-out with s * 1.525
    {Ease::InBack, 0.25f, -0.064137f},
    {Ease::InBack, 0.5f, -0.087698f},
    {Ease::InBack, 0.75f, 0.182590f},
    {Ease::OutBack, 0.25f, 0.817410f},
    {Ease::OutBack, 0.5f, 1.087697f},
    {Ease::OutBack, 0.75f, 1.064137f},
    {Ease::InOutBack, 0.25f, -0.099682f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutBack, 0.75f, 1.099682f},
    {Ease::InBack, 0.5f, -0.125f, 2.0f, 0.0f, "overshoot 2: 0.25 (3 * 0.5 - 2)"},
    {Ease::InBounce, 0.25f, 0.027344f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InBounce, 0.75f, 0.527344f},
    {Ease::OutBounce, 0.25f, 0.472656f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.75f, 0.972656f},
    {Ease::InOutBounce, 0.25f, 0.117188f},
    {Ease::InOutBounce, 0.5f, 0.5f},
    {Ease::InOutBounce, 0.75f, 0.882812f},
    // Flashes: n one-way trips of a triangle wave; even n ends at the start.
    {Ease::Flash, 0.25f, 0.5f, 2, 0, "2 trips"},
    {Ease::Flash, 0.5f, 1.0f, 2, 0, "2 trips"},
    {Ease::Flash, 0.75f, 0.5f, 2, 0, "2 trips"},
    {Ease::Flash, 1.0f, 0.0f, 2, 0, "2 trips"},
    {Ease::Flash, 0.25f, 0.75f, 3, 0, "3 trips"},
    {Ease::Flash, 0.5f, 0.5f, 3, 0, "3 trips"},
    {Ease::Flash, 0.75f, 0.25f, 3, 0, "3 trips"},
    {Ease::Flash, 1.0f, 1.0f, 3, 0, "3 trips"},
    {Ease::InFlash, 0.25f, 0.25f, 2, 0, "tri^2"},
    {Ease::InFlash, 0.5f, 1.0f, 2, 0, "tri^2"},
    {Ease::InFlash, 0.75f, 0.25f, 2, 0, "tri^2"},
    {Ease::OutFlash, 0.25f, 0.75f, 2, 0, "1-(1-tri)^2"},
    {Ease::OutFlash, 0.5f, 1.0f, 2, 0, "1-(1-tri)^2"},
    {Ease::OutFlash, 0.75f, 0.75f, 2, 0, "1-(1-tri)^2"},
    {Ease::InOutFlash, 0.25f, 0.125f, 1, 0, "one trip: in-out quad"},
    {Ease::InOutFlash, 0.75f, 0.875f, 1, 0, "one trip: in-out quad"},
    {Ease::InOutFlash, 0.125f, 0.5f, 4, 0, "4 trips"},
    {Ease::InOutFlash, 0.25f, 1.0f, 4, 0, "4 trips"},
    // period 0.5: final + (1 - 0.5 t)(flash - final); period -0.5: (1 - 0.5 (1 - t)) flash
    {Ease::Flash, 0.25f, 0.4375f, 2, 0.5f, "fading to the start"},
    {Ease::Flash, 0.5f, 0.75f, 2, 0.5f, "fading"},
    {Ease::Flash, 0.75f, 0.3125f, 2, 0.5f, "fading"},
    {Ease::Flash, 1.0f, 0.0f, 2, 0.5f, "fading"},
    {Ease::Flash, 0.25f, 0.78125f, 3, 0.5f, "fading to the end"},
    {Ease::Flash, 0.5f, 0.625f, 3, 0.5f, "fading"},
    {Ease::Flash, 0.75f, 0.53125f, 3, 0.5f, "fading"},
    {Ease::Flash, 1.0f, 1.0f, 3, 0.5f, "fading"},
    {Ease::Flash, 0.25f, 0.3125f, 2, -0.5f, "growing"},
    {Ease::Flash, 0.5f, 0.75f, 2, -0.5f, "growing"},
    {Ease::Flash, 0.75f, 0.4375f, 2, -0.5f, "growing"},
    // The library default overshoot as a flash count: 1.70158 trips, ending 0.29842 of the way.
    {Ease::Flash, 0.5f, 0.85079f, kDefaultOvershoot, 0, "default overshoot"},
    {Ease::Flash, 1.0f, 0.29842f, kDefaultOvershoot, 0, "default overshoot"},
};

// Empty because the row supplies everything; gtest needs a type of its own to attach the table to.
class EaseGolden : public testing::TestWithParam<Case> {};

TEST_P(EaseGolden, MatchesItsFormula) {
    const Case& c = GetParam();
    // The table is rounded to six places, which alone can be off by 0.0000005. The rest of the
    // tolerance is for float arithmetic, so a new row needs all six places.
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot, c.period), c.expected, 2e-6f)
        << EaseName(c.ease) << " at " << c.t << " " << c.note;
}

// gtest needs a unique name for each row, made of letters, digits and underscores. An ease has
// several rows, so the row's index is added: InSine_3 is the fourth row of the table. Inserting a
// row renames the ones after it.
std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return std::string(EaseName(param.param.ease)) + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(NamedEases, EaseGolden, testing::ValuesIn(kCases), CaseName);

// The flash eases are left out because their end depends on the number of trips: with the default
// overshoot, Flash stops at 0.29842. They have their own test below.
const Ease kEndingAtOne[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

class EaseEnds : public testing::TestWithParam<Ease> {};

// Compared exactly, not within a tolerance, so that a finished tween lands on its end value and
// not just beside it.
TEST_P(EaseEnds, AreExactlyZeroAndOneAndClamped) {
    Ease e = GetParam();
    // Some formulas miss their ends. InExpo's 2^(10t - 10) gives 0.000977 at 0, and OutExpo's 1 -
    // 2^(-10t) gives 0.999023 at 1, so the end points need handling of their own.
    EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
    // Times outside 0 to 1 count as the nearer end. Without that, InQuad would give 0.25 at -0.5
    // and 4 at 2.
    EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(e, 2.0f), 1.0f);
}

// No index is needed here, since each ease is listed once. A duplicate in the list would give two
// tests the same name.
std::string EaseParamName(const testing::TestParamInfo<Ease>& param) { return EaseName(param.param); }

INSTANTIATE_TEST_SUITE_P(NamedEases, EaseEnds, testing::ValuesIn(kEndingAtOne), EaseParamName);

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Table rows that leave the overshoot out take this constant, while their expected values were
    // worked out with 1.70158. A change here therefore explains a whole group of failures above.
    EXPECT_EQ(kDefaultOvershoot, 1.70158f);
}

// An odd number of one-way trips stops at the far side and an even number stops back at the start.
// Squaring or otherwise easing the triangle wave keeps 0 and 1 where they are, so all four
// variants agree at the ends.
TEST(Ease, OddFlashesEndAtTheEndAndEvenAtTheStart) {
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(EvaluateEase(e, 0.0f, 5, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f, 5, 0), 1.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f, 6, 0), 0.0f) << EaseName(e);
        // With a period of 1 the wave's weight at t = 1 is 1 - 1 = 0, which leaves the final value
        // alone. For five trips that is 1.
        EXPECT_EQ(EvaluateEase(e, 1.0f, 5, 1), 1.0f) << EaseName(e) << " fully weighted";
    }
}

}  // namespace
}  // namespace platform
