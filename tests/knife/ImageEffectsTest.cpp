// Camera image effects: the blur and colour materials, the accumulation image, the screenshot key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "knife/BrightnessSaturationAndContrast.h"
#include "knife/ImageEffectShaders.h"
#include "knife/MyMotionBlur.h"
#include "knife/ScreenCut.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SystemInfo.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Toast.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

using namespace knife;
using platform::Color;
using platform::RenderTexture;

namespace {

// Checks the blur and colour effects by calling OnRenderImage directly on small filled textures,
// then reading back pixels and material values. The screenshot tests work through frames instead:
// a key is pressed before the step that should see it, and the requested paths, the log and the
// toast are examined afterwards. A shot's outcome has to be reported before the step that shows
// its toast. Only the last test opens a window and draws, so that picture files are really
// written.
RenderTexture Frame(int w, int h, Color c) {
    RenderTexture t(w, h);
    t.Create();
    t.Fill(c);
    return t;
}

class ImageEffectsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the harness must stay above the camera
    // object, which is created while it is running.
    harness::Harness h;
    platform::GameObject& camera = platform::GameObject::Create("Main Camera");
};

TEST_F(ImageEffectsTest, BlurMaterialGetsOneMinusTheAmount) {
    auto& blur = camera.AddComponent<MyMotionBlur>();
    blur.motionBlurShader = MotionBlurShader();
    struct Case {
        float blurAmount, expected;
    };
    // The shader receives 1 - blurAmount, so 0.9 arrives as 0.1. The small tolerance is needed
    // because 1 - 0.9f is not exactly 0.1f.
    for (Case c : {Case{0.5f, 0.5f}, Case{0.9f, 0.1f}}) {
        blur.blurAmount = c.blurAmount;
        RenderTexture src = Frame(8, 4, {1, 0, 0, 1});
        RenderTexture dest(8, 4);
        blur.OnRenderImage(src, dest);
        ASSERT_TRUE(blur.material());
        EXPECT_NEAR(blur.material()->GetFloat("_BlurAmount"), c.expected, 1e-6) << c.blurAmount;
    }
}

TEST_F(ImageEffectsTest, AccumulationImageTrailsAndIsRecreatedOnResize) {
    auto& blur = camera.AddComponent<MyMotionBlur>();
    blur.motionBlurShader = MotionBlurShader();
    blur.blurAmount = 0.5f;
    RenderTexture red = Frame(8, 4, {1, 0, 0, 1});
    RenderTexture blue = Frame(8, 4, {0, 0, 1, 1});
    RenderTexture dest(8, 4);
    // The red frame seeds the accumulation image. The blue one is then blended in at one half, so
    // the expected pixel is (0.5, 0, 0.5).
    blur.OnRenderImage(red, dest);
    auto first = blur.AccumulationTexture();
    blur.OnRenderImage(blue, dest);
    EXPECT_EQ(blur.AccumulationTexture(), first) << "kept while the size stays";
    Color mixed = dest.GetPixel(3, 2);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f) << "half of the red frame remains";
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    // Two frames have gone through the image by now, and it must have been marked at least twice
    // in all.
    EXPECT_GE(first->restoreExpectedMarks(), 2);

    // Doubling the size forces a new accumulation image. If the old contents were carried over at
    // this blur amount, green would come out near 0.5 and not 1.
    RenderTexture bigGreen = Frame(16, 8, {0, 1, 0, 1});
    RenderTexture bigDest(16, 8);
    blur.OnRenderImage(bigGreen, bigDest);
    ASSERT_NE(blur.AccumulationTexture(), first);
    EXPECT_EQ(blur.AccumulationTexture()->width, 16);
    Color fresh = bigDest.GetPixel(5, 5);
    EXPECT_NEAR(fresh.g, 1.0f, 0.01f) << "a new image starts from the current frame";
    EXPECT_NEAR(fresh.r, 0.0f, 0.01f);
}

