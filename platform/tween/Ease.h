// Easing curves: the named eases, the library default, and their evaluation on normalised time.
#pragma once

namespace platform {

// A curve from normalised time t in [0, 1] to an eased fraction (0 at t = 0, 1 at t = 1 except for
// the flash eases with an even number of flashes, which end where they started).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    // overshoot = amplitude (below 1 acts as 1); period 0 means 0.3 (0.45 for InOutElastic).
    InElastic,
    OutElastic,
    InOutElastic,
    // overshoot = how far the curve pulls back or overshoots (1.70158 is about 10%).
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value flashes between start and end: overshoot = number of one-way trips (3 goes
    // start-end-start-end, so odd counts end at the end, even counts at the start); period in [-1, 1]
    // weights the flashes: 0 keeps them all full, above 0 they shrink towards the final value as time
    // goes on, below 0 they grow from the start. In/Out/InOut shape each trip with a quad curve.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Tweens without SetEase use out-quad (quick start, gentle stop); sequences, shakes and delayed
// calls run linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;

// The eased fraction at t (clamped to [0, 1]). Exactly 0 at t = 0 and exactly 1 at t = 1 for every
// curve that ends at 1, so a tween writes its end value without float drift.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

// "OutQuad" and so on: for logs and test names.
const char* EaseName(Ease ease);

}  // namespace platform
