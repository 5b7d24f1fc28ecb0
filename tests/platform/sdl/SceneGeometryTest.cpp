// The unit shapes are closed and wound outwards (back faces are culled by that winding), and the
// clipper keeps exactly the part of a triangle inside the clip volume.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/Clipper.h"
#include "platform/sdl/MeshBuilder.h"

using namespace platform;

namespace {

TEST(MeshBuilderTest, ShapesAreClosedOutwardWoundAndFitTheUnitBox) {
    struct Case {
        const char* what;
        MeshShape shape;
        double volume;  // of the ideal shape
        double tolerance;
    };
    // Faceting loses a little of a round shape's volume.
    const Case cases[] = {
        {"box", MeshShape::Box, 1.0, 1e-5},
        {"sphere", MeshShape::Sphere, 4.0 / 3.0 * Mathf::PI * 0.125, 0.1},
        {"cylinder", MeshShape::Cylinder, Mathf::PI * 0.25, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vector3>& tris = MeshBuilder::Triangles(c.shape);
        ASSERT_EQ(tris.size() % 3, 0u);
        ASSERT_GT(tris.size(), 0u);
        double volume = 0;
        int inward = 0, outsideBox = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 &a = tris[i], &b = tris[i + 1], &cc = tris[i + 2];
            // Signed volume of the tetrahedron with the centre: sums to the enclosed volume only for
            // a closed surface wound consistently outwards.
            volume += glm::dot(a, glm::cross(b, cc)) / 6.0;
            Vector3 n = glm::cross(b - a, cc - a);
            if (glm::dot(n, (a + b + cc) / 3.0f) <= 0) ++inward;
            for (const Vector3* p : {&a, &b, &cc}) {
                if (std::fabs(p->x) > 0.5f + 1e-6f || std::fabs(p->y) > 0.5f + 1e-6f ||
                    std::fabs(p->z) > 0.5f + 1e-6f) {
                    ++outsideBox;
                }
            }
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(outsideBox, 0);
        EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance);
        EXPECT_LE(volume, c.volume + 1e-5);
    }
}

TEST(MeshBuilderTest, QuadLiesInTheXYPlaneFacingMinusZ) {
    const std::vector<Vector3>& tris = MeshBuilder::Triangles(MeshShape::Quad);
    ASSERT_EQ(tris.size(), 6u);
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vector3 n = glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]);
        EXPECT_LT(n.z, 0);
        area += glm::length(n) / 2;
        for (size_t k = i; k < i + 3; ++k) EXPECT_EQ(tris[k].z, 0);
    }
    EXPECT_FLOAT_EQ(area, 1);
}

float PolygonArea(const Clipper::Polygon& p, int n) {
    Vector3 sum(0, 0, 0);
    for (int i = 1; i + 1 < n; ++i) sum += glm::cross(p[i] - p[0], p[i + 1] - p[0]);
    return glm::length(sum) / 2;
}

TEST(ClipperTest, KeepsThePartInsideTheNearAndFarPlanes) {
    Clipper clipper;
    clipper.Setup(1, 10, 1, 1, false, 100);  // side planes far out: only near and far cut
    struct Case {
        const char* what;
        Vector3 a, b, c;
        int corners;
        float area;
    };
    // Right triangles in the x-z plane (y = 0), legs along x and z.
    const Case cases[] = {
        {"all inside", {0, 0, 2}, {2, 0, 2}, {0, 0, 4}, 3, 2},
        {"one corner behind the eye", {0, 0, -1}, {2, 0, 3}, {0, 0, 3}, 4, 3},
        {"two corners behind the near plane", {0, 0, 0}, {2, 0, 0}, {0, 0, 2}, 3, 0.5f * 1 * 1},
        {"entirely behind", {0, 0, -3}, {2, 0, -3}, {0, 0, -1}, 0, 0},
        {"crossing the far plane", {0, 0, 8}, {4, 0, 8}, {0, 0, 12}, 4, 8 - 0.5f * 2 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clipper::Polygon out;
        int n = clipper.ClipTriangle(c.a, c.b, c.c, out);
        ASSERT_EQ(n, c.corners);
        EXPECT_NEAR(PolygonArea(out, n), c.area, 1e-4f);
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(out[i].z, 1 - 1e-5f);
            EXPECT_LE(out[i].z, 10 + 1e-5f);
        }
        EXPECT_EQ(clipper.Inside(c.a, c.b, c.c), std::string(c.what) == "all inside");
        EXPECT_EQ(clipper.Outside(c.a, c.b, c.c), c.corners == 0);
    }
}

TEST(ClipperTest, SidePlanesBoundProjectedCorners) {
    // A huge triangle just past the near plane would project thousands of screens wide; clipped to
    // the guard band its corners stay within guard x half-extent at their depth.
    Clipper clipper;
    const float guard = 2.5f, halfW = 0.33f, halfH = 0.58f;
    clipper.Setup(0.3f, 100, halfW, halfH, false, guard);
    Clipper::Polygon out;
    int n = clipper.ClipTriangle({-500, -1, 0.31f}, {500, -1, 0.31f}, {0, -1, 50}, out);
    ASSERT_GE(n, 3);
    for (int i = 0; i < n; ++i) {
        ASSERT_GT(out[i].z, 0.29f);
        EXPECT_LE(std::fabs(out[i].x / out[i].z), guard * halfW + 1e-3f);
        EXPECT_LE(std::fabs(out[i].y / out[i].z), guard * halfH + 1e-3f);
    }
}

}  // namespace
