// A window of any shape shows the portrait game area centred with bars: where the area sits, how
// window points map into it (presses in the bars are dropped, a held finger is clamped to the edge),
// and that the frame, the camera's clear and the canvases stay inside it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

harness::HarnessOptions Bare() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

TEST(LetterboxTest, TheGameAreaIsTheLargestPortraitAreaCentred) {
    struct Case {
        int w, h;
        Letterbox expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the game's own shape: no bars
        {1080, 1920, {0, 0, 1080, 1920}},  // larger, same shape
        {1280, 720, {437, 0, 405, 720}},   // landscape: bars left and right
        {800, 960, {130, 0, 540, 960}},    // wider than portrait
        {540, 1200, {0, 120, 540, 960}},   // taller than portrait: bars above and below
        {541, 960, {0, 0, 540, 960}},      // a pixel off the shape: no visible bar
        {160, 160, {35, 0, 90, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Letterbox box = Letterbox::Fit(c.w, c.h, 9, 16);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
    EXPECT_TRUE(Letterbox::Fit(700, 300, 0, 0).FillsWindow(700, 300));
}

// A browser canvas draws at the display's density up to the cap and is stretched beyond it; a
// density the page cannot give (0, NaN) draws one pixel per CSS pixel, and no size is below 1 x 1.
TEST(LetterboxTest, ACanvasDrawsAtTheDisplaysDensityUpToTheCap) {
    struct Case {
        int w, h;
        double ratio, cap;
        int pixelsWide, pixelsHigh;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {390, 844, 3, 2, 780, 1688},     // a phone at 3: drawn at 2
        {390, 844, 2, 2, 780, 1688},
        {390, 844, 1, 2, 390, 844},      // a desktop browser
        {412, 915, 2.625, 2, 824, 1830},
        {375, 667, 1.5, 2, 563, 1001},   // rounded to whole pixels
        {390, 844, 3, 0, 1170, 2532},    // no cap
        {390, 844, 0, 2, 390, 844},
        {390, 844, nan, 2, 390, 844},
        {0, -5, 3, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.ratio));
        const PixelSize size = CanvasPixels(c.w, c.h, c.ratio, c.cap);
        EXPECT_EQ(size.width, c.pixelsWide);
        EXPECT_EQ(size.height, c.pixelsHigh);
    }
}

TEST(LetterboxTest, WindowPointsMapIntoTheGameFromItsBottomLeft) {
    struct Case {
        int w, h;
        Vector2 window;
        bool inside;
        Vector2 game;  // ToGame when inside; ToGameClamped always
    };
    const Case cases[] = {
        {540, 960, {100, 200}, true, {100, 760}},
        {1280, 720, {437, 0}, true, {0, 720}},         // the area's top-left corner
        {1280, 720, {640, 360}, true, {203, 360}},     // the window's centre is the game's
        {1280, 720, {841, 719}, true, {404, 1}},
        {1280, 720, {436, 360}, false, {0, 360}},      // the left bar
        {1280, 720, {842, 360}, false, {405, 360}},    // the right bar
        {1280, 720, {1279, 0}, false, {405, 720}},
        {540, 1200, {270, 50}, false, {270, 960}},     // the top bar
        {540, 1200, {270, 1150}, false, {270, 0}},     // the bottom bar
        {540, 1200, {270, 600}, true, {270, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.window.x) + ", " +
                     std::to_string(c.window.y));
        Letterbox box = Letterbox::Fit(c.w, c.h, 9, 16);
        std::optional<Vector2> at = box.ToGame(c.window);
        EXPECT_EQ(at.has_value(), c.inside);
        if (at) {
            EXPECT_EQ(*at, c.game);
        }
        EXPECT_EQ(box.ToGameClamped(c.window), c.game);
    }
}

// A landscape headless surface: SDL events carry surface pixels, as a window's drawable pixels.
class LandscapeWindow : public ::testing::Test {
protected:
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Pump() {
        ASSERT_TRUE(events.Pump(h.engine()));
        h.Step(1);
    }

    harness::Harness h{Bare()};
    SdlWindow window{SdlWindowOptions{1280, 720, true, "landscape"}};
    SdlEvents events{window};
};

TEST_F(LandscapeWindow, APressInTheBarsNeverReachesTheGame) {
    ASSERT_TRUE(window.ok()) << window.error();
    std::vector<Vector2> intercepted;
    events.interceptPress = [&](Vector2 at) {
        intercepted.push_back(at);
        return false;
    };
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 300);
    Pump();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(intercepted.empty());
    // Its drag into the game and its release stay dropped with it.
    PushMouse(SDL_MOUSEMOTION, 600, 300);
    PushMouse(SDL_MOUSEBUTTONUP, 600, 300);
    Pump();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    PushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(203, 360));
    ASSERT_EQ(intercepted.size(), 1u);
    EXPECT_EQ(intercepted[0], Vector2(203, 360));
}

