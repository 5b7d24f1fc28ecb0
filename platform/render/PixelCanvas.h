// PixelCanvas: a CPU painter into RGBA8 pixels: anti-aliased shapes, thick lines, gradients, blending.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

// Coordinates are pixels with y growing downwards; pixel (x, y) covers [x, x+1) x [y, y+1), so a
// shape edge at 10.5 half-covers column 10. Every shape blends "over" what is there, its alpha
// scaled by how much of each pixel it covers. Results depend only on the calls made.
class PixelCanvas {
public:
    // A solid colour, or a vertical gradient from `top` at y0 to `bottom` at y1 (clamped beyond).
    struct Paint {
        Color top = Color::White();
        Color bottom = Color::White();
        float y0 = 0.0f;
        float y1 = 0.0f;

        Paint() = default;
        Paint(Color solid) : top(solid), bottom(solid) {}  // NOLINT: a colour is a paint
        static Paint Gradient(Color top, Color bottom, float y0, float y1);
        Color At(float y) const;
        bool IsSolid() const { return top == bottom; }
    };

    PixelCanvas() = default;
    // Sizes below 1 make an empty canvas that ignores drawing.
    PixelCanvas(int width, int height, Color fill = Color::Clear());
    // A canvas over existing RGBA8 pixels; empty when their number does not fit the size.
    static PixelCanvas FromPixels(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // The pixel's four bytes; (0, 0, 0, 0) outside the canvas.
    std::array<uint8_t, 4> PixelAt(int x, int y) const;

    // Replaces every pixel inside the clip (no blending).
    void Fill(Color color);
    // Drawing stays inside [x0, x1) x [y0, y1) (clamped to the canvas) until ResetClip.
    void SetClip(int x0, int y0, int x1, int y1);
    void ResetClip();

    void FillRect(float x0, float y0, float x1, float y1, const Paint& paint);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint);
    void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint);
    // The even-odd rule decides inside, so a self-crossing outline leaves holes.
    void FillPolygon(std::span<const Vector2> points, const Paint& paint);
    // A stroke with round ends.
    void DrawLine(Vector2 from, Vector2 to, float thickness, const Paint& paint);
    // A polyline of round-ended strokes.
    void DrawPolyline(std::span<const Vector2> points, float thickness, const Paint& paint);

    // Blends another canvas over this one with its top-left corner at (x, y).
    void Draw(const PixelCanvas& source, int x, int y);
    // A copy of a rectangle; parts outside this canvas are transparent.
    PixelCanvas Crop(int x, int y, int w, int h) const;
    // Each factor x factor block averaged into one pixel (sizes rounded down).
    PixelCanvas Downsample(int factor) const;

    std::shared_ptr<Sprite> ToSprite(std::string name) const;

private:
    struct Bounds {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // The pixels a shape spanning [x0, x1] x [y0, y1] can touch, inside the clip.
    Bounds Touched(float x0, float y0, float x1, float y1) const;
    void Blend(int x, int y, const Color& color, float coverage);
    // Fills a shape given as a signed distance (negative inside) over its bounds.
    template <class Distance>
    void FillByDistance(Bounds b, const Paint& paint, Distance distance);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    Bounds clip_;
};

}  // namespace platform
