// Drawing the 3D scene in the software renderer: shapes land where the camera's own conversions
// put them, geometry crossing the near plane or behind the camera draws no stray triangles, nearer
// shapes cover farther ones, faces are shaded by the light, particles draw as camera-facing quads,
// cameras draw in depth order with their clear flags, and a still scene is not collected again.
//
// Sections: where shapes land; the near plane and the clip volume; depth order and blending;
// shading; round shapes; particles; cameras and the canvas over them.
#include <cmath>
#include <functional>

#include "platform/render/ParticleSystem.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/platform/sdl/SceneFixture.h"

namespace scenetest {
namespace {

using SceneRendererTest = SceneFixture;

// Gets the face's rectangle from WorldToScreenPoint, then sorts every pixel into well inside, well
// outside or an undecided band along the edges. The inside must be one even colour and the outside
// must be background.
TEST_F(SceneRendererTest, BoxInFrontOfTheCameraCoversItsProjectedFrontFace) {
    struct Case {
        Vector3 centre;
        float size;
    };
    // The camera is inside each box's x-y slab, so only the front face shows and the covered pixels
    // are exactly that face's projection.
    const Case cases[] = {{{0, 0, 5}, 1}, {{0.4f, -0.3f, 3}, 2}, {{0.1f, 0.2f, 10}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at z " << c.centre.z << ", size " << c.size);
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        MeshRenderer& box = AddShape("Box", MeshShape::Box, c.centre, {1, 1, 1}, Color::White());
        // The mesh keeps its unit size and grows through the transform instead, so this test also
        // covers localScale; the others set the size.
        box.transform().localScale({c.size, c.size, c.size});
        Draw();

        float half = c.size / 2;
        // The front face is the one nearer the camera, hence -half in z for both corners: the
        // first box's face is at 4.5.
        Vector3 lo = cam.WorldToScreenPoint(c.centre + Vector3(-half, -half, -half), kWidth, kHeight);
        Vector3 hi = cam.WorldToScreenPoint(c.centre + Vector3(half, half, -half), kWidth, kHeight);
        Pixel bg = ToPixel(kBackground);
        // The face's colour depends on the light, so it is sampled from the middle and not written
        // down here.
        Pixel face = At(static_cast<int>((lo.x + hi.x) / 2), static_cast<int>((lo.y + hi.y) / 2));
        ASSERT_FALSE(Near(face, bg));
        int inside = 0, strayOutside = 0, holes = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // A pixel is judged by its centre, half a unit in from its lower left corner.
                float px = x + 0.5f, py = y + 0.5f;
                bool covered = !Near(At(x, y), bg);
                // One pixel either side of each edge is left undecided, as rounding there may go
                // either way.
                bool wellInside = px > lo.x + 1 && px < hi.x - 1 && py > lo.y + 1 && py < hi.y - 1;
                bool wellOutside = px < lo.x - 1 || px > hi.x + 1 || py < lo.y - 1 || py > hi.y + 1;
                if (wellInside) {
                    ++inside;
                    if (!covered || !Near(At(x, y), face)) ++holes;
                }
                if (wellOutside && covered) ++strayOutside;
            }
        }
        // With no pixels inside, the hole count would be 0 without proving anything.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(strayOutside, 0);
        // The cases share one engine, so each removes its camera and box before the next adds its
        // own.
        Destroy(cam.gameObject());
        Destroy(box.gameObject());
        h.Step();
    }
}

// Averages the positions of all pixels that differ from the background and compares that centre
// with the projected one, for cameras that are moved, turned and zoomed.
TEST_F(SceneRendererTest, DrawnBoxCentreLandsWhereWorldToScreenPointSays) {
    struct Case {
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        Vector3 offset;  // where the box sits in the camera's own frame
        float fieldOfView;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 6}, 60},
        {{1, 2, -3}, {15, -20, 5}, {0.8f, -0.5f, 6}, 60},
        {{-4, 1, 7}, {-10, 160, 0}, {-1.2f, 1.5f, 9}, 40},
        {{0, 2.6f, 3.8f}, {20, 180, 0}, {0.3f, 0.2f, 4}, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera euler " << c.cameraEuler.x << ", " << c.cameraEuler.y << ", "
                                        << c.cameraEuler.z);
        Camera& cam = AddCamera("Camera", c.cameraPosition, Quat::Euler(c.cameraEuler));
        cam.fieldOfView = c.fieldOfView;
        // The offset goes through the camera's transform, so the box stays in view however the
        // camera is turned.
        Vector3 centre = cam.transform().TransformPoint(c.offset);
        // Small, so perspective barely shifts its silhouette's centre from the projected centre.
        MeshRenderer& box = AddShape("Box", MeshShape::Box, centre, {0.2f, 0.2f, 0.2f}, {1, 0, 0, 1});
        Draw();

