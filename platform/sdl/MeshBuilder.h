// MeshBuilder: the unit shapes mesh renderers draw, as triangle lists with outward-facing winding.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

class MeshBuilder {
public:
    // Three corners per triangle, each triangle wound so cross(b - a, c - a) points out of the
    // shape; every shape fits the box from -0.5 to 0.5 on each axis. Built once and shared.
    static const std::vector<Vector3>& Triangles(MeshShape shape);

    // Segment counts of the round shapes: enough to read as round at phone sizes, few enough that a
    // screen of fruit stays cheap in the software renderer.
    static constexpr int kSphereSegments = 14;
    static constexpr int kSphereRings = 8;
    static constexpr int kCylinderSegments = 16;

    static std::vector<Vector3> BuildBox();
    static std::vector<Vector3> BuildSphere(int segments, int rings);
    static std::vector<Vector3> BuildCylinder(int segments);
    static std::vector<Vector3> BuildQuad();
};

}  // namespace platform
