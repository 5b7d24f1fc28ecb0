/*
 * Builds and samples keyframe curves. The factories and the constructor pass their keys through
 * AddKey, which keeps them sorted by time with no two at the same time. Evaluate relies on that
 * order for its binary search and its division by the segment length.
 */
#include "platform/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // Keys may come unsorted; of two at the same time, the later in the list wins.
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so a single key holding v1 remains.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
        Debug::LogWarning("AnimationCurve: a key with a time or value that is not a finite number is ignored");
        return -1;
    }
    // Finds the first key not earlier than the new one: either the key to replace or the place to
    // insert.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // t lies strictly between the first and last key here, so both neighbours exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    // An infinite tangent makes a step: the segment holds its start value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. Linear(0, 0, 2, 1)
    // at t = 1 gives 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
