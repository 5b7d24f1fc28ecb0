/*
 * Builds a world-space oriented box from a pose, encloses it in an axis-aligned one and tests two
 * such boxes for overlap. FromLocal supplies the perpendicular axes and non-negative half extents
 * that the other two rely on. Overlap returns false at the first axis that separates the boxes.
 */
#include "platform/physics/OrientedBox.h"

#include "platform/core/Transform.h"

namespace platform {

WorldPose ComputeWorldPose(const Transform& t) { return t.worldPose(); }

OrientedBox OrientedBox::FromLocal(const WorldPose& pose, const Vector3& localCenter, const Vector3& size) {
    OrientedBox box;
    box.center = pose.position + pose.rotation * (pose.scale * localCenter);
    glm::mat3 m = glm::mat3_cast(pose.rotation);
    box.axes[0] = m[0];
    box.axes[1] = m[1];
    box.axes[2] = m[2];
    // A mirrored scale would otherwise give a negative extent: size 2 at scale -3 yields 3.
    box.halfExtents = glm::abs(size * pose.scale) * 0.5f;
    return box;
}

Bounds OrientedBox::AxisAligned() const {
    Vector3 e(0);
    // Sums each axis's reach: half extents of 1 turned 45 degrees about z reach 0.707 + 0.707 =
    // 1.414 along x.
    for (int i = 0; i < 3; ++i) e += glm::abs(axes[i]) * halfExtents[i];
    return {center, e};
}

bool OrientedBox::Overlap(const OrientedBox& a, const OrientedBox& b) {
    // Ericson, Real-Time Collision Detection, 4.4.1: b expressed in a's frame.
    constexpr float kEpsilon = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // The epsilon keeps near-parallel edge pairs from producing a null cross product axis.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    }
    Vector3 d = b.center - a.center;
    float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The offset is already in a's frame, so column j of r projects it onto b's axis.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The axis is a's i crossed with b's j, left unnormalized because its length scales
            // both sides alike.
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace platform