        Pixel bg = ToPixel(kBackground);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (Near(At(x, y), bg)) continue;
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
        // Also keeps n from being zero in the divisions below.
        ASSERT_GT(n, 20);
        Vector3 expected = cam.WorldToScreenPoint(centre, kWidth, kHeight);
        EXPECT_NEAR(sx / n, expected.x, 1.5);
        EXPECT_NEAR(sy / n, expected.y, 1.5);
        Destroy(cam.gameObject());
        Destroy(box.gameObject());
        h.Step();
    }
}

// Compares whole rows: those on the ground's side of the far edge must have its colour, those
// beyond it the background. The row nearest the edge is left out.
TEST_F(SceneRendererTest, GroundCrossingTheNearPlaneDrawsWithoutStrayTriangles) {
    // A large quad from 20 units behind the camera to 40 ahead, below it (floor) or above it
    // (ceiling). Unclipped, the corners behind the camera would project mirrored across the screen.
    struct Case {
        const char* what;
        float height;
    };
    const Case cases[] = {{"floor", -1}, {"ceiling", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        // Turned by 90 degrees about x, the quad's height of 60 lies along z, from -20 to 40
        // around its centre at 10. Both cases use the same turn, so the camera sees one side of
        // the quad as the floor and the other as the ceiling, and both sides have to draw.
        MeshRenderer& ground = AddShape("Ground", MeshShape::Quad, {0, c.height, 10}, {40, 60, 1},
                                        {0.2f, 0.8f, 0.2f, 1}, Quat::Euler(90, 0, 0));
        Draw();

        // The far edge meets the screen this far from the middle row.
        Vector3 edge = cam.WorldToScreenPoint({0, c.height, 40}, kWidth, kHeight);
        // With a 60 degree view the edge is 1 / 40 / tan(30) * 480, about 20.8 pixels, from the
        // middle row. Much nearer the middle, the two sides could not be told apart.
        ASSERT_GT(std::fabs(edge.y - kHeight / 2.0f), 5.0f);
        Pixel bg = ToPixel(kBackground);
        // Sampled close to the bottom or top of the screen, where the ground is nearest to the
        // camera.
        Pixel groundColour = At(kWidth / 2, c.height < 0 ? 2 : kHeight - 3);
        ASSERT_FALSE(Near(groundColour, bg));
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            bool onGround = c.height < 0 ? y + 0.5f < edge.y - 1 : y + 0.5f > edge.y + 1;
            bool onSky = c.height < 0 ? y + 0.5f > edge.y + 1 : y + 0.5f < edge.y - 1;
            // Full rows can be tested because even at the far edge half the quad's width, 20 units
            // at depth 40, covers about 415 pixels, more than the 270 from the middle to the side.
            for (int x = 0; x < kWidth; ++x) {
                Pixel p = At(x, y);
                if (onGround && !Near(p, groundColour)) ++wrong;
                if (onSky && !Near(p, bg)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        Destroy(cam.gameObject());
        Destroy(ground.gameObject());
        h.Step();
    }
}

TEST_F(SceneRendererTest, NothingOutsideTheClipVolumeDraws) {
    struct Case {
        const char* what;
        Vector3 centre;
        float size;
    };
    // Each box lies wholly outside: the small one spans z 0.1 to 0.2, short of the near plane, and
    // the far one starts at 58, past the far plane set to 50 below.
    const Case cases[] = {
        {"behind the camera", {0, 0, -5}, 2},
        {"between the camera and the near plane", {0, 0, 0.15f}, 0.1f},
        {"beyond the far plane", {0, 0, 60}, 4},
        {"outside the side of the view", {12, 0, 5}, 1},
    };
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    cam.farClipPlane = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer& box = AddShape("Box", MeshShape::Box, c.centre, {c.size, c.size, c.size}, {1, 0, 0, 1});
        Draw();
        EXPECT_EQ(CountNotBackground(), 0);
        // Blank pixels alone could also come from triangles that were submitted off screen, so the
        // count has to be zero too.
        EXPECT_EQ(scene.lastTriangleCount(), 0);
        Destroy(box.gameObject());
        h.Step();
    }
}

// Makes the same two shapes in either order and expects the same picture, so depth and not
// creation order must decide what covers what.
TEST_F(SceneRendererTest, NearerShapesCoverFartherOnesWhateverTheirOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near one made first" : "far one made first");
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        Vector3 nearPos(0.3f, 0, 4), farPos(-0.3f, 0, 8);
        MeshRenderer* nearBox = nullptr;
        MeshRenderer* farBox = nullptr;
        if (nearFirst) nearBox = &AddShape("Near", MeshShape::Box, nearPos, {1, 1, 1}, {1, 0, 0, 1});
        farBox = &AddShape("Far", MeshShape::Sphere, farPos, {3, 3, 3}, {0, 1, 0, 1});
        if (!nearFirst) nearBox = &AddShape("Near", MeshShape::Box, nearPos, {1, 1, 1}, {1, 0, 0, 1});
        Draw();

        // The line of sight through the box's centre also meets the sphere: at z 8 it is at x 0.6,
        // 0.9 from the sphere's centre and within its radius of 1.5. Any green here means the
        // sphere drew over the box.
        Pixel overlap = AtScreenPoint(cam.WorldToScreenPoint(nearPos, kWidth, kHeight));
        EXPECT_GT(overlap.r, 100);
        EXPECT_EQ(overlap.g, 0);
        // The far sphere still shows where the box does not cover it.
        Pixel farOnly = AtScreenPoint(cam.WorldToScreenPoint(farPos + Vector3(-1, 0, 0), kWidth, kHeight));
        // This line of sight passes the box's front face at x -0.57, clear of its left side at
        // -0.2.
        EXPECT_GT(farOnly.g, 100);
        EXPECT_EQ(farOnly.r, 0);
        Destroy(cam.gameObject());
        Destroy(nearBox->gameObject());
        Destroy(farBox->gameObject());
        h.Step();
    }
}

// Draws the wall alone, then with half-transparent glass, then with the same glass opaque. The
// first and last pictures give the shaded colours that the middle one must mix.
TEST_F(SceneRendererTest, TranslucentShapeBlendsOverWhatIsBehindIt) {
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    AddShape("Wall", MeshShape::Box, {0, 0, 8}, {10, 10, 1}, {0, 1, 0, 1});
    Draw();
    const Vector3 spot = cam.WorldToScreenPoint({0, 0, 4}, kWidth, kHeight);
    const Pixel wallOnly = AtScreenPoint(spot);

    MeshRenderer& glass = AddShape("Glass", MeshShape::Box, {0, 0, 4}, {1, 1, 1}, {1, 0, 0, 0.5f});
    Draw();
    Pixel mixed = AtScreenPoint(spot);
    glass.color = {1, 0, 0, 1};
    Draw();
    Pixel solid = AtScreenPoint(spot);
    // At alpha 0.5 the result is half of each layer. The wall has no red and the glass no green,
    // so each channel is half of what a single layer gave.
    EXPECT_NEAR(mixed.r, solid.r / 2, 2);
    EXPECT_NEAR(mixed.g, wallOnly.g / 2, 2);
    EXPECT_EQ(mixed.b, 0);
}

TEST_F(SceneRendererTest, ALowerSortingOrderDrawsUnderEverythingAndCornerColoursBlend) {
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    // The near box lies on a lower layer (a ground under what stands on it): the far one covers it.
    MeshRenderer& ground = AddShape("Ground", MeshShape::Box, {0, 0, 4}, {1, 1, 1}, {1, 0, 0, 1});
    ground.sortingOrder = -1;
    AddShape("Standing", MeshShape::Box, {0, 0, 8}, {3, 3, 1}, {0, 1, 0, 1});
    // An unlit quad in a gradient from black on the left to white on the right.
    auto data = std::make_shared<MeshData>();
    data->triangles = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0},
                       {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    data->cornerColors = {Color::Black(), Color::Black(), Color::White(), Color::Black(), Color::White(), Color::White()};
    MeshRenderer& fade = AddShape("Fade", MeshShape::Quad, {0, 3, 10}, {4, 2, 1}, Color::White());
    fade.meshData = data;
    fade.lit = false;
    Draw();

    Pixel middle = AtScreenPoint(cam.WorldToScreenPoint({0, 0, 4}, kWidth, kHeight));
    EXPECT_EQ(middle.r, 0);
    EXPECT_GT(middle.g, 100);
    Pixel left = AtScreenPoint(cam.WorldToScreenPoint({-1.5f, 3, 10}, kWidth, kHeight));
    Pixel centre = AtScreenPoint(cam.WorldToScreenPoint({0, 3, 10}, kWidth, kHeight));
    Pixel right = AtScreenPoint(cam.WorldToScreenPoint({1.5f, 3, 10}, kWidth, kHeight));
    EXPECT_LT(left.r, 60);
    EXPECT_NEAR(centre.r, 128, 20);
    EXPECT_GT(right.r, 195);
}

TEST_F(SceneRendererTest, FacesAreShadedByTheLightOverAnAmbientFloor) {
    // Looking down at a white box from the front and above: its top and front faces show.
    Camera& cam = AddCamera("Camera", {0, 3, -4});
    cam.transform().LookAt({0, 0, 0});
    AddShape("Box", MeshShape::Box, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color::White());
    Draw();

    // The box is 1.5 wide, so its faces are 0.75 from the centre; both points lie on the surface
    // the camera sees.
    Pixel top = AtScreenPoint(cam.WorldToScreenPoint({0, 0.75f, 0}, kWidth, kHeight));
    Pixel front = AtScreenPoint(cam.WorldToScreenPoint({0, -0.3f, -0.75f}, kWidth, kHeight));
    // The same formula as a white surface should get: ambient light plus the rest scaled by how
    // far the face turns to the light. A face turned away has a negative dot product, which max
    // raises to 0, leaving just the ambient part.
    auto expected = [](Vector3 normal) {
        float light =
            SdlSceneRenderer::kAmbient +
            (1 - SdlSceneRenderer::kAmbient) * std::max(0.0f, glm::dot(normal, SdlSceneRenderer::LightDirection()));
        return ToPixel({light, light, light, 1});
    };
    EXPECT_TRUE(Near(top, expected({0, 1, 0}))) << top;
    EXPECT_TRUE(Near(front, expected({0, 0, -1}))) << front;
    // Without a clear gap between the two faces, equal shading could pass unnoticed.
    EXPECT_GT(top.r, front.r + 20);
    EXPECT_GE(front.r, static_cast<int>(SdlSceneRenderer::kAmbient * 255) - 1);
}

TEST_F(SceneRendererTest, RoundShapesFillTheirSilhouettes) {
    struct Case {
        MeshShape shape;
        Vector3 size;
        double expectedArea;         // pixels, of the ideal silhouette
        double lowRatio, highRatio;  // faceted shapes fall a little short of it
    };
    // At distance d a sphere of radius r covers a disc of radius r / sqrt(d^2 - r^2) / tan(fov/2)
    // half-heights; an upright cylinder seen side-on covers about its front-facing rectangle.
    const float d = 6, halfHeightPx = kHeight / 2.0f, tanHalf = std::tan(30 * Mathf::Deg2Rad);
    // Size 2 gives radius 1, so at distance 6 the disc's radius is 1 / sqrt(35) / tan(30) * 480,
    // about 140.5 pixels.
    double discR = 1 / std::sqrt(d * d - 1) / tanHalf * halfHeightPx;
    // The width comes from the lines of sight that graze the sides, as for the sphere, here with
    // radius 0.5: about 139 pixels.
    double cylW = 2 * (0.5 / std::sqrt(d * d - 0.25)) / tanHalf * halfHeightPx;
    // The height is taken at the nearest part of the side, 5.5 away, where it looks tallest: about
    // 302 pixels.
    double cylH = 2 * (1 / (d - 0.5)) / tanHalf * halfHeightPx;
    const Case cases[] = {
        {MeshShape::Sphere, {2, 2, 2}, Mathf::PI * discR * discR, 0.9, 1.01},
        {MeshShape::Cylinder, {1, 2, 1}, cylW * cylH, 0.85, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        MeshRenderer& mesh = AddShape("Shape", c.shape, {0, 0, d}, c.size, {1, 0.5f, 0, 1});
        Draw();
        double area = CountNotBackground();
        EXPECT_GT(area, c.expectedArea * c.lowRatio);
        EXPECT_LT(area, c.expectedArea * c.highRatio);
        EXPECT_FALSE(Near(AtScreenPoint(cam.WorldToScreenPoint({0, 0, d}, kWidth, kHeight)), ToPixel(kBackground)));
        // Facets meet without cracks: well inside the silhouette nothing of the background shows.
        const bool round = c.shape == MeshShape::Sphere;
        // The tested region is shrunk to 85 percent, so the flat facets along the outline cannot
        // be taken for cracks.
        const double rx = (round ? discR : cylW / 2) * 0.85, ry = (round ? discR : cylH / 2) * 0.85;
        int cracks = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                double dx = (x + 0.5 - kWidth / 2.0) / rx, dy = (y + 0.5 - kHeight / 2.0) / ry;
                // The offsets are already divided by the half sizes, so the disc and the rectangle
                // both become a comparison with 1.
                bool inside = round ? dx * dx + dy * dy < 1 : std::fabs(dx) < 1 && std::fabs(dy) < 1;
                if (inside && Near(At(x, y), ToPixel(kBackground))) ++cracks;
            }
        }
        EXPECT_EQ(cracks, 0);
        Destroy(cam.gameObject());
        Destroy(mesh.gameObject());
        h.Step();
    }
}

