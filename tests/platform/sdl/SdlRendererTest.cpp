// The headless SDL renderer: fills draw their share of pixels, alpha blends, sprites keep their
// orientation, texts draw inside their box, and screenshots are written as PNG files.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/render/ScreenCapture.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// Scene registration is off because these tests build their own canvas and check the pixels of the
// whole frame.
harness::HarnessOptions Bare() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

struct Pixel {
    int r, g, b, a;
};

// A 540 x 960 headless frame: the 1080 x 1920 canvas at half scale.
class SdlRendererTest : public ::testing::Test {
protected:
    // The canvas is created in the body, once the harness exists. The renderer is built from the
    // window, so window has to be declared before it.
    SdlRendererTest() : h(Bare()), window(SdlWindowOptions{540, 960, true, "test"}), renderer(window) {
        canvas = &UI::CreateCanvas("Canvas");
    }

    // Position and size are in canvas units, measured from the centre of the canvas, and halve on
    // screen: position -200 and size 400 give a centre at 270 - 100 = 170 and a span of 70 to 270.
    Image& AddImage(const std::string& name, Vector2 pos, Vector2 size, Color color) {
        GameObject& obj = UI::CreateObject(name, canvas->transform());
        UI::RectOf(obj).sizeDelta(size);
        UI::RectOf(obj).anchoredPosition(pos);
        Image& img = obj.AddComponent<Image>();
        img.color(color);
        return img;
    }

    // The step comes first so that the frame drawn includes what the test has just changed. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void Draw() {
        h.Step();
        renderer.DrawFrame();
        pixels = window.ReadPixels();
        ASSERT_EQ(pixels.size(), 540u * 960u * 4u);
    }

    // Screen pixels with the origin at the bottom-left, as the UI counts them.
    Pixel At(int x, int y) const {
        // ReadPixels gives the top row first, four bytes a pixel, so y is flipped: At(0, 959)
        // reads byte 0, and At(270, 480) reads row 479. x must be 0 to 539 and y 0 to 959, as
        // nothing checks the range.
        size_t i = (static_cast<size_t>(959 - y) * 540 + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    int CountRed() const {
        int n = 0;
        // The limit on green keeps white pixels out of the count; blue is not looked at.
        for (size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] > 127 && pixels[i + 1] < 64 ? 1 : 0;
        return n;
    }

    // The order of these three matters at both ends: the renderer is built last from the window,
    // and goes first when the fixture is torn down.
    harness::Harness h;
    SdlWindow window;
    SdlRenderer renderer;
    GameObject* canvas = nullptr;
    // Empty until the first Draw, so At must not be called before it.
    std::vector<uint8_t> pixels;
};

TEST_F(SdlRendererTest, FillsDrawTheirShareOfPixels) {
    ASSERT_TRUE(window.ok()) << window.error();
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 filledPoint;  // screen pixels that must be red
        Vector2 emptyPoint;   // and that must not
    };
    // The image covers screen pixels 70..270 x 380..580.
    const Case cases[] = {
        {"radial quarter from the top", Image::FillMethod::Radial360, Image::Top360, 0.25f, {220, 530}, {120, 530}},
        {"radial three quarters from the top", Image::FillMethod::Radial360, Image::Top360, 0.75f, {120, 430}, {120, 530}},
        {"radial 0.4 from the bottom", Image::FillMethod::Radial360, Image::Bottom360, 0.4f, {120, 470}, {220, 470}},
        {"horizontal 0.3 from the left", Image::FillMethod::Horizontal, Image::Left, 0.3f, {90, 480}, {200, 480}},
        {"horizontal 0.7 from the right", Image::FillMethod::Horizontal, Image::Right, 0.7f, {200, 480}, {90, 480}},
    };
    // Radial fills run clockwise from their origin around the image's centre at (170, 480). A
    // quarter from the top is therefore the upper right, with (220, 530) red and (120, 530) not.
    // The horizontal fill of 0.3 from the left covers x 70 to 130, so 90 is red and 200 is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image& img = AddImage("Fill", {-200, 0}, {400, 400}, Color{1, 0, 0, 1});
        img.type = Image::Type::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        // The whole image is 200 x 200 = 40000 screen pixels, so an amount of 0.25 should give
        // about 10000 red ones, with 600 allowed either way.
        img.fillAmount(c.amount);
        Draw();
        // Only the pixels along the cut edges may go either way.
        EXPECT_NEAR(CountRed(), c.amount * 200 * 200, 0.015 * 200 * 200);
        EXPECT_GT(At(static_cast<int>(c.filledPoint.x), static_cast<int>(c.filledPoint.y)).r, 127);
        EXPECT_LT(At(static_cast<int>(c.emptyPoint.x), static_cast<int>(c.emptyPoint.y)).r, 128);
        // Each case counts red over the whole frame, so this image has to be gone before the next
        // one is drawn.
        DestroyImmediate(img.gameObject());
    }
}