TEST_F(LandscapeWindow, AHeldFingerDraggedIntoTheBarsStaysOnTheEdgeAndLetsGo) {
    ASSERT_TRUE(window.ok()) << window.error();
    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 100);
    Pump();
    ASSERT_TRUE(Input::GetMouseButton(0));
    PushMouse(SDL_MOUSEMOTION, 1200, 50);
    Pump();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(405, 670));
    PushMouse(SDL_MOUSEBUTTONUP, 1200, 800);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(405, 0));
}

TEST_F(LandscapeWindow, WithTheGameOnABotTheMouseOnlyReachesTheOverlay) {
    ASSERT_TRUE(window.ok()) << window.error();
    int presses = 0;
    events.interceptPress = [&](Vector2) {
        ++presses;
        return false;
    };
    events.pointerToGame = false;
    PushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    PushMouse(SDL_MOUSEMOTION, 650, 370);
    PushMouse(SDL_MOUSEBUTTONUP, 650, 370);
    Pump();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(LandscapeWindow, TheFrameIsDrawnInTheGameAreaWithBarsBeside) {
    ASSERT_TRUE(window.ok()) << window.error();
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<Camera>().backgroundColor = Color{0, 0, 1, 1};
    // A canvas image over the whole screen, whatever its size.
    GameObject& canvas = UI::CreateCanvas("Canvas");
    GameObject& band = UI::CreateObject("Band", canvas.transform());
    UI::RectOf(band).anchorMin({0, 0});
    UI::RectOf(band).anchorMax({1, 0});
    UI::RectOf(band).sizeDelta({0, 200});
    UI::RectOf(band).anchoredPosition({0, 100});
    band.AddComponent<Image>().color(Color{1, 0, 0, 1});
    SdlRenderer renderer(window);
    renderer.barColor = Color{0, 1, 0, 1};
    renderer.barArt = false;
    h.Step();
    renderer.DrawFrame();
    EXPECT_EQ(Input::screenWidth(), 405);
    EXPECT_EQ(Input::screenHeight(), 720);
    std::vector<uint8_t> pixels = window.ReadPixels();
    ASSERT_EQ(pixels.size(), 1280u * 720u * 4u);
    auto at = [&](int x, int yFromTop) {
        const uint8_t* p = &pixels[(static_cast<size_t>(yFromTop) * 1280 + static_cast<size_t>(x)) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    using RGB = std::array<int, 3>;
    EXPECT_EQ(at(100, 360), (RGB{0, 255, 0}));   // left bar
    EXPECT_EQ(at(1200, 360), (RGB{0, 255, 0}));  // right bar
    EXPECT_EQ(at(440, 360), (RGB{0, 0, 255}));   // the camera's clear, inside the area only
    EXPECT_EQ(at(838, 100), (RGB{0, 0, 255}));
    EXPECT_EQ(at(640, 700), (RGB{255, 0, 0}));   // the canvas's bottom band, inside the area
    EXPECT_EQ(at(430, 700), (RGB{0, 255, 0}));
    EXPECT_EQ(at(850, 700), (RGB{0, 255, 0}));

    // With the game's art in the bars, each shows the frame's edge beside it, veiled by the bar
    // colour: the camera's blue with the green laid over it, the band's red low down.
    renderer.barArt = true;
    renderer.barShade = 0.5f;
    renderer.DrawFrame();
    pixels = window.ReadPixels();
    for (int x : {100, 1200}) {
        const RGB mid = at(x, 360), low = at(x, 700);
        EXPECT_NEAR(mid[1], 128, 3) << x;
        EXPECT_NEAR(mid[2], 128, 3) << x;
        EXPECT_NEAR(low[0], 128, 3) << x;
        EXPECT_EQ(low[2], 0) << x;
    }
    EXPECT_EQ(at(440, 360), (RGB{0, 0, 255}));  // the game area itself is left as drawn
}

// The bars continue the game's background, not what stands at its edge nor what lies over it: a
// white block at the game's left edge shows beside it and fades out across the bar (never pulled
// across it whole), and an overlay over the whole game area leaves the bars as they were.
TEST_F(LandscapeWindow, TheBarsFadeWhatStandsAtTheEdgeAndLeaveOutTheOverlays) {
    ASSERT_TRUE(window.ok()) << window.error();
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<Camera>().backgroundColor = Color{0, 0, 1, 1};
    GameObject& canvas = UI::CreateCanvas("Canvas");
    GameObject& block = UI::CreateObject("Block", canvas.transform());
    UI::RectOf(block).anchorMin({0, 1});
    UI::RectOf(block).anchorMax({0, 1});
    UI::RectOf(block).pivot({0, 1});
    UI::RectOf(block).sizeDelta({32, 480});
    UI::RectOf(block).anchoredPosition({0, 0});
    block.AddComponent<Image>().color(Color::White());
    SdlRenderer renderer(window);
    renderer.barColor = Color{0, 0, 0, 1};
    renderer.barShade = 0;
    h.Step();
    renderer.DrawFrame();
    std::vector<uint8_t> pixels = window.ReadPixels();
    auto red = [&](int x, int yFromTop) { return static_cast<int>(pixels[(static_cast<size_t>(yFromTop) * 1280 + static_cast<size_t>(x)) * 4]); };
    ASSERT_EQ(red(440, 60), 255) << "the block stands at the game's left edge";
    const int near = red(430, 60), far = red(20, 60);
    EXPECT_GT(near, 60) << "beside the block the bar shows it, softened";
    EXPECT_LT(far * 2, near) << "further out it fades, not a stretched copy of the edge";
    EXPECT_LT(red(430, 600), 40) << "below the block the bar is the camera's blue";
    const std::vector<uint8_t> before = pixels;

    // An overlay over the whole game area (an ad, say) stays in it.
    renderer.overlay = [](const Letterbox& area) {
        DrawList list;
        list.screenWidth = area.width;
        list.screenHeight = area.height;
        DrawItem item;
        item.objectName = "Cover";
        item.color = Color{1, 0, 0, 1};
        const float w = static_cast<float>(area.width), hh = static_cast<float>(area.height);
        item.corners = {Vector2{0, 0}, Vector2{0, hh}, Vector2{w, hh}, Vector2{w, 0}};
        for (const Vector2& p : item.corners) item.vertices.push_back({p, {0, 0}});
        item.indices = {0, 1, 2, 0, 2, 3};
        list.items.push_back(std::move(item));
        return std::vector<DrawList>{list};
    };
    renderer.DrawFrame();
    pixels = window.ReadPixels();
    EXPECT_EQ(red(640, 360), 255) << "the overlay covers the game";
    for (int x : {20, 200, 430, 850, 1100, 1270}) {
        for (int y : {60, 360, 700}) {
            EXPECT_EQ(red(x, y), before[(static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4]) << x << "," << y;
        }
    }
}

// A real window (on the display-less video driver) resized while the game runs: the next frame and the
// next press follow the new size.
TEST(ResizedWindow, TheNextFrameAndPressFollowTheNewSize) {
    harness::Harness h{Bare()};
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window{SdlWindowOptions{540, 960, false, "resized"}};
    ASSERT_TRUE(window.ok()) << window.error();
    ASSERT_NE(window.window(), nullptr);
    SdlRenderer renderer(window);
    SdlEvents events(window);
    struct Size {
        int w, h;
        int screenW, screenH;
        Vector2 centre;  // where the window's centre lands in the game
    };
    const Size sizes[] = {{1280, 720, 405, 720, {203, 360}}, {600, 1200, 600, 1067, {300, 533}}, {540, 960, 540, 960, {270, 480}}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        SDL_SetWindowSize(window.window(), s.w, s.h);
        ASSERT_TRUE(events.Pump(h.engine()));
        h.Step(1);
        renderer.DrawFrame();
        EXPECT_EQ(window.pixelWidth(), s.w);
        EXPECT_EQ(Input::screenWidth(), s.screenW);
        EXPECT_EQ(Input::screenHeight(), s.screenH);
        EXPECT_EQ(window.ReadPixels().size(), static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4);
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = s.w / 2;
        press.button.y = s.h / 2;
        SDL_PushEvent(&press);
        SDL_Event release = press;
        release.type = SDL_MOUSEBUTTONUP;
        ASSERT_TRUE(events.Pump(h.engine()));
        h.Step(1);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::mousePosition(), s.centre);
        SDL_PushEvent(&release);
        events.Pump(h.engine());
        h.Step(1);
    }
}

}  // namespace