// Places six still particles wholly before or wholly behind a wall and looks for their red.
TEST_F(SceneRendererTest, ParticlesDrawAsQuadsInDepthOrderWithShapes) {
    struct Case {
        const char* what;
        float particleZ;
        bool visible;
    };
    // A wall at z = 7: particles before it show over it, particles behind it are hidden.
    const Case cases[] = {{"in front of the wall", 5, true}, {"behind the wall", 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        MeshRenderer& wall = AddShape("Wall", MeshShape::Box, {0, 0, 7}, {20, 20, 0.5f}, {0, 1, 0, 1});
        GameObject& fx = GameObject::Create("Sparks");
        fx.transform().position({0, 0, c.particleZ});
        ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
        // No speed, no steady rate and one burst of six at time 0 with a long life: the count is
        // exact, and the particles stay where they were emitted.
        ps.main.startSpeed = 0;
        ps.main.startSize = 0.3f;
        ps.main.startLifetime = 10;
        ps.main.startColor = {1, 0, 0, 1};
        ps.main.loop = false;
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, 6}};
        ps.shape.shape = ParticleEmitShape::Sphere;
        // With radius 1 the particles lie between z 4 and 6 or between 8 and 10, while the wall
        // fills 6.75 to 7.25, so none of them cuts into it.
        ps.shape.radius = 1;
        Draw();
        ASSERT_EQ(ps.particleCount(), 6);

        // Neither the green wall nor the blue background passes this test.
        int redPixels = Count([](const Pixel& p) { return p.r > 200 && p.g < 50; });
        if (c.visible) {
            for (const Particle& p : ps.particles()) {
                Pixel at = AtScreenPoint(cam.WorldToScreenPoint(ps.WorldPosition(p), kWidth, kHeight));
                // The match is exact because particles show their plain colour, without the
                // shading that shapes get.
                EXPECT_EQ(at, (Pixel{255, 0, 0, 255}));
            }
            // Each quad is 0.3 units wide at its depth, so its pixels are bounded.
            float side = 0.3f / (c.particleZ - 1) / std::tan(30 * Mathf::Deg2Rad) * kHeight / 2;
            EXPECT_GT(redPixels, 0);
            // The side is worked out for the nearest possible particle: 0.3 / 4 / tan(30) * 480,
            // about 62 pixels. The 2 extra pixels and the factor 1.6 leave slack, so the bound is
            // near 39800 for all six quads.
            EXPECT_LT(redPixels, 6 * (side + 2) * (side + 2) * 1.6f);
        } else {
            EXPECT_EQ(redPixels, 0);
        }
        Destroy(cam.gameObject());
        Destroy(wall.gameObject());
        Destroy(fx);
        h.Step();
    }
}