// A plain rectangle is drawn as a rectangle fill, at any fraction of a pixel: it covers the pixels
// SDL's software rasteriser gives its two triangles, and blends to the same colours within a step.
TEST_F(SdlRendererTest, PlainRectanglesCoverThePixelsOfTheirTriangles) {
    ASSERT_TRUE(window.ok()) << window.error();
    SdlWindow bare(SdlWindowOptions{540, 960, true, "bare"});
    ASSERT_TRUE(bare.ok()) << bare.error();
    struct Case {
        const char* what;
        float x0, y0, x1, y1;  // screen pixels, origin bottom-left
        float alpha;
    };
    const Case cases[] = {
        {"whole pixels, opaque", 10, 20, 110, 220, 1},
        {"a dimmer above a band at 59.4", 0, 59.4f, 540, 960, 0.65f},
        {"every edge at a fraction, opaque", 30.7f, 40.2f, 200.5f, 300.9f, 1},
        {"every edge at a fraction, blended", 0.3f, 0.6f, 333.3f, 444.4f, 0.4f},
        {"thinner than a pixel, across a pixel edge", 50.6f, 60.1f, 51.3f, 300, 1},
        {"partly off the screen", -20.5f, 900.5f, 100.25f, 1000, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawItem item;
        item.color = Color{0.9f, 0.1f, 0.2f, c.alpha};
        item.vertices = {UIVertex{{c.x0, c.y0}}, UIVertex{{c.x0, c.y1}}, UIVertex{{c.x1, c.y1}}, UIVertex{{c.x1, c.y0}}};
        item.indices = {0, 1, 2, 2, 3, 0};
        DrawList list;
        list.items.push_back(item);
        for (SDL_Renderer* r : {window.renderer(), bare.renderer()}) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 20, 140, 60, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        renderer.DrawUI(list);
        // The same two triangles handed to SDL as they are.
        const SDL_Color color{230, 26, 51, static_cast<Uint8>(std::lround(c.alpha * 255))};
        std::vector<SDL_Vertex> corners;
        for (const UIVertex& v : item.vertices) corners.push_back(SDL_Vertex{{v.position.x, 960 - v.position.y}, color, {0, 0}});
        SDL_SetRenderDrawBlendMode(bare.renderer(), c.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_RenderGeometry(bare.renderer(), nullptr, corners.data(), 4, item.indices.data(), 6), 0);
        SDL_RenderFlush(bare.renderer());
        const std::vector<uint8_t> drawn = window.ReadPixels(), triangles = bare.ReadPixels();
        ASSERT_EQ(drawn.size(), triangles.size());
        size_t differ = 0, covered = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            differ += std::abs(drawn[i] - triangles[i]) > 2 ? 1 : 0;
            covered += i % 4 == 1 && triangles[i] != 140 ? 1 : 0;
        }
        EXPECT_EQ(differ, 0u);
        EXPECT_GT(covered, 0u);
    }
}

