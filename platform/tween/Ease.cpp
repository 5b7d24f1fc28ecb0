/*
 * Turns normalised time into an eased fraction. EvaluateEase settles the two ends itself and
 * passes times strictly between them to Curve, which holds the simple formulas inline and hands
 * the elastic, bounce and flash families to helpers. Overshoot and period change meaning by
 * family: amplitude and wave length for elastic, pull-back for back, trip count and weighting for
 * flash; the other curves ignore them. No state is kept, so a result depends on the arguments
 * alone.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas with the same steepness, joined where each reaches 1. Since n is d squared, the
// first hits 1 at t = 1/d. The second is centred on 1.5/d, half a unit of 1/d from its ends, so it
// dips to 0.75 and returns to 1; the later dips are 0.9375 and 0.984375. Changing one constant
// alone opens a jump at a join.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic curves: a sine of the given period under an exponential envelope.
float ElasticPhaseShift(float amplitude, float period) {
    // Chosen so that amplitude times the sine of the shift is 1, which makes the curves meet 0 or
    // 1 at their ends. Amplitude 1 needs a quarter period; a larger one needs less. Below 1 the
    // arcsine would have no value, hence the callers' clamp.
    return amplitude <= 1.0f ? period / 4.0f : period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    float a = std::max(amplitude, 1.0f);
    float p = period == 0.0f ? 0.3f : period;
    float s = ElasticPhaseShift(a, p);
    float u = t - 1.0f;
    // Here u runs from -1 to 0 and the envelope grows from about 0.001 to 1. At t = 1 the sine
    // term is -1/a, so the result is 1.
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    float a = std::max(amplitude, 1.0f);
    float p = period == 0.0f ? 0.3f : period;
    float s = ElasticPhaseShift(a, p);
    // At t = 0 the wave is worth -1 and the added 1 brings the result to 0; the swing then dies
    // out around 1.
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    float a = std::max(amplitude, 1.0f);
    float p = period == 0.0f ? 0.45f : period;
    float s = ElasticPhaseShift(a, p);
    float u = 2.0f * t - 1.0f;
    // Both halves give 0.5 at u = 0, so the curve is continuous where the envelope turns from
    // growth to decay.
    if (u < 0) return -0.5f * a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p);
    return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p) + 1.0f;
}

// The flash eases. With n one-way trips, trip k (0-based) covers t in (k/n, (k+1)/n]; even trips go
// from start to end, odd trips back. The position inside the current trip is a triangle wave
// tri(t) in [0, 1], shaped by the trip curve, then weighted by the period.
float FlashShape(Ease ease, float tri) {
    // Each shape maps 0 to 0 and 1 to 1, so neighbouring trips still meet at the turning points.
    switch (ease) {
        case Ease::InFlash:
            return tri * tri;
        case Ease::OutFlash:
            return 1.0f - (1.0f - tri) * (1.0f - tri);
        case Ease::InOutFlash:
            return tri < 0.5f ? 2.0f * tri * tri : 1.0f - 2.0f * (1.0f - tri) * (1.0f - tri);
        default:
            return tri;
    }
}

float FlashUnweighted(Ease ease, float t, float trips) {
    if (t <= 0.0f) return 0.0f;
    // With 3 trips and t = 0.4, s is 1.2, k is 1 and f is 0.2; trip 1 runs back, so tri is 0.8.
    // Fractional counts are not rounded: 2.5 trips end halfway, at tri 0.5.
    double s = static_cast<double>(t) * trips;
    double k = std::ceil(s) - 1.0;  // a trip owns its end point, so t = 1 ends the last trip
    double f = s - k;
    bool back = std::fmod(k, 2.0) != 0.0;
    float tri = static_cast<float>(back ? 1.0 - f : f);
    return FlashShape(ease, tri);
}

float FlashEase(Ease ease, float t, float trips, float period) {
    // Written as a negation so that NaN, like zero and negative counts, also becomes one trip.
    if (!(trips > 0.0f)) trips = 1.0f;
    float res = FlashUnweighted(ease, t, trips);
    float w = std::clamp(period, -1.0f, 1.0f);
    // The distance from the final value is scaled by 1 - w * t. With two trips and w = 1, the
    // final value is 0 and the peak at t = 0.5 is cut from 1 to 0.5.
    if (w > 0.0f) {
        float final = FlashUnweighted(ease, 1.0f, trips);
        return final + (1.0f - w * t) * (res - final);
    }
    // The factor climbs from 1 + w to 1, so at w = -0.5 the flashes start at half strength and the
    // end value is untouched.
    if (w < 0.0f) return (1.0f + w * (1.0f - t)) * res;
    return res;
}

bool IsFlash(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

// Expects t strictly between 0 and 1, which also keeps the square roots below in their domain.
float Curve(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // In the power curves the first-half factor makes t = 0.5 give 0.5: 2 * 0.25 here,
            // then 4 * 0.125, 8 * 0.0625 and 16 * 0.03125. The second half is the same curve
            // mirrored.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            // Tends to 2^-10, about 0.001, at t = 0 and not to 0; the exact start comes from
            // EvaluateEase.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            // Negative until t = overshoot / (overshoot + 1), about 0.63 for the default, with its
            // lowest point near -0.1.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the pull is raised to compensate: 1.70158
            // becomes about 2.595, and the dip stays near 10% of the full range.
            float s = overshoot * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
            u -= 2.0f;
            return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            // The bounce-out curve turned round in both time and value; the in-out form below
            // joins the two at 0.5.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashEase(ease, t, overshoot, period);
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // The negated test sends NaN to 0 along with zero and negative times.
    if (!(t > 0.0f)) return 0.0f;
    // Flash eases must be computed even at the end: two trips finish at 0, and the default
    // overshoot of 1.70158 stops the plain Flash part-way, at about 0.298.
    if (t >= 1.0f) return IsFlash(ease) ? FlashEase(ease, 1.0f, overshoot, period) : 1.0f;
    return Curve(ease, t, overshoot, period);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's numeric value, so a new ease needs its name at the same position here.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
    };
    auto i = static_cast<size_t>(ease);
    // A negative value turns into a huge index in the unsigned cast, so this one comparison covers
    // both ends.
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace platform