// Each camera sees just its own box, so the colours left on the screen tell which camera drew last
// and what it cleared.
TEST_F(SceneRendererTest, CamerasDrawInDepthOrderAndKeepWhatTheyDoNotClear) {
    // Camera A sees a red box; camera B, far off to the side, sees a green one.
    struct Case {
        const char* what;
        float depthB;
        CameraClearFlags clearB;
        bool redShows, greenShows;
    };
    // A keeps its default depth, so 1 puts B after it and -1 before it. In the last row A clears
    // the screen after B has drawn, and so the green is lost.
    const Case cases[] = {
        {"B after A, clearing", 1, CameraClearFlags::SolidColor, false, true},
        {"B after A, depth only", 1, CameraClearFlags::Depth, true, true},
        {"B after A, nothing", 1, CameraClearFlags::Nothing, true, true},
        {"B before A, clearing", -1, CameraClearFlags::SolidColor, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& a = AddCamera("A", {0, 0, 0});
        Camera& b = AddCamera("B", {100, 0, 0});
        b.depth = c.depthB;
        b.clearFlags = c.clearB;
        // Red is one unit left of A and green one unit right of B, so they land on different parts
        // of the screen and neither can hide the other.
        MeshRenderer& red = AddShape("Red", MeshShape::Box, {-1, 0, 5}, {1, 1, 1}, {1, 0, 0, 1});
        MeshRenderer& green = AddShape("Green", MeshShape::Box, {101, 0, 5}, {1, 1, 1}, {0, 1, 0, 1});
        Draw();
        Pixel r = AtScreenPoint(a.WorldToScreenPoint({-1, 0, 5}, kWidth, kHeight));
        Pixel g = AtScreenPoint(b.WorldToScreenPoint({101, 0, 5}, kWidth, kHeight));
        // Compares with the expected flag, so a box that shows when it should have been cleared
        // fails as well.
        EXPECT_EQ(r.r > 100 && r.g == 0, c.redShows) << r;
        EXPECT_EQ(g.g > 100 && g.r == 0, c.greenShows) << g;
        for (GameObject* o : {&a.gameObject(), &b.gameObject(), &red.gameObject(), &green.gameObject()}) Destroy(*o);
        h.Step();
    }
}

// Goes through SdlRenderer's whole frame and not the fixture's scene renderer, so it checks the
// order of scene and interface.
TEST_F(SceneRendererTest, FrameDrawsTheCamerasUnderTheCanvas) {
    Camera& cam = AddCamera("Main Camera", {0, 0, 0});
    AddShape("Box", MeshShape::Box, {0, 0, 4}, {2, 2, 2}, {1, 0, 0, 1});
    GameObject& canvas = UI::CreateCanvas("Canvas");
    GameObject& badge = UI::CreateObject("Badge", canvas.transform());
    UI::RectOf(badge).sizeDelta({100, 100});
    badge.AddComponent<Image>().color(Color::White());
    SdlRenderer frame(window);
    h.Step();
    frame.DrawFrame();
    // Stored in the fixture's buffer because At reads from there.
    pixels = window.ReadPixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));

    EXPECT_EQ(At(kWidth / 2, kHeight / 2), (Pixel{255, 255, 255, 255}));  // the image over the box
    // A point on the box's front face at z 3. It is about 166 pixels right of and above the
    // middle, beyond the badge.
    Pixel box = AtScreenPoint(cam.WorldToScreenPoint({0.6f, 0.6f, 3}, kWidth, kHeight));
    EXPECT_GT(box.r, 100);
    EXPECT_EQ(box.g, 0);
    // The box's lower edge is about 277 pixels below the middle, near row 203, so this corner
    // shows the camera's clear colour.
    EXPECT_EQ(At(3, 3), ToPixel(kBackground));
}