TEST_F(SdlRendererTest, HalfTransparentImageBlendsWithWhatIsBeneath) {
    ASSERT_TRUE(window.ok()) << window.error();
    AddImage("Red", {0, 0}, {1080, 1920}, Color{1, 0, 0, 1});
    AddImage("Veil", {0, 400}, {400, 400}, Color{1, 1, 1, 0.5f});
    GameObject& group = UI::CreateObject("Group", canvas->transform());
    group.AddComponent<CanvasGroup>().alpha(0.5f);
    Image& faded = AddImage("Faded", {0, -400}, {400, 400}, Color{0, 0, 1, 1});
    // Under the group the image's own alpha of 1 is multiplied by the group's 0.5, so blue over
    // red should come out near (128, 0, 128).
    faded.transform().SetParent(&group.transform());
    Draw();
    // The veil's centre is 400 canvas units up, at 480 + 200 = 680 on screen. Half white over pure
    // red keeps red at 255 and lifts green and blue to about 128.
    Pixel veil = At(270, 680);
    EXPECT_NEAR(veil.r, 255, 3);  // the software blend rounds down a little
    EXPECT_NEAR(veil.g, 128, 2);
    EXPECT_NEAR(veil.b, 128, 2);
    Pixel half = At(270, 280);  // blue at group alpha 0.5 over red
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_NEAR(half.b, 128, 2);
    // Both squares cover x 170 to 370, so this corner shows the red background alone, with no
    // blending and therefore exact values.
    Pixel plain = At(20, 20);
    EXPECT_EQ(plain.r, 255);
    EXPECT_EQ(plain.g, 0);
}

TEST_F(SdlRendererTest, SpritePixelsKeepTheirOrientation) {
    ASSERT_TRUE(window.ok()) << window.error();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "quadrants";
    sprite->width = 2;
    sprite->height = 2;
    // Top row first: red, green; bottom row: blue, white.
    sprite->Pixels() = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Image& img = AddImage("Quadrants", {0, 0}, {400, 400}, Color::White());
    img.sprite(sprite);
    Draw();
    // Each of the four sprite pixels is stretched to 100 x 100 on screen. The points lie 50 pixels
    // from the image's centre both ways, in the middle of each quarter, where smoothing between
    // neighbours does not reach.
    Pixel topLeft = At(220, 530), topRight = At(320, 530), bottomLeft = At(220, 430), bottomRight = At(320, 430);
    EXPECT_GT(topLeft.r, 200);
    EXPECT_LT(topLeft.g, 60);
    EXPECT_GT(topRight.g, 200);
    EXPECT_LT(topRight.r, 60);
    EXPECT_GT(bottomLeft.b, 200);
    EXPECT_LT(bottomLeft.r, 60);
    EXPECT_GT(bottomRight.r, 200);
    EXPECT_GT(bottomRight.g, 200);
}

