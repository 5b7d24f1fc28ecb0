// Collider shapes: boxes turn and scale with their transform, mesh colliders take the renderer's
// shape or a set size, and the overlap test follows the turned box, not its axis-aligned bounds.
#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/OrientedBox.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/physics/PhysicsTestObjects.h"
#include "tests/support/Harness.h"

using namespace physicstest;
using platform::GameObject;
using platform::Vector3;

namespace {

// Checks collider geometry at three levels: the bounds reported by box and mesh colliders, the
// hits a blade collects after harness steps, and the oriented box overlap test called directly.
// Expected values follow from position, scale and rotation and are compared here axis by axis with
// a small tolerance. The direct overlap cases need no scene or harness, so a failure there points
// at the geometry and not at the stepping.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class ColliderShapeTest : public ::testing::Test {
protected:
    harness::Harness h;
};

TEST_F(ColliderShapeTest, BoxBoundsFollowPositionScaleAndRotation) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10, 0, 0});
    parent.transform().localScale({2, 2, 2});
    GameObject& g = GameObject::Create("box", parent.transform());
    g.transform().localPosition({1, 0, 0});
    auto& box = g.AddComponent<platform::BoxCollider>();
    box.size = {1, 2, 3};
    box.center = {0, 0.5f, 0};

    platform::Bounds b = box.bounds();
    // The local offsets add up to (1, 0.5, 0), the parent's scale doubles them to (2, 1, 0), and
    // its position moves them to (12, 1, 0).
    ExpectNear(b.center, {12, 1, 0}, "centre: parent scale applies to the local offsets");
    ExpectNear(b.size(), {2, 4, 6}, "size: scaled by the lossy scale");

    g.transform().localRotation(platform::Quat::Euler(0, 0, 90));
    // Read again after the turn: b is a copy of the earlier result and does not follow the
    // transform.
    b = box.bounds();
    ExpectNear(b.size(), {4, 2, 6}, "turned a quarter about z, the box swaps its x and y extents");
}

TEST_F(ColliderShapeTest, ATiltedThinBladeTouchesOnlyWhatItCovers) {
    // A thin blade tilted 45 degrees: its axis-aligned bounds cover a corner the blade does not.
    GameObject& blade = MakeBlade();
    auto* collider = blade.GetComponent<platform::BoxCollider>();
    collider->size = {0.1f, 2.0f, 0.1f};
    // The turn tips the blade's long axis towards (-1, 1). For a blade centred on the origin, its
    // bounds reach about 0.74 each way in x and y, enough to take in the point (0.6, 0.6).
    blade.transform().rotation(platform::Quat::Euler(0, 0, 45));
    GameObject& corner = MakeBox("corner", {0.6f, 0.6f, 0});
    corner.transform().localScale({0.2f, 0.2f, 0.2f});
    // Guards the test itself: if the bounds did not meet, finding no hit below would prove nothing
    // about the turned shape.
    ASSERT_TRUE(collider->bounds().Intersects(corner.GetComponent<platform::BoxCollider>()->bounds()));
    h.Step(2);
    EXPECT_TRUE(Hits(blade).empty()) << "the corner lies beside the blade";

    // Mirrored in x, the box now lies along the long axis, about 0.71 from the origin and so
    // within the blade's half length of 1.
    corner.transform().position({-0.5f, 0.5f, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"corner"}) << "on the blade's line";
}

struct MeshCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    platform::MeshShape shape;
    Vector3 rendererSize;
    Vector3 scale;
    Vector3 expectedSize;
};

// Takes the parameter interface rather than TestWithParam, because the fixture already derives
// from Test and a second Test base would be ambiguous.
class MeshColliderShapes : public ColliderShapeTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(MeshColliderShapes, BoundsComeFromTheRenderersShape) {
    const MeshCase& c = GetParam();
    GameObject& g = GameObject::Create("mesh");
    g.transform().localScale(c.scale);
    auto& renderer = g.AddComponent<platform::MeshRenderer>();
    renderer.shape = c.shape;
    renderer.size = c.rendererSize;
    auto& mesh = g.AddComponent<platform::MeshCollider>();
    mesh.convex = true;
    // The collider is given no size of its own, so these bounds can only come from the renderer
    // beside it.
    ExpectNear(mesh.bounds().size(), c.expectedSize, c.name);
}