// Under a canvas that changes every frame, a scene that does not is drawn once and its picture
// kept; it shows the same pixels as drawn afresh, and a scene that moves is drawn anew.
TEST_F(SceneRendererTest, AStillSceneIsKeptUnderAChangingCanvasAndAMovingOneDrawnAnew) {
    Camera& cam = AddCamera("Main Camera", {0, 0, 0});
    MeshRenderer& box = AddShape("Box", MeshShape::Box, {-1, 0, 5}, {1.5f, 1.5f, 1.5f}, {1, 0, 0, 1});
    AddShape("Glass", MeshShape::Box, {1, 0, 5}, {1.5f, 1.5f, 1.5f}, {0, 1, 0, 0.5f});
    GameObject& canvas = UI::CreateCanvas("Canvas");
    GameObject& badge = UI::CreateObject("Badge", canvas.transform());
    UI::RectOf(badge).sizeDelta({100, 100});
    UI::RectOf(badge).anchoredPosition({0, 600});
    Image& image = badge.AddComponent<Image>();
    SdlRenderer frame(window);
    auto drawWithBadge = [&](SdlRenderer& r, float shade) {
        image.color(Color{shade, shade, shade, 1});
        h.Step();
        EXPECT_TRUE(r.DrawFrameIfChanged());
        pixels = window.ReadPixels();
        return pixels;
    };
    auto scenePart = [&](const std::vector<uint8_t>& shown) {
        // Everything below the badge's band.
        return std::vector<uint8_t>(shown.begin() + static_cast<std::ptrdiff_t>(kWidth * 4 * 300), shown.end());
    };
    const std::vector<uint8_t> first = drawWithBadge(frame, 0.2f);
    for (float shade : {0.4f, 0.6f, 0.8f}) {
        SCOPED_TRACE(shade);
        EXPECT_EQ(scenePart(drawWithBadge(frame, shade)), scenePart(first));
    }
    const Pixel boxBefore = AtScreenPoint(cam.WorldToScreenPoint({-1, 0, 4.25f}, kWidth, kHeight));
    EXPECT_GT(boxBefore.r, 100);

    box.transform().position({-1, -1.5f, 5});
    const std::vector<uint8_t> moved = drawWithBadge(frame, 0.8f);
    EXPECT_EQ(AtScreenPoint(cam.WorldToScreenPoint({-1, 0.4f, 4.25f}, kWidth, kHeight)), ToPixel(kBackground));
    EXPECT_GT(AtScreenPoint(cam.WorldToScreenPoint({-1, -1.5f, 4.25f}, kWidth, kHeight)).r, 100);
    // The same frame drawn by a renderer that kept nothing.
    SdlRenderer fresh(window);
    EXPECT_EQ(drawWithBadge(fresh, 0.8f), moved);
    EXPECT_EQ(scenePart(drawWithBadge(frame, 0.3f)), scenePart(moved));
}

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