// Pictures are copied from a copy kept at the size they show at; a size other than a sprite's
// first is made once it held for two frames, and its first frame draws the picture scaled. Both
// cover the same pixels, wherever the picture lands between pixels, opaque or blended
// (nearest-texel sampling may pick a neighbouring texel here and there, so a soft edge's faintest
// pixels, as on a rounded panel's corners, may go either way).
TEST_F(SdlRendererTest, PicturesCopiedAtDisplaySizeCoverThePixelsOfAScaledDraw) {
    ASSERT_TRUE(window.ok()) << window.error();
    auto picture = std::make_shared<Sprite>();
    picture->name = "pattern";
    picture->width = 512;
    picture->height = 384;
    std::vector<uint8_t> rgba(512u * 384u * 4u);
    for (size_t i = 0; i < 512u * 384u; ++i) {
        const size_t x = i % 512, y = i / 512;
        rgba[i * 4] = static_cast<uint8_t>(x / 2);
        rgba[i * 4 + 1] = static_cast<uint8_t>(((x / 3 + y / 5) % 2) * 255);
        rgba[i * 4 + 2] = static_cast<uint8_t>(y * 2 / 3);
        rgba[i * 4 + 3] = 255;
    }
    picture->SetPixels(std::move(rgba));
    AddImage("Ground", {0, 0}, {1080, 1920}, Color{0.2f, 0.6f, 0.3f, 1});
    Image& between = AddImage("Between", {-301, -501}, {401, 303}, Color::White());
    Image& faded = AddImage("Faded", {3, -201}, {601, 451}, Color{1, 1, 1, 0.6f});
    between.sprite(picture);
    faded.sprite(picture);
    Draw();
    Draw();
    for (Image* img : {&between, &faded}) {
        RectTransform& rect = UI::RectOf(img->gameObject());
        rect.sizeDelta(rect.sizeDelta() + Vector2(3, 5));
    }
    Draw();
    const std::vector<uint8_t> scaled = pixels;
    Draw();
    ASSERT_EQ(pixels.size(), scaled.size());
    const std::vector<uint8_t> ground(pixels.begin(), pixels.begin() + 4);  // a corner, no picture there
    auto shows = [&](const std::vector<uint8_t>& frame, size_t at) {
        return !std::equal(ground.begin(), ground.end(), frame.begin() + static_cast<std::ptrdiff_t>(at));
    };
    size_t coveredDiffer = 0, covered = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const bool now = shows(pixels, i), before = shows(scaled, i);
        coveredDiffer += now != before ? 1 : 0;
        covered += now ? 1 : 0;
    }
    EXPECT_EQ(coveredDiffer, 0u);
    EXPECT_GT(covered, 80'000u);  // the pictures are there, and only there
    EXPECT_LT(covered, 150'000u);
}

TEST_F(SdlRendererTest, RecipeSpritesDrawTheirShape) {
    ASSERT_TRUE(window.ok()) << window.error();
    auto coin = std::make_shared<Sprite>();
    coin->name = "coin";
    // This sprite is given no pixels, only a shape, a size and a tint, from which its picture has
    // to be made.
    coin->shape = "circle";
    coin->width = coin->height = 100;
    coin->tint = Color{1, 0, 0, 1};
    Image& img = AddImage("Coin", {0, 0}, {400, 400}, Color::White());
    img.sprite(coin);
    // The box is 200 x 200 on screen, so the circle should cover about 31416 pixels; the count
    // below allows 800 either way.
    Draw();
    EXPECT_GT(At(270, 480).r, 200);   // centre
    // The point is 95 left of the centre and 95 below it, about 134 away, while the circle's
    // radius is 100.
    EXPECT_LT(At(175, 385).r, 60);    // corner of the box, outside the circle
    // A circle covers pi/4 of its box.
    EXPECT_NEAR(CountRed(), 3.14159 / 4 * 200 * 200, 0.02 * 200 * 200);
}

// A rounded recipe shown far larger than its small mask keeps a smooth corner: every row of the
// corner's curve ends at its own place, where a scaled-up mask repeats each row as a step.
TEST_F(SdlRendererTest, RecipeCornersStaySmoothFarAboveTheirMaskSize) {
    ASSERT_TRUE(window.ok()) << window.error();
    auto bar = std::make_shared<Sprite>();
    bar->name = "bar";
    bar->shape = "rounded";
    bar->width = 1024;
    bar->height = 40;  // a mask of 256 x 10
    bar->tint = Color{1, 0, 0, 1};
    Image& img = AddImage("Bar", {0, 0}, {800, 800}, Color::White());
    img.sprite(bar);
    Draw();
    // The box spans x 70..470 and y 280..680; its corner radius is 80 pixels.
    auto row = [&](int y) {
        std::vector<int> reds;
        for (int x = 70; x < 150; ++x) reds.push_back(At(x, y).r);
        return reds;
    };
    int repeats = 0;
    for (int y = 600; y < 676; ++y) repeats += row(y) == row(y + 1) ? 1 : 0;
    EXPECT_LE(repeats, 4);
    EXPECT_LT(At(71, 679).r, 40);   // the corner itself is clear
    EXPECT_GT(At(110, 600).r, 200);  // inside the curve
}

TEST_F(SdlRendererTest, TextDrawsInsideItsBoxAndEmptyTextDrawsNothing) {
    ASSERT_TRUE(window.ok()) << window.error();
    GameObject& obj = UI::CreateObject("Score", canvas->transform());
    UI::RectOf(obj).sizeDelta({600, 200});
    Text& text = obj.AddComponent<Text>();
    text.fontSize = 80;
    text.alignment = TextAnchor::MiddleCenter;
    text.color(Color{1, 1, 1, 1});
    Draw();  // empty: nothing drawn, nothing fails
    // ASSERT stops at the first lit pixel; EXPECT could report one failure for each of the 518400
    // pixels.
    for (size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i], 0);

    text.text("Level12");
    Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (At(x, y).r < 128) continue;
            // The box of 600 x 200 canvas units is 300 x 100 on screen, centred at (270, 480): x
            // from 120 up to 420, y from 430 up to 530, upper ends excluded. Pixels dimmer than
            // 128 were passed over above, so faint glyph edges do not count.
            bool inBox = x >= 120 && x < 420 && y >= 430 && y < 530;
            (inBox ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, SceneStepComesBeforeTheCanvasAndTheOverlayAfter) {
    ASSERT_TRUE(window.ok()) << window.error();
    int calls = 0;
    renderer.SetSceneStep([&calls](SDL_Renderer*, int width, int height) {
        ++calls;
        EXPECT_EQ(width, 540);
        EXPECT_EQ(height, 960);
    });
    AddImage("Veil", {0, 0}, {400, 400}, Color{0, 1, 0, 1});
    // The overlay comes last, over the canvas.
    renderer.overlay = [](const Letterbox&) {
        DrawList list;
        DrawItem quad;
        quad.color = Color{1, 0, 0, 1};
        quad.corners = {Vector2(260, 470), Vector2(260, 490), Vector2(280, 490), Vector2(280, 470)};
        for (Vector2 c : quad.corners) quad.vertices.push_back({c, {0, 0}});
        quad.indices = {0, 1, 2, 0, 2, 3};
        list.items.push_back(quad);
        return std::vector<DrawList>{list};
    };
    Draw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(At(200, 480).g, 255);
    EXPECT_EQ(At(270, 480).r, 255);
    EXPECT_EQ(At(270, 480).g, 0);
}

TEST_F(SdlRendererTest, ScreenshotRequestIsWrittenAsPng) {
    ASSERT_TRUE(window.ok()) << window.error();
    AddImage("Red", {0, 0}, {1080, 1920}, Color{1, 0, 0, 1});
    renderer.InstallScreenCapture();
    auto path = std::filesystem::temp_directory_path() / ("ft-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    ScreenCapture::CaptureScreenshot(path.string());
    // The file is looked for only after this frame, since the request is served by drawing one.
    Draw();
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good());
    // A PNG file opens with 8 signature bytes, then the header chunk's length and type, 4 bytes
    // each. Width and height follow at offsets 16 and 20, so 24 bytes are enough.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(head, signature, 8), 0);
    // PNG numbers have their highest byte first: 540 is stored as 0, 0, 2, 28, and 2 * 256 + 28 =
    // 540. The array is unsigned so that bytes above 127 do not turn negative.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);
    EXPECT_TRUE(h.log().Contains("screenshot written"));
    // Closed before the removal, because some systems do not delete a file that is still open.
    in.close();
    std::filesystem::remove(path);
}

}  // namespace

