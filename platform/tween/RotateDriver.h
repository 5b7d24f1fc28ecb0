// RotateDriver: turns a transform's world or local rotation by euler angles in one of the modes.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Transform;

class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Transform& transform, bool local, const Vector3& euler, RotateMode mode);

    void Capture(bool relative) override;
    bool CaptureFrom(bool relative) override;
    void Apply(float e, int64_t loopOffset) override;

private:
    Quaternion Read() const;
    void Write(const Quaternion& q) const;
    Quaternion At(double f) const;

    Transform* transform_;
    bool local_;
    Vector3 given_;
    RotateMode mode_;
    Quaternion start_{1, 0, 0, 0};
    Quaternion end_{1, 0, 0, 0};
    Vector3 startEuler_{0, 0, 0};
    Vector3 change_{0, 0, 0};
};

}  // namespace platform
