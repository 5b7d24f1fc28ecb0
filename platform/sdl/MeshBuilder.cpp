/*
 * Generates the unit shapes as plain triangle lists without an index buffer. The builders care
 * only about which corners form a triangle: each one goes through AddOutward, which settles the
 * winding from a point known to lie inside. Triangles builds all the shapes on its first call and
 * then hands out references to the shared lists.
 */
#include "platform/sdl/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Appends a triangle, flipping it when needed so its normal points away from `inside`.
void AddOutward(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                const Vector3& inside) {
    Vector3 n = glm::cross(b - a, c - a);
    // The vector from the inside point to the triangle's centre points outwards for a convex
    // shape. A negative dot product means the normal faces inwards, and swapping b and c reverses
    // it.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) {
        out.insert(out.end(), {a, c, b});
    } else {
        out.insert(out.end(), {a, b, c});
    }
}

}  // namespace

std::vector<Vector3> MeshBuilder::BuildBox() {
    std::vector<Vector3> out;
    out.reserve(36);
    const Vector3 centre(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes in cyclic order: axis 1 gives u = 2 and v = 0.
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-0.5f, 0.5f}) {
            Vector3 p[4];
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                // Both faces of an axis use the same corner order, so their raw normals are equal
                // and AddOutward flips the one at -0.5.
                p[i][axis] = side;
                p[i][u] = us[i];
                p[i][v] = vs[i];
            }
            AddOutward(out, p[0], p[1], p[2], centre);
            AddOutward(out, p[0], p[2], p[3], centre);
        }
    }
    return out;
}

std::vector<Vector3> MeshBuilder::BuildSphere(int segments, int rings) {
    // Fewer would enclose nothing.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vector3> out;
    // Six corners per grid cell is an upper bound, as the pole rows use three. With 14 segments
    // and 8 rings, 672 are reserved and 588 used.
    out.reserve(static_cast<size_t>(segments) * static_cast<size_t>(rings) * 6);
    // A point of the grid on a sphere of radius 0.5. Ring 0 is the top pole and ring `rings` the
    // bottom one; seg == segments comes round to the first meridian.
    auto at = [&](int ring, int seg) {
        float theta = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);  // from the top
        float phi = 2 * Mathf::PI * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3(0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                       0.5f * std::sin(theta) * std::sin(phi));
    };
    const Vector3 centre(0, 0, 0);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // The poles' rows collapse to one point: one triangle there, not a degenerate pair.
            if (r > 0) AddOutward(out, a, b, c, centre);
            // In the top row a and b coincide, which rules out a, b, c; in the bottom row c and d
            // do, which rules out a, c, d.
            if (r + 1 < rings) AddOutward(out, a, c, d, centre);
        }
    }
    return out;
}

std::vector<Vector3> MeshBuilder::BuildCylinder(int segments) {
    segments = std::max(segments, 3);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(segments) * 12);
    auto rim = [&](int seg, float y) {
        float phi = 2 * Mathf::PI * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3(0.5f * std::cos(phi), y, 0.5f * std::sin(phi));
    };
    const Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0), centre(0, 0, 0);
    for (int s = 0; s < segments; ++s) {
        Vector3 t0 = rim(s, 0.5f), t1 = rim(s + 1, 0.5f), b0 = rim(s, -0.5f), b1 = rim(s + 1, -0.5f);
        // Each segment takes four triangles, 12 corners: two for the side wall and one for each
        // cap, fanned from the cap's centre.
        AddOutward(out, b0, b1, t1, centre);
        AddOutward(out, b0, t1, t0, centre);
        AddOutward(out, top, t0, t1, Vector3(0, 0, 0));
        AddOutward(out, bottom, b1, b0, Vector3(0, 0, 0));
    }
    return out;
}

std::vector<Vector3> MeshBuilder::BuildQuad() {
    // Faces -z: its normal points towards a viewer on the -z side.
    const Vector3 inside(0, 0, 1);
    std::vector<Vector3> out;
    Vector3 a(-0.5f, -0.5f, 0), b(0.5f, -0.5f, 0), c(0.5f, 0.5f, 0), d(-0.5f, 0.5f, 0);
    AddOutward(out, a, b, c, inside);
    AddOutward(out, a, c, d, inside);
    return out;
}

const std::vector<Vector3>& MeshBuilder::Triangles(MeshShape shape) {
    // Function statics are initialised once, even with several threads calling, and the returned
    // references stay valid until the program exits.
    static const std::vector<Vector3> box = BuildBox();
    static const std::vector<Vector3> sphere = BuildSphere(kSphereSegments, kSphereRings);
    static const std::vector<Vector3> cylinder = BuildCylinder(kCylinderSegments);
    static const std::vector<Vector3> quad = BuildQuad();
    switch (shape) {
        case MeshShape::Box:
            return box;
        case MeshShape::Sphere:
            return sphere;
        case MeshShape::Cylinder:
            return cylinder;
        case MeshShape::Quad:
            return quad;
    }
    // Reached only by a value outside the enum; a box is drawn then.
    return box;
}

}  // namespace platform