// Expected sizes are the renderer's size times the scale on each axis: a sphere of 1 at scale 2
// gives 2. The quad is the exception, with its depth of 1 reported as 0.
INSTANTIATE_TEST_SUITE_P(
    Physics, MeshColliderShapes,
    ::testing::Values(MeshCase{"unit_box", platform::MeshShape::Box, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
                      MeshCase{"sphere_scaled", platform::MeshShape::Sphere, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}},
                      MeshCase{"flat_slice", platform::MeshShape::Sphere, {1, 1, 0.25f}, {1, 1, 1}, {1, 1, 0.25f}},
                      MeshCase{"cylinder", platform::MeshShape::Cylinder, {0.5f, 2, 0.5f}, {1, 1, 1}, {0.5f, 2, 0.5f}},
                      MeshCase{"quad_has_no_depth", platform::MeshShape::Quad, {2, 1, 1}, {1, 1, 1}, {2, 1, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ColliderShapeTest, MeshColliderSizeWinsAndNoShapeTouchesNothing) {
    GameObject& g = GameObject::Create("mesh");
    auto& mesh = g.AddComponent<platform::MeshCollider>();
    EXPECT_FALSE(mesh.HasShape()) << "no renderer and no size";

    GameObject& blade = MakeBlade();
    h.Step(2);
    // A collider without a shape stays in the scene and must simply be passed over, not treated as
    // a point or a unit box.
    EXPECT_TRUE(Hits(blade).empty());

    // Set after frames have already run, so the collider has to pick up a late size by the next
    // step.
    mesh.size = Vector3(0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(mesh.HasShape());
    ExpectNear(mesh.bounds().size(), {0.5f, 0.5f, 0.5f}, "set size");
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"mesh"});
}

TEST_F(ColliderShapeTest, AttachedRigidbodyIsTheNearestOneUpTheHierarchy) {
    GameObject& root = GameObject::Create("root");
    auto& rb = root.AddComponent<platform::Rigidbody>();
    GameObject& mid = GameObject::Create("mid", root.transform());
    GameObject& leaf = GameObject::Create("leaf", mid.transform());
    auto& c = leaf.AddComponent<platform::BoxCollider>();
    // The search passes over mid, which has no body, and reaches root.
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    auto& own = leaf.AddComponent<platform::Rigidbody>();
    // A body on the collider's own object wins over the one further up, and adding it later
    // changes the answer for an existing collider.
    EXPECT_EQ(c.attachedRigidbody(), &own);
    auto& loose = GameObject::Create("loose").AddComponent<platform::BoxCollider>();
    // With no body on the object or above it, the result is null, which callers have to expect.
    EXPECT_EQ(loose.attachedRigidbody(), nullptr);
}

struct BoxPair {
    const char* name;
    Vector3 bCenter;
    // Degrees about z, applied to the second box only; the first stays unturned at the origin.
    float bTurnZ;
    bool overlap;
};

class OrientedBoxOverlap : public ::testing::TestWithParam<BoxPair> {};

TEST_P(OrientedBoxOverlap, SeparatingAxes) {
    const BoxPair& c = GetParam();
    platform::WorldPose pa;
    platform::WorldPose pb;
    pb.position = c.bCenter;
    pb.rotation = platform::Quat::Euler(0, 0, c.bTurnZ);
    // The last argument is the full size, so each box reaches 0.5 from its centre along its own
    // axes.
    auto a = platform::OrientedBox::FromLocal(pa, Vector3(0), Vector3(1));
    auto b = platform::OrientedBox::FromLocal(pb, Vector3(0), Vector3(1));
    EXPECT_EQ(platform::OrientedBox::Overlap(a, b), c.overlap);
    // Swapping the boxes swaps whose axes come first, which must not change the answer.
    EXPECT_EQ(platform::OrientedBox::Overlap(b, a), c.overlap) << "symmetric";
}

// Touching counts as overlap, so a distance of exactly 1 is a hit. Turned 45 degrees, a unit box
// reaches 0.707 along x; with the other's 0.5 that makes 1.207, so 1.2 hits and 1.22 misses. In
// diagonal_gap the x and y axes show no gap, since 1 is under 1.207. Only the turned box's own
// axis does: the centres are 1.414 apart along it, against the same reach of 1.207.
INSTANTIATE_TEST_SUITE_P(Physics, OrientedBoxOverlap,
                         ::testing::Values(BoxPair{"same_place", {0, 0, 0}, 0, true},
                                           BoxPair{"faces_touch", {1, 0, 0}, 0, true},
                                           BoxPair{"apart", {1.01f, 0, 0}, 0, false},
                                           BoxPair{"diamond_corner_reaches", {1.2f, 0, 0}, 45, true},
                                           BoxPair{"diamond_beyond_reach", {1.22f, 0, 0}, 45, false},
                                           BoxPair{"diagonal_gap", {1.0f, 1.0f, 0}, 45, false},
                                           BoxPair{"other_plane", {0, 0, 1.5f}, 30, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