TEST_F(ImageEffectsTest, ColourAdjustmentDefaultsPassOnesAndLeaveTheImage) {
    auto& adjust = camera.AddComponent<BrightnessSaturationAndContrast>();
    adjust.briSatConShader = BrightnessSaturationContrastShader();
    RenderTexture src = Frame(4, 4, {0.2f, 0.6f, 0.4f, 1});
    RenderTexture dest(4, 4);
    adjust.OnRenderImage(src, dest);
    auto m = adjust.material();
    EXPECT_FLOAT_EQ(m->GetFloat("_Brightness"), 1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Saturation"), 1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Contrast"), 1);
    EXPECT_NEAR(dest.GetPixel(1, 1).g, 0.6f, 0.01f);
    // The material already exists at this point, so the change shows only if the draw passes the
    // current field value on again.
    adjust.saturation = 0;
    adjust.OnRenderImage(src, dest);
    Color grey = dest.GetPixel(1, 1);
    EXPECT_NEAR(grey.r, grey.g, 0.01f) << "no saturation is grey";
}

TEST_F(ImageEffectsTest, UnsupportedDeviceSwitchesEffectsOffAndMissingShadersCopy) {
    // This switch is static and outlives the test. It is turned off before the components are
    // added, so that they meet an unsupported device from the start.
    platform::SystemInfo::supportsImageEffects(false);
    auto& blur = camera.AddComponent<MyMotionBlur>();
    blur.motionBlurShader = MotionBlurShader();
    auto& adjust = camera.AddComponent<BrightnessSaturationAndContrast>();
    h.Step(1);
    EXPECT_FALSE(blur.enabled());
    EXPECT_FALSE(adjust.enabled());
    // One message comes from each of the two components.
    EXPECT_EQ(h.log().Count("This platform does not support image effects or render textures."), 2);
    // The checks above are EXPECTs, which go on after a failure, so support is switched back on
    // for later tests even when one of them fails.
    platform::SystemInfo::supportsImageEffects(true);

    RenderTexture src = Frame(4, 4, {0.3f, 0.3f, 0.3f, 1});
    RenderTexture dest(4, 4);
    // A direct call still runs on a disabled component. With no shader there is no material, and
    // the source must reach the destination unchanged.
    adjust.OnRenderImage(src, dest);  // no shader set
    EXPECT_FALSE(adjust.material());
    EXPECT_NEAR(dest.GetPixel(0, 0).r, 0.3f, 0.01f);
}

