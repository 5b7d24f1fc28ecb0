// MeshData: a shape's own triangles for a mesh renderer, in the unit box, each with its own colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct MeshData {
    // Three corners per triangle, wound so cross(b - a, c - a) points out of the shape, inside the
    // box from -0.5 to 0.5 on each axis (the renderer's size stretches it, as with the unit shapes).
    std::vector<Vector3> triangles;
    // One per triangle, multiplied by the renderer's colour; missing ones draw in that colour alone.
    std::vector<Color> colors;
    // Optional, one per corner: blended across each triangle (a gradient) in place of `colors`.
    std::vector<Color> cornerColors;
};

using MeshDataPtr = std::shared_ptr<const MeshData>;

}  // namespace platform