// A scene that did not change since the frame drawn last is not collected again, and a frame drawn
// from it anyway (a window uncovered) still shows it whole. Each thing the triangles are made of
// marks the scene changed; so does anything the renderer cannot compare, such as live particles.
TEST_F(SceneRendererTest, AStillSceneIsLeftAsDrawnAndDrawsWholeWhenAsked) {
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    MeshRenderer& box = AddShape("Box", MeshShape::Box, {0, 0, 5}, {1, 1, 1}, {1, 0, 0, 1});
    SDL_Renderer* r = window.renderer();
    auto frame = [&] {
        h.Step();
        return scene.Prepare(kWidth, kHeight);
    };
    auto drawPrepared = [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        scene.DrawPrepared(r, kWidth, kHeight);
        pixels = window.ReadPixels();
    };
    auto middle = [&] { return At(kWidth / 2, kHeight / 2); };

    ASSERT_TRUE(frame());
    drawPrepared();
    const Pixel red = middle();
    EXPECT_GT(red.r, 100);
    EXPECT_FALSE(frame()) << "nothing changed";
    drawPrepared();
    EXPECT_EQ(middle(), red) << "drawn whole from the frame kept";
    const int shown = CountNotBackground();
    EXPECT_GT(shown, 1000);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the shape moved", [&] { box.transform().position({0.3f, 0, 5}); }},
        {"its colour", [&] { box.color = {0, 1, 0, 1}; }},
        {"its size", [&] { box.size = Vector3(1.5f, 1, 1); }},
        {"its shading", [&] { box.lit = false; }},
        {"hidden", [&] { box.gameObject().SetActive(false); }},
        {"shown again", [&] { box.gameObject().SetActive(true); }},
        {"the camera turned", [&] { cam.transform().rotation(Quat::Euler(0, 4, 0)); }},
        {"the camera's view", [&] { cam.fieldOfView = 50; }},
        {"the camera's clear", [&] { cam.backgroundColor = {0, 0, 0.5f, 1}; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_TRUE(frame());
        drawPrepared();
        EXPECT_FALSE(frame()) << "still again";
    }

    GameObject& fx = GameObject::Create("Sparks");
    fx.transform().position({0, 0, 4});
    ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
    ps.main.startSpeed = 1;
    ps.main.startLifetime = 10;
    ps.main.loop = false;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 4}};
    EXPECT_TRUE(frame()) << "particles are collected every frame";
    drawPrepared();
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_TRUE(frame()) << "and they move";
}

}  // namespace
}  // namespace scenetest