TEST_F(ImageEffectsTest, ScreenshotKeyNamesShotsByDateAndTimeInThePicturesFolder) {
    camera.AddComponent<ScreenCut>();
    // 2027-01-03 14:05:09.25 local time.
    platform::Clock::Set(platform::Clock::FromDate(2027, 1, 3) + (14 * 3600 + 5 * 60 + 9) * platform::Clock::TicksPerSecond +
                         platform::Clock::TicksPerSecond / 4);
    h.Step(1);
    h.PressKey("p");
    h.Step(1);
    h.PressKey("p");  // the same second: a second name
    h.Step(1);
    h.Step(1);  // no key this frame
    // The clock is shared too, so it is handed back before the ASSERT below, which would leave the
    // test at once on failure.
    platform::Clock::UseSystem();
    const auto& asked = platform::ScreenCapture::requests();
    ASSERT_EQ(asked.size(), 2u);
    const std::filesystem::path folder = h.dataFolder() / "Screenshots";
    EXPECT_EQ(platform::Engine::Current().picturesFolder(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The time 14:05:09.25 is written with dots, since Windows forbids colons in file names, and
    // the quarter second is dropped. That is why the second shot needs the " (2)" ending.
    EXPECT_EQ(asked[0], (folder / "Fingertip 2027-01-03 14.05.09.png").string());
    EXPECT_EQ(asked[1], (folder / "Fingertip 2027-01-03 14.05.09 (2).png").string());
    for (const auto& p : asked) EXPECT_TRUE(h.log().Contains("ScreenImage=" + p));
    // Nothing was written (no renderer here), so nothing is said to be saved.
    EXPECT_EQ(platform::Toast::Showing(), nullptr);
}

TEST_F(ImageEffectsTest, TheToastTellsTheOutcomeOnceTheShotIsWrittenAndGoesAway) {
    camera.AddComponent<ScreenCut>();
    const std::filesystem::path pictures = h.dataFolder() / "elsewhere" / "Fingertip";
    platform::Engine::Current().picturesFolder(pictures.string());
    // Both outcomes run the same steps. The second pass relies on the first having waited until
    // its toast was gone, because it begins by expecting none.
    for (bool written : {true, false}) {
        SCOPED_TRACE(written ? "written" : "not written");
        std::vector<std::string> shots;
        platform::ScreenCapture::SetHandler([&](const std::string& path) { shots.push_back(path); });
        h.PressKey("p");
        h.Step(1);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(std::filesystem::path(shots[0]).parent_path(), pictures);
        // Until the back end tells, the frame being captured shows no toast.
        EXPECT_EQ(platform::Toast::Showing(), nullptr);
        // The test plays the back end here: no file is written, and the flag alone decides which
        // text the toast shows.
        platform::ScreenCapture::Report(shots[0], written);
        h.Step(1);
        ASSERT_NE(platform::Toast::Showing(), nullptr);
        EXPECT_EQ(platform::Toast::Showing()->text(), written ? ScreenCut::kSaved : ScreenCut::kNotSaved);
        // Another press takes the toast down before that frame is drawn.
        h.PressKey("p");
        h.Step(1);
        EXPECT_EQ(platform::Toast::Showing(), nullptr);
        ASSERT_EQ(shots.size(), 2u);
        platform::ScreenCapture::Report(shots[1], written);
        h.Step(1);
        ASSERT_NE(platform::Toast::Showing(), nullptr);
        // The cast drops any part of a frame, so two extra steps carry the run past the toast's
        // lifetime.
        h.Step(static_cast<int>(platform::Toast::kSeconds / harness::kFrame) + 2);
        EXPECT_EQ(platform::Toast::Showing(), nullptr) << "the toast goes by itself";
        // The handler holds a reference to this pass's own list, so it must be removed before the
        // list goes out of scope.
        platform::ScreenCapture::SetHandler(nullptr);
    }
}

}  // namespace

namespace {

// No ScreenCut is added by hand here, so this passes only if the loaded scene itself answers the
// key.
TEST(KnifeSceneScreenshotKey, PressingPInTheKnifeSceneAsksForAScreenshot) {
    harness::Harness h;
    h.LoadScene(scenes::kKnifeScene);
    h.Step(2);
    h.PressKey("p");
    h.Step(1);
    ASSERT_EQ(platform::ScreenCapture::requests().size(), 1u);
    EXPECT_TRUE(h.log().Contains("ScreenImage="));
}

}  // namespace

namespace {

TEST(KnifeSceneScreenshotKey, TwoPressesWriteTwoPngFilesNamedByDateAndTime) {
    harness::Harness h;
    platform::SdlWindow window(platform::SdlWindowOptions{540, 960, true, "test"});
    ASSERT_TRUE(window.ok()) << window.error();
    // The renderer is built on the window and declared after it, so it is destroyed first.
    platform::SdlRenderer renderer(window);
    renderer.InstallScreenCapture();
    h.LoadScene(scenes::kKnifeScene);
    // The step comes first because it handles the key and asks for the shot; the draw then
    // produces the picture to be saved.
    auto frame = [&] {
        h.Step(1);
        renderer.DrawFrame();
    };
    frame();
    h.PressKey("p");
    frame();
    h.PressKey("p");
    frame();
    // A press takes the toast down, so one more frame without a key is needed before the second
    // shot's toast can show.
    frame();
    ASSERT_NE(platform::Toast::Showing(), nullptr);
    EXPECT_EQ(platform::Toast::Showing()->text(), ScreenCut::kSaved);
    std::filesystem::path folder = h.dataFolder() / "Screenshots";
    std::vector<std::filesystem::path> files;
    // Directory order is unspecified, so the checks below treat both files alike and never expect
    // a particular one first.
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0].filename(), files[1].filename());
    for (const auto& f : files) {
        EXPECT_EQ(f.extension(), ".png");
        EXPECT_GT(std::filesystem::file_size(f), 1000u) << "a real picture of the frame";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The system clock names these files, so the rest of the date cannot be
        // fixed.
        EXPECT_EQ(f.filename().string().rfind("Fingertip 20", 0), 0u) << f;
    }
}

}  // namespace
