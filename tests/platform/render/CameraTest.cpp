// Cameras: the main camera and the camera list, conversions between world and screen points, and
// the image effects run over what a camera rendered.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "tests/support/Harness.h"

using platform::Camera;
using platform::Color;
using platform::GameObject;
using platform::RenderTexture;
using platform::Vector3;

namespace {

// Compares per axis, so a failure shows which coordinate is off; what tells apart several
// conversions checked in one test.
void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public ::testing::Test {
protected:
    harness::Harness h;

    // The tag defaults to "Untagged", so a camera made without one can't become Camera::main() by
    // accident. The depth is set after the component has been added, so the ordering of
    // allCameras() has to follow later changes to it.
    Camera& MakeCamera(const std::string& name, float depth = 0, const std::string& tag = "Untagged") {
        GameObject& g = GameObject::Create(name);
        g.tag(tag);
        auto& cam = g.AddComponent<Camera>();
        cam.depth = depth;
        return cam;
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("ui", 5);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    Camera& main = MakeCamera("Main Camera", 0, "MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    // The tag stays in place here; disabling the component is enough to take it out of the search,
    // and no other camera steps in because "ui" is untagged.
    main.enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Camera& front = MakeCamera("front", 10);
    Camera& back = MakeCamera("back", -1);
    Camera& mid = MakeCamera("mid", 0);
    Camera& off = MakeCamera("off", 3);
    off.gameObject().SetActive(false);
    // The cameras were created in the order 10, -1, 0, so the expected -1, 0, 10 can't come from
    // creation order. The camera at depth 3 would sit between mid and front, but its object is
    // inactive and it drops out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&back, &mid, &front}));
}

struct ScreenCase {
    const char* name;
    Vector3 world;
    Vector3 screen;  // on a 1080 x 1920 screen, camera at the origin looking along +z
};

class WorldToScreen : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

// The computed screen point, not the table's, is fed back in, so the inverse is tested on its own
// terms. The z of a screen point carries the distance from the camera, without which the way back
// would be ambiguous.
TEST_P(WorldToScreen, ProjectsAndInvertsExactly) {
    const ScreenCase& c = GetParam();
    Camera& cam = MakeCamera("cam");
    cam.fieldOfView = 90;  // half height at distance d is d, half width 0.5625 d
    Vector3 s = cam.WorldToScreenPoint(c.world, 1080, 1920);
    ExpectNear(s, c.screen, 1e-2f, "to screen");
    ExpectNear(cam.ScreenToWorldPoint(s, 1080, 1920), c.world, 1e-3f, "and back");
}

// At distance 10 the view is 10 high and 5.625 wide on each side of the centre, so {-5.625, -10}
// lands on pixel {0, 0}. At distance 2 the half width is 1.125, so x = 1 lies 1 / 1.125 * 540 =
// 480 pixels right of the centre. Screen y grows upwards: the top edge is 1920.
INSTANTIATE_TEST_SUITE_P(Render, WorldToScreen,
                         ::testing::Values(ScreenCase{"centre", {0, 0, 10}, {540, 960, 10}},
                                           ScreenCase{"top_edge", {0, 10, 10}, {540, 1920, 10}},
                                           ScreenCase{"bottom_left", {-5.625f, -10, 10}, {0, 0, 10}},
                                           ScreenCase{"nearer_is_wider", {1, 0, 2}, {540 + 480, 960, 2}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CameraTest, ConversionsFollowTheCamerasPoseAndTarget) {
    Camera& cam = MakeCamera("cam");
    cam.transform().position({0, 4, -4});
    cam.transform().rotation(platform::Quat::Euler(45, 0, 0));  // looking down at the road
    // A point 5 units along the view direction must land in the middle of the screen with depth 5,
    // whatever the pose. That keeps the expected values simple although the camera is both moved
    // and turned.
    Vector3 ahead = cam.transform().position() + cam.transform().forward() * 5.0f;
    ExpectNear(cam.WorldToScreenPoint(ahead), {540, 960, 5}, 1e-2f, "screen size from Input");
    // From here the overload without a size must take its size from the texture rather than from
    // the screen, so the same point moves from {540, 960} to {100, 50}, the middle of 200 x 100.
    cam.targetTexture = std::make_shared<RenderTexture>(200, 100);
    EXPECT_EQ(cam.pixelWidth(), 200);
    ExpectNear(cam.WorldToScreenPoint(ahead), {100, 50, 5}, 1e-2f, "the target texture's size");

    cam.orthographic = true;
    cam.orthographicSize = 5;
    // The point is raised by exactly orthographicSize along the camera's own up axis, which puts
    // it on the top edge, y = 1. The 2.0 is the aspect ratio; it has no effect on x here because
    // the point is centred.
    ExpectNear(cam.WorldToViewportPoint(ahead + cam.transform().up() * 5.0f, 2.0f), {0.5f, 1.0f, 5}, 1e-4f,
               "orthographic: half the height is orthographicSize");
}

// Image effects for the chain test: each records the order it ran in and tints the image.
class Tint : public platform::ComponentOf<Tint> {
public:
    Color color = Color::White();
    std::vector<std::string>* ran = nullptr;
    std::string label;
    bool HasImageEffect() const override { return true; }
    void OnRenderImage(RenderTexture& src, RenderTexture& dest) override {
        // The pointer is optional, so an instance that isn't given a list still tints but leaves
        // no record.
        if (ran) ran->push_back(label);
        for (int y = 0; y < src.height; ++y) {
            for (int x = 0; x < src.width; ++x) {
                Color c = src.GetPixel(x, y);
                // Alpha is passed through untouched; the tint's own alpha is ignored.
                dest.SetPixel(x, y, {c.r * color.r, c.g * color.g, c.b * color.b, c.a});
            }
        }
    }
};

TEST_F(CameraTest, ImageEffectsRunInComponentOrderFromSourceToDestination) {
    Camera& cam = MakeCamera("cam");
    RenderTexture src(4, 4);
    src.Fill({1, 1, 1, 1});
    RenderTexture dest(4, 4);
    cam.ApplyImageEffects(src, dest);
    // Comparing the raw pixels, not single colours, shows that the copy is exact. It also leaves
    // dest white, so the tinted result further down must come from the second call.
    EXPECT_EQ(dest.pixels, src.pixels) << "no effects: a copy";

    std::vector<std::string> ran;
    auto& first = cam.gameObject().AddComponent<Tint>();
    first.color = {1, 0.5f, 1, 1};
    first.ran = &ran;
    first.label = "first";
    auto& second = cam.gameObject().AddComponent<Tint>();
    second.color = {0.5f, 1, 1, 1};
    second.ran = &ran;
    second.label = "second";
    auto& off = cam.gameObject().AddComponent<Tint>();
    // Black would wipe out every colour channel, so if the disabled effect ran after all, the
    // colour checks at the end would fail. It has no ran list and couldn't be noticed there.
    off.color = {0, 0, 0, 1};
    off.enabled(false);
    EXPECT_EQ(cam.ImageEffects().size(), 2u);

    cam.ApplyImageEffects(src, dest);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Color c = dest.GetPixel(2, 2);
    // Red is halved by the first effect and green by the second, so both at 0.5 means that the
    // second worked on the output of the first and not on src. The tolerance covers rounding,
    // since a channel is stored as one byte and 0.5 has no exact value there.
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 1.0f, 0.01f);
}

}  // namespace
