/*
 * Steps, blends and converts floats, vectors, rotations and colours, with no state kept between
 * calls. The Quat functions take and return angles in degrees and convert them for glm, while
 * Vec3::RotateTowards works in radians. Euler and EulerAngles depend on one rotation order and
 * must change together. Quat::RotateTowards turns a step limit into a Slerp fraction by way of
 * Angle.
 */
#include "platform/core/Math.h"

namespace platform {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on target once the gap fits in the step prevents overshoot: from 9 towards 10 by 3
    // gives 10, from 2 gives 5.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 delta = target - current;
    float dist = glm::length(delta);
    // The zero test keeps a negative maxDistance from dividing by a zero length.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

Vector3 Vec3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLength) {
    float lenA = glm::length(current);
    float lenB = glm::length(target);
    // A vector this short has no usable direction to turn, so it moves in a straight line.
    if (lenA < 1e-6f || lenB < 1e-6f) return MoveTowards(current, target, maxLength);
    Vector3 a = current / lenA;
    Vector3 b = target / lenB;
    // Rounding can push the dot product of unit vectors just past 1, where acos returns NaN.
    float dot = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(dot);
    Vector3 dir = b;
    if (angle > maxRadians && angle > 1e-6f) {
        // Rotate a towards b in their common plane; for opposite vectors pick any perpendicular axis.
        Vector3 axis = glm::cross(a, b);
        if (glm::length(axis) < 1e-6f) {
            // The world axis is chosen to be far from parallel to a, so the cross product cannot
            // vanish: a = (1, 0, 0) uses Y and gives (0, 0, 1).
            axis = glm::cross(a, std::fabs(a.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
        }
        axis = glm::normalize(axis);
        dir = glm::angleAxis(maxRadians, axis) * a;
    }
    // Length changes independently of the turn: from 2 towards 5 by 1 gives 3.
    float len = Mathf::MoveTowards(lenA, lenB, maxLength);
    return glm::normalize(dir) * len;
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::normalize(axis));
}

Quaternion Quat::Euler(float x, float y, float z) {
    // The rightmost factor acts first; EulerAngles reads its matrix entries on this assumption.
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

namespace {

float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // Angles a hair below a full turn become 0, so -0.00001 does not read as 359.99999; -90 still
    // gives 270.
    if (w >= 360.0f - 1e-4f) w = 0;
    return w;
}

}  // namespace

Vector3 Quat::EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back out of it.
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Both atan2 calls use entries scaled by cos x, which fade to zero as x nears 90 or -90
    // degrees.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1 - t) + bb * t);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // A 90 degree gap with a 30 degree limit gives t = 1/3. The exact zero that Angle returns for
    // nearly equal rotations is handled above, so this division is defined.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // With forward along up there is no right vector, so world X stands in: forward (0, 1, 0) then
    // gets (0, 0, -1) as its up.
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Color Colors::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Colors::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace platform
