// Clipper: cuts view-space polygons to a camera's clip volume (near, far and the sides of a guard
// band), so nothing behind the camera is projected and no projected point runs off to infinity.
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace platform {

class Clipper {
public:
    // A triangle clipped by six planes has at most nine corners.
    static constexpr int kMaxVertices = 12;
    using Polygon = std::array<Vector3, kMaxVertices>;

    // halfWidth / halfHeight: the view's half extent at distance 1 (perspective) or in world units
    // (orthographic). guard widens the side planes: triangles that only poke out of the screen are
    // left whole and cut by the rasteriser instead.
    void Setup(float nearClip, float farClip, float halfWidth, float halfHeight, bool orthographic, float guard = 2.5f);

    // Whether every corner is inside every plane (the common case: no clipping needed).
    bool Inside(const Vector3& a, const Vector3& b, const Vector3& c) const;
    // True when all three corners are outside one plane: nothing of it can show.
    bool Outside(const Vector3& a, const Vector3& b, const Vector3& c) const;

    // Clips the triangle into out; returns the corner count, 0 when nothing is left, else 3 to 9,
    // in order around the polygon (triangulate it as a fan from out[0]).
    int ClipTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Polygon& out) const;

private:
    // Inside where dot(n, p) + d >= 0.
    struct Plane {
        Vector3 n;
        float d;
        float Distance(const Vector3& p) const { return glm::dot(n, p) + d; }
    };
    std::array<Plane, 6> planes_{};
};

}  // namespace platform