// A window on a still screen draws nothing; any change of what it shows, an uncovered window and a
// screenshot asked for each draw the frame again.
TEST_F(SdlRendererTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    ASSERT_TRUE(window.ok()) << window.error();
    Image& img = AddImage("Square", {0, 0}, {200, 200}, Color{1, 0, 0, 1});
    h.Step();
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    h.Step();
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    img.color(Color{0, 1, 0, 1});
    h.Step();
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    pixels = window.ReadPixels();
    EXPECT_EQ(At(270, 480).g, 255);
    UI::RectOf(img.gameObject()).anchoredPosition({10, 0});
    h.Step();
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    renderer.Invalidate();
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    renderer.overlay = [](const Letterbox&) {
        DrawList list;
        DrawItem quad;
        quad.corners = {Vector2(0, 0), Vector2(0, 10), Vector2(10, 10), Vector2(10, 0)};
        for (Vector2 c : quad.corners) quad.vertices.push_back({c, {0, 0}});
        quad.indices = {0, 1, 2, 0, 2, 3};
        list.items.push_back(quad);
        return std::vector<DrawList>{list};
    };
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_FALSE(renderer.DrawFrameIfChanged());
    renderer.InstallScreenCapture();
    auto path = std::filesystem::temp_directory_path() /
                ("ft-still-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    ScreenCapture::CaptureScreenshot(path.string());
    EXPECT_TRUE(renderer.DrawFrameIfChanged());
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}
