// The CPU painter: shapes cover the area they should with soft edges, paint blends "over", and
// clipping, gradients, copies and bad coordinates behave.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/render/PixelCanvas.h"

using platform::Color;
using platform::PixelCanvas;
using platform::Vector2;

namespace {

// The area painted, in pixels: each pixel counts by its alpha.
float PaintedArea(const PixelCanvas& c) {
    float sum = 0;
    // Pixels are stored as four bytes with alpha last, so the walk starts at byte 3 and steps by
    // 4; an alpha of 128 adds about 0.502 of a pixel.
    for (size_t i = 3; i < c.pixels().size(); i += 4) sum += static_cast<float>(c.pixels()[i]) / 255.0f;
    return sum;
}

struct AreaCase {
    const char* shape;
    std::function<void(PixelCanvas&)> draw;
    float area;
    // False only where every edge lies on a pixel boundary, so that no pixel may be partly
    // covered.
    bool soft = true;
};

TEST(PixelCanvasTest, ShapesCoverTheirAreaWithSoftEdges) {
    constexpr float kPi = 3.14159265f;
    const Color w = Color::White();
    const std::vector<Vector2> triangle = {{10, 10}, {150, 30}, {40, 140}};
    // Each expected area comes from geometry, in pixels. The rounded rectangle loses four corner
    // squares less a full circle, 9600 - 343 = about 9257; the triangle is half a cross product,
    // 0.5 * (18200 - 600) = 8800; the line has round ends, so a full circle of radius 5 is added
    // to its length times its width.
    const AreaCase cases[] = {
        {"whole-pixel rectangle", [&](PixelCanvas& c) { c.FillRect(10, 20, 110, 70, w); }, 100 * 50, false},
        {"half-pixel rectangle", [&](PixelCanvas& c) { c.FillRect(10.5f, 20.25f, 60.5f, 40.75f, w); }, 50 * 20.5f},
        {"ellipse", [&](PixelCanvas& c) { c.FillEllipse(80, 80, 60, 35, w); }, kPi * 60 * 35},
        {"circle", [&](PixelCanvas& c) { c.FillEllipse(80, 80, 20.5f, 20.5f, w); }, kPi * 20.5f * 20.5f},
        {"rounded rectangle", [&](PixelCanvas& c) { c.FillRoundedRect(10, 10, 130, 90, 20, w); },
         120 * 80 - (4 - kPi) * 20 * 20},
        {"triangle", [&](PixelCanvas& c) { c.FillPolygon(triangle, w); },
         0.5f * std::fabs((150 - 10) * (140 - 10) - (40 - 10) * (30 - 10))},
        {"thick line", [&](PixelCanvas& c) { c.DrawLine({20, 20}, {120, 120}, 10, w); },
         std::sqrt(2.0f) * 100 * 10 + kPi * 5 * 5},
    };
    for (const AreaCase& k : cases) {
        // A fresh transparent canvas for each case, so the alpha sum holds this shape alone.
        PixelCanvas c(160, 160);
        k.draw(c);
        EXPECT_NEAR(PaintedArea(c), k.area, k.area * 0.01f) << k.shape;
        // Soft edges: an outline off the pixel grid leaves pixels partly covered.
        int partial = 0;
        for (size_t i = 3; i < c.pixels().size(); i += 4) partial += c.pixels()[i] > 0 && c.pixels()[i] < 255;
        EXPECT_EQ(partial > 0, k.soft) << k.shape;
    }
    PixelCanvas c(160, 160);
    c.FillEllipse(80, 80, 60, 35, w);
    // The second point lies 38 below the centre, past the vertical radius of 35 but within the
    // horizontal 60, so swapped radii would show here.
    EXPECT_EQ(c.PixelAt(80, 80)[3], 255);
    EXPECT_EQ(c.PixelAt(80, 118)[3], 0);
}

TEST(PixelCanvasTest, PaintBlendsOverWhatIsThere) {
    struct Case {
        const char* what;
        Color under;
        Color paint;
        std::array<uint8_t, 4> expected;
    };
    // Colours are kept unmultiplied by alpha. Half over half: the alpha is 0.5 + 0.502 * 0.5 =
    // 0.751, stored as 192; red is 0.5 / 0.751, giving 170, and blue 0.251 / 0.751, giving 85.
    const Case cases[] = {
        {"opaque over anything", {0, 0, 1, 1}, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"half over opaque", {0, 0, 1, 1}, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
        {"half over nothing keeps its colour", Color::Clear(), {1, 0, 0, 0.5f}, {255, 0, 0, 128}},
        {"half over half (the half below is stored as 128)", {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {170, 0, 85, 192}},
        {"nothing over opaque", {0, 1, 0, 1}, Color::Clear(), {0, 255, 0, 255}},
    };
    for (const Case& k : cases) {
        PixelCanvas c(4, 4, k.under);
        c.FillRect(0, 0, 4, 4, k.paint);
        EXPECT_EQ(c.PixelAt(1, 1), k.expected) << k.what;
    }
}

TEST(PixelCanvasTest, GradientsRunTopToBottomAndClipAndCopiesStayInBounds) {
    PixelCanvas c(8, 101, Color::Black());
    // The gradient ends sit on the centres of the first and last rows, so those rows get the pure
    // end colours, and row 50, centred at 50.5, is exactly halfway: 127.5 rounds to 128.
    c.FillRect(0, 0, 8, 101, PixelCanvas::Paint::Gradient({1, 0, 0, 1}, {0, 0, 1, 1}, 0.5f, 100.5f));
    EXPECT_EQ(c.PixelAt(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(c.PixelAt(0, 50), (std::array<uint8_t, 4>{128, 0, 128, 255}));
    EXPECT_EQ(c.PixelAt(0, 100), (std::array<uint8_t, 4>{0, 0, 255, 255}));

    PixelCanvas clipped(20, 20, Color::Black());
    // The arguments are two corners, not a corner and a size: (12, 12) lies inside the ellipse and
    // must stay black. So must (4, 7), just left of the clip.
    clipped.SetClip(5, 5, 10, 10);
    clipped.FillEllipse(10, 10, 9, 9, Color::White());
    clipped.ResetClip();
    EXPECT_EQ(clipped.PixelAt(7, 7)[0], 255);
    EXPECT_EQ(clipped.PixelAt(12, 12)[0], 0);
    EXPECT_EQ(clipped.PixelAt(4, 7)[0], 0);

    // Here the last two arguments are a width and a height. Crop column 0 is source column -2, and
    // column 9 is source column 7, which was painted.
    PixelCanvas crop = clipped.Crop(-2, 5, 10, 3);
    EXPECT_EQ(crop.width(), 10);
    EXPECT_EQ(crop.PixelAt(0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0})) << "outside the source is transparent";
    EXPECT_EQ(crop.PixelAt(9, 0)[0], 255);

    PixelCanvas target(6, 6, Color::Black());
    target.Draw(crop, 2, 2);  // reaches past the target's edge
    // Target column 5 takes crop column 3, which is source column 1; target row 2 takes crop row
    // 0, source row 5.
    EXPECT_EQ(target.PixelAt(5, 2), clipped.PixelAt(1, 5));
    EXPECT_EQ(target.PixelAt(2, 2)[3], 255) << "a transparent source pixel leaves the target as it was";

    // The left 2x2 block is split by columns and the right one by rows, each half white, so both
    // must average to 127.5, rounded to 128, whichever way the white runs.
    PixelCanvas checker(4, 2, Color::Black());
    checker.FillRect(0, 0, 1, 2, Color::White());
    checker.FillRect(2, 0, 4, 1, Color::White());
    PixelCanvas half = checker.Downsample(2);
    ASSERT_EQ(half.width(), 2);
    EXPECT_EQ(half.PixelAt(0, 0), (std::array<uint8_t, 4>{128, 128, 128, 255}));
    EXPECT_EQ(half.PixelAt(1, 0), (std::array<uint8_t, 4>{128, 128, 128, 255}));
}

TEST(PixelCanvasTest, BadCoordinatesDrawNothingAndDoNotFault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    PixelCanvas c(16, 16);
    c.FillRect(nan, 0, 10, 10, Color::White());
    // The right and bottom edges come before the left and top: an inverted rectangle is empty, not
    // reordered.
    c.FillRect(10, 10, 2, 2, Color::White());
    c.FillEllipse(8, 8, nan, 4, Color::White());
    c.FillEllipse(8, 8, -3, 4, Color::White());
    c.FillRoundedRect(0, 0, inf, inf, 4, Color::White());
    c.DrawLine({nan, 0}, {4, 4}, 3, Color::White());
    c.DrawLine({0, 0}, {4, 4}, -1, Color::White());
    const std::vector<Vector2> two = {{0, 0}, {5, 5}};
    c.FillPolygon(two, Color::White());
    // Finite, but far beyond the range of an int, so the bounds must be limited before they become
    // pixel indices.
    c.FillEllipse(1e30f, -1e30f, 5, 5, Color::White());
    EXPECT_EQ(PaintedArea(c), 0.0f);

    PixelCanvas empty(0, 5);
    empty.FillRect(0, 0, 5, 5, Color::White());
    EXPECT_TRUE(empty.pixels().empty());
    // A 2 by 2 canvas needs 16 bytes; given 15, the result is an empty canvas.
    EXPECT_EQ(PixelCanvas::FromPixels(2, 2, std::vector<uint8_t>(15)).width(), 0) << "pixels that do not fit the size";
}

}  // namespace
