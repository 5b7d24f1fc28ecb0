// OrientedBox: a box in world space along its own axes, the one shape every collider takes in the
// overlap test.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/WorldPose.h"
#include "platform/physics/Bounds.h"

namespace platform {

class Transform;

// The transform's cached world pose (see Transform::worldPose).
WorldPose ComputeWorldPose(const Transform& t);

struct OrientedBox {
    Vector3 center{0, 0, 0};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit, world space
    Vector3 halfExtents{0, 0, 0};

    // A box of full size `size` centred at `localCenter` in the local frame of `pose`.
    static OrientedBox FromLocal(const WorldPose& pose, const Vector3& localCenter, const Vector3& size);
    // The smallest world AABB around the box.
    Bounds AxisAligned() const;
    // Separating-axis test over the 15 candidate axes; touching faces count as overlap.
    static bool Overlap(const OrientedBox& a, const OrientedBox& b);
};

}  // namespace platform
