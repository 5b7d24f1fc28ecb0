// The camera image hook: a camera whose object carries enabled image effects renders off screen at
// the drawable size, its effects run in component order each reading the last one's output, and
// the result is what the screen shows; the knife game's own effects work through it; a camera with
// a target texture renders into that texture instead of the screen.
#include <memory>
#include <string>

#include "knife/BrightnessSaturationAndContrast.h"
#include "knife/ImageEffectShaders.h"
#include "knife/MyMotionBlur.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "tests/platform/sdl/SceneFixture.h"

namespace scenetest {
namespace {

// Test effects with an obvious signature, recording the image they were handed.
class InvertEffect : public ComponentOf<InvertEffect> {
public:
    bool HasImageEffect() const override { return true; }
    void OnRenderImage(RenderTexture& src, RenderTexture& dest) override {
        srcWidth = src.width;
        srcHeight = src.height;
        dest.width = src.width;
        dest.height = src.height;
        dest.Create();
        for (size_t i = 0; i + 3 < src.pixels.size(); i += 4) {
            for (size_t k = 0; k < 3; ++k) dest.pixels[i + k] = static_cast<uint8_t>(255 - src.pixels[i + k]);
            dest.pixels[i + 3] = src.pixels[i + 3];
        }
        ++calls;
    }
    int calls = 0;
    int srcWidth = 0, srcHeight = 0;
};

class RedEffect : public ComponentOf<RedEffect> {
public:
    bool HasImageEffect() const override { return true; }
    void OnRenderImage(RenderTexture& src, RenderTexture& dest) override {
        Graphics::Blit(src, dest);
        for (size_t i = 0; i < dest.pixels.size(); i += 4) dest.pixels[i] = 255;
        ++calls;
    }
    int calls = 0;
};

// Writes a smaller image than it was given: its left half red, its right half green.
class HalfSizeEffect : public ComponentOf<HalfSizeEffect> {
public:
    bool HasImageEffect() const override { return true; }
    void OnRenderImage(RenderTexture& src, RenderTexture& dest) override {
        dest.width = src.width / 2;
        dest.height = src.height / 2;
        dest.Create();
        for (int y = 0; y < dest.height; ++y) {
            for (int x = 0; x < dest.width; ++x)
                dest.SetPixel(x, y, x < dest.width / 2 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
        }
    }
};

using ImageEffectHookTest = SceneFixture;

TEST_F(ImageEffectHookTest, EffectsRunInComponentOrderOverTheDrawableSizedImage) {
    // Over the blue background: red then invert gives green, invert then red gives yellow.
    struct Case {
        const char* what;
        bool invertFirst;
        bool redEnabled;
        Pixel expected;
    };
    const Case cases[] = {
        {"red, then invert", false, true, {0, 255, 0, 255}},
        {"invert, then red", true, true, {255, 255, 0, 255}},
        {"red switched off", false, false, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        InvertEffect* invert = nullptr;
        if (c.invertFirst) invert = &cam.gameObject().AddComponent<InvertEffect>();
        RedEffect& red = cam.gameObject().AddComponent<RedEffect>();
        red.enabled(c.redEnabled);
        if (!c.invertFirst) invert = &cam.gameObject().AddComponent<InvertEffect>();
        Draw();

        EXPECT_EQ(At(10, 10), c.expected);
        EXPECT_EQ(At(kWidth - 1, kHeight - 1), c.expected);
        EXPECT_EQ(invert->calls, 1);
        EXPECT_EQ(red.calls, c.redEnabled ? 1 : 0);
        EXPECT_EQ(invert->srcWidth, kWidth);
        EXPECT_EQ(invert->srcHeight, kHeight);
        Destroy(cam.gameObject());
        h.Step();
    }
}

TEST_F(ImageEffectHookTest, EffectSeesWhatIsOnScreenBeneathACameraThatDoesNotClear) {
    // A (depth 0) draws a red box. B (depth 1) looks elsewhere, clears nothing and inverts: its
    // effect receives A's picture, so the screen shows A's picture inverted.
    Camera& a = AddCamera("A", {0, 0, 0});
    AddShape("Box", MeshShape::Box, {0, 0, 5}, {1, 1, 1}, {1, 0, 0, 1});
    Draw();
    const Vector3 spot = a.WorldToScreenPoint({0, 0, 5}, kWidth, kHeight);
    const Pixel drawn = AtScreenPoint(spot);
    ASSERT_GT(drawn.r, 100);

    Camera& b = AddCamera("B", {100, 0, 0});
    b.depth = 1;
    b.clearFlags = CameraClearFlags::Depth;
    b.gameObject().AddComponent<InvertEffect>();
    Draw();
    EXPECT_EQ(At(5, 5), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(AtScreenPoint(spot), (Pixel{255 - drawn.r, 255 - drawn.g, 255 - drawn.b, 255}));

    // Switched off, the effect no longer runs and A's picture shows as drawn.
    b.gameObject().GetComponent<InvertEffect>()->enabled(false);
    Draw();
    EXPECT_EQ(AtScreenPoint(spot), drawn);
    EXPECT_EQ(At(5, 5), ToPixel(kBackground));
}

TEST_F(ImageEffectHookTest, ResizedEffectOutputIsStretchedOverTheScreen) {
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    cam.gameObject().AddComponent<HalfSizeEffect>();
    Draw();
    EXPECT_EQ(At(10, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(kWidth / 2 - 3, kHeight - 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(kWidth / 2 + 3, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), (Pixel{0, 255, 0, 255}));
}

TEST_F(ImageEffectHookTest, ColourAdjustmentOfTheKnifeGameDimsTheScreen) {
    struct Case {
        const char* what;
        bool supported;
        Pixel expected;
    };
    // Half brightness over the blue background; a device without image effects switches it off.
    const Case cases[] = {{"supported", true, {0, 0, 128, 255}}, {"not supported", false, {0, 0, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderSystem::Current().supportsImageEffects = c.supported;
        Camera& cam = AddCamera("Camera", {0, 0, 0});
        auto& adjust = cam.gameObject().AddComponent<knife::BrightnessSaturationAndContrast>();
        adjust.briSatConShader = knife::BrightnessSaturationContrastShader();
        adjust.brightness = 0.5f;
        Draw();
        EXPECT_TRUE(Near(At(100, 100), c.expected, 1)) << At(100, 100);
        EXPECT_EQ(adjust.enabled(), c.supported);
        Destroy(cam.gameObject());
        h.Step();
    }
}

TEST_F(ImageEffectHookTest, MotionBlurOfTheKnifeGameLeavesAFadingTrail) {
    Camera& cam = AddCamera("Camera", {0, 0, 0});
    auto& blur = cam.gameObject().AddComponent<knife::MyMotionBlur>();
    blur.motionBlurShader = knife::MotionBlurShader();
    MeshRenderer& box = AddShape("Box", MeshShape::Box, {-1, 0, 5}, {1, 1, 1}, Color::White());
    Vector3 oldSpot = cam.WorldToScreenPoint({-1, 0, 5}, kWidth, kHeight);
    Draw();
    const Pixel bg = ToPixel(kBackground);
    const Pixel boxColour = AtScreenPoint(oldSpot);
    ASSERT_FALSE(Near(boxColour, bg));
    ASSERT_TRUE(blur.AccumulationTexture());
    EXPECT_EQ(blur.AccumulationTexture()->width, kWidth);
    EXPECT_EQ(blur.AccumulationTexture()->height, kHeight);

    // Moved away: its old place holds a blend of box and background that fades frame by frame.
    box.transform().position({1, 0, 5});
    Draw();
    Pixel first = AtScreenPoint(oldSpot);
    EXPECT_FALSE(Near(first, bg));
    EXPECT_FALSE(Near(first, boxColour));
    EXPECT_TRUE(Near(first, {(boxColour.r + bg.r) / 2, (boxColour.g + bg.g) / 2, (boxColour.b + bg.b) / 2, 255}, 2))
        << first;
    for (int i = 0; i < 12; ++i) Draw();
    EXPECT_TRUE(Near(AtScreenPoint(oldSpot), bg, 2)) << AtScreenPoint(oldSpot);
    // The new place has caught up with the box.
    EXPECT_TRUE(Near(AtScreenPoint(cam.WorldToScreenPoint({1, 0, 5}, kWidth, kHeight)), boxColour, 2));
}

TEST_F(ImageEffectHookTest, CameraWithTargetTextureDrawsIntoItNotTheScreen) {
    Camera& screenCam = AddCamera("Screen", {0, 0, 0});
    screenCam.backgroundColor = {0, 0, 0, 1};
    Camera& texCam = AddCamera("ToTexture", {50, 0, 0});
    texCam.backgroundColor = {0, 1, 0, 1};
    texCam.targetTexture = std::make_shared<RenderTexture>(64, 32);
    texCam.gameObject().AddComponent<RedEffect>();
    AddShape("Box", MeshShape::Box, {50, 0, 4}, {1, 1, 1}, {0, 0, 1, 1});
    Draw();

    // The screen is the black camera's alone; the texture has the green-cleared view, reddened.
    EXPECT_EQ(CountNotBackground(), kWidth * kHeight);
    EXPECT_EQ(Count([](const Pixel& p) { return p.g > 0 || p.r > 0; }), 0);
    const RenderTexture& tex = *texCam.targetTexture;
    ASSERT_TRUE(tex.IsCreated());
    Color corner = tex.GetPixel(0, 0);
    EXPECT_FLOAT_EQ(corner.r, 1);
    EXPECT_FLOAT_EQ(corner.g, 1);
    EXPECT_FLOAT_EQ(corner.b, 0);
    Color middle = tex.GetPixel(32, 16);
    EXPECT_FLOAT_EQ(middle.r, 1);
    EXPECT_FLOAT_EQ(middle.g, 0);
    EXPECT_GT(middle.b, 0.3f);
}

}  // namespace
}  // namespace scenetest
