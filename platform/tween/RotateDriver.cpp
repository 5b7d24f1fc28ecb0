/*
 * Turns a transform by scaling euler angles instead of blending two quaternions, so one tween can
 * go round more than half a turn. Capture or CaptureFrom has to run first: it reads the present
 * rotation and fills the start, the end and the change for the mode. Apply then writes a stored
 * end point, or what At builds from the start and a fraction of the change.
 */
#include "platform/tween/RotateDriver.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {
namespace {

// fmod keeps the sign of its first argument: -30 stays -30 and is lifted to 330.
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

// The way from `from` to `to` of at most 180 degrees, signed.
float ShortestTurn(float from, float to) {
    // From 350 to 10 the raw difference is -340, which becomes a turn of 20.
    float d = Wrap360(to) - Wrap360(from);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

RotateDriver::RotateDriver(Transform& transform, bool local, const Vector3& euler, RotateMode mode)
    : transform_(&transform), local_(local), given_(euler), mode_(mode) {}

Quaternion RotateDriver::Read() const { return local_ ? transform_->localRotation() : transform_->rotation(); }

void RotateDriver::Write(const Quaternion& q) const {
    if (local_) {
        transform_->localRotation(q);
    } else {
        transform_->rotation(q);
    }
}

void RotateDriver::Capture(bool relative) {
    start_ = Read();
    startEuler_ = Quat::EulerAngles(start_);
    switch (mode_) {
        case RotateMode::Fast:
            if (relative) {
                // A relative turn is not shortened: 270 goes 270 degrees forwards, not 90 back.
                change_ = given_;
            } else {
                change_ = {ShortestTurn(startEuler_.x, given_.x), ShortestTurn(startEuler_.y, given_.y),
                           ShortestTurn(startEuler_.z, given_.z)};
            }
            end_ = relative ? Quat::Euler(startEuler_ + given_) : Quat::Euler(given_);
            break;
        case RotateMode::FastBeyond360:
            // Whole turns survive here: from 90 to 720 the change is 630 degrees.
            change_ = relative ? given_ : given_ - startEuler_;
            end_ = Quat::Euler(startEuler_ + change_);
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change_ = given_;
            // At works from start_ and change_, so both must be set by now.
            end_ = At(1.0);
            break;
    }
}

bool RotateDriver::CaptureFrom(bool relative) {
    // The rotation now becomes the end; the start is the given angles (added to it when relative,
    // and always in the adding modes, which then run the added angles backwards).
    end_ = Read();
    Vector3 endEuler = Quat::EulerAngles(end_);
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            startEuler_ = relative ? endEuler + given_ : given_;
            start_ = Quat::Euler(startEuler_);
            if (mode_ == RotateMode::Fast) {
                change_ = {ShortestTurn(startEuler_.x, endEuler.x), ShortestTurn(startEuler_.y, endEuler.y),
                           ShortestTurn(startEuler_.z, endEuler.z)};
            } else {
                change_ = endEuler - startEuler_;
            }
            break;
        case RotateMode::WorldAxisAdd:
            start_ = glm::normalize(Quat::Euler(given_) * end_);
            change_ = -given_;
            break;
        case RotateMode::LocalAxisAdd:
            start_ = glm::normalize(end_ * Quat::Euler(given_));
            change_ = -given_;
            break;
    }
    // Written last, because end_ had to be read from the rotation that this replaces.
    Write(start_);
    return true;
}

Quaternion RotateDriver::At(double f) const {
    Vector3 delta = change_ * static_cast<float>(f);
    switch (mode_) {
        case RotateMode::WorldAxisAdd:
            // A factor on the left turns about the outer axes, one on the right about the
            // transform's own.
            return glm::normalize(Quat::Euler(delta) * start_);
        case RotateMode::LocalAxisAdd:
            return glm::normalize(start_ * Quat::Euler(delta));
        default:
            return Quat::Euler(startEuler_ + delta);
    }
}

void RotateDriver::Apply(float e, int64_t loopOffset) {
    // The ends are written as captured, without the rounding of At. Later loops go on from there:
    // offset 2 with e at 0.5 takes 2.5 times the change.
    if (loopOffset == 0 && e == 1.0f) return Write(end_);
    if (loopOffset == 0 && e == 0.0f) return Write(start_);
    Write(At(static_cast<double>(loopOffset) + e));
}

}  // namespace platform
