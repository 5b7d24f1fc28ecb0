/*
 * Shakes a transform by walking along a list of random offsets from where it stood. Capture stores
 * the home position and rotation and draws the list, so it must run before Apply. Apply finds the
 * two neighbouring offsets for its progress and blends them, and Write adds the result to the home
 * value.
 */
#include "platform/tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// Zeroes the axes the shake leaves alone.
Vector3 Mask(const Vector3& v, const Vector3& strength) {
    return {strength.x != 0 ? v.x : 0.0f, strength.y != 0 ? v.y : 0.0f, strength.z != 0 ? v.z : 0.0f};
}

// Draws three numbers whatever the strength, so masking an axis does not shift the random numbers
// that follow.
Vector3 RandomIn(float extent, const Vector3& strength) {
    float x = Random::Range(-extent, extent);
    float y = Random::Range(-extent, extent);
    float z = Random::Range(-extent, extent);
    return Mask({x, y, z}, strength);
}

// Stands in when the random direction is too short to normalize.
Vector3 FirstAxis(const Vector3& strength) {
    if (strength.x != 0) return {1, 0, 0};
    if (strength.y != 0) return {0, 1, 0};
    return {0, 0, 1};
}

}  // namespace

ShakeDriver::ShakeDriver(Transform& transform, Channel channel, const ShakeSettings& settings)
    : transform_(&transform), channel_(channel), settings_(settings) {}

void ShakeDriver::Capture(bool /*relative*/) {
    startPosition_ = transform_->localPosition();
    startRotation_ = transform_->localRotation();

    const Vector3 strength = settings_.strength;
    // At least two segments, so that one point lies between the two zero ends and the fade below
    // never divides by zero.
    const int segments = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * settings_.duration));
    // A unit jitter tilts a unit direction by up to 45 degrees: the tilt's tangent is the extent.
    const float halfAngle = std::clamp(settings_.randomness, 0.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    // Randomness 90 gives a half angle of 45 degrees and a jitter of 1. The clamp to 179 keeps the
    // tangent finite.
    const float jitter = std::tan(halfAngle);

    points_.assign(static_cast<size_t>(segments) + 1, Vector3(0, 0, 0));
    Vector3 dir(0, 0, 0);
    for (int i = 1; i < segments; ++i) {
        Vector3 next;
        if (i == 1) {
            next = RandomIn(1.0f, strength);
        } else {
            next = Mask(-dir, strength) + RandomIn(jitter, strength);
        }
        float len = glm::length(next);
        if (len < 1e-4f) {
            // Both fallbacks have length 1, which keeps the division below valid.
            next = i == 1 ? FirstAxis(strength) : -dir;
            len = glm::length(next);
        }
        dir = next / len;
        // With 10 segments the fade is 1 at point 1 and 1/9 at point 9.
        float fade = settings_.fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments - 1) : 1.0f;
        points_[static_cast<size_t>(i)] = dir * strength * fade;
    }
}

void ShakeDriver::Write(const Vector3& offset) const {
    if (channel_ == Channel::LocalPosition) {
        transform_->localPosition(startPosition_ + offset);
    } else {
        transform_->localRotation(glm::normalize(startRotation_ * Quat::Euler(offset)));
    }
}

void ShakeDriver::Apply(float e, int64_t /*loopOffset*/) {
    if (e >= 1.0f || e <= 0.0f || points_.size() < 2) {
        // Home exactly, not home plus a rounding error.
        if (channel_ == Channel::LocalPosition) {
            transform_->localPosition(startPosition_);
        } else {
            transform_->localRotation(startRotation_);
        }
        return;
    }
    const size_t segments = points_.size() - 1;
    float s = e * static_cast<float>(segments);
    // At e = 0.25 over 10 segments, s is 2.5: halfway from point 2 to point 3. The min keeps i + 1
    // inside the list if s rounds up to the segment count.
    size_t i = std::min(static_cast<size_t>(s), segments - 1);
    float f = s - static_cast<float>(i);
    Write(Vec3::LerpUnclamped(points_[i], points_[i + 1], f));
}

}  // namespace platform
