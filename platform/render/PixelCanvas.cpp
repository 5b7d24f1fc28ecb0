/*
 * Paints antialiased shapes on the CPU into a buffer of RGBA bytes, four per pixel, row by row.
 * Shapes first ask Touched for the pixel range inside both their box and the clip, then work out
 * how much of each pixel they cover and pass that to Blend with the paint's colour for the row.
 * Blend checks no bounds, so its callers must stay inside the clip. Alpha is kept straight, not
 * premultiplied, which is why blending and downsampling divide the colour by the alpha again.
 */
#include "platform/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Coverage of a pixel whose centre lies at signed distance d from an edge (negative inside).
float CoverageAt(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// How much of [a, a + 1) lies inside [lo, hi].
float Overlap(float a, float lo, float hi) { return std::clamp(std::min(a + 1.0f, hi) - std::max(a, lo), 0.0f, 1.0f); }

}  // namespace

PixelCanvas::Paint PixelCanvas::Paint::Gradient(Color top, Color bottom, float y0, float y1) {
    Paint p;
    p.top = top;
    p.bottom = bottom;
    p.y0 = y0;
    p.y1 = y1;
    return p;
}

Color PixelCanvas::Paint::At(float y) const {
    if (IsSolid() || y1 <= y0) return top;
    float t = Mathf::Clamp01((y - y0) / (y1 - y0));
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
}

PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // Fill writes only inside the clip, so the clip has to cover the canvas first.
    ResetClip();
    Fill(fill);
}

PixelCanvas PixelCanvas::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    PixelCanvas canvas;
    // The buffer must fit exactly, for example 24 bytes for 2 by 3 pixels; otherwise a default
    // canvas comes back.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return canvas;
    }
    canvas.width_ = width;
    canvas.height_ = height;
    canvas.pixels_ = std::move(rgba);
    canvas.ResetClip();
    return canvas;
}

std::array<uint8_t, 4> PixelCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelCanvas::Fill(Color color) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (int y = clip_.y0; y < clip_.y1; ++y) {
        uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(clip_.x0)) * 4];
        for (int x = clip_.x0; x < clip_.x1; ++x, p += 4) std::copy(rgba, rgba + 4, p);
    }
}

void PixelCanvas::SetClip(int x0, int y0, int x1, int y1) {
    // Corners given in the wrong order leave an empty clip, since the loops run from the first to
    // below the second.
    clip_ = {std::clamp(x0, 0, width_), std::clamp(y0, 0, height_), std::clamp(x1, 0, width_), std::clamp(y1, 0, height_)};
}

void PixelCanvas::ResetClip() { clip_ = {0, 0, width_, height_}; }

// Rounds outwards to a half-open range: 2.3 to 5.1 becomes 2 to 6, so pixels 2 to 5. A coordinate
// that is not finite yields an empty range, and clamping comes before the cast because converting
// an out-of-range float to int is undefined.
PixelCanvas::Bounds PixelCanvas::Touched(float x0, float y0, float x1, float y1) const {
    // NaN or huge coordinates from a bad description must not turn into out-of-range indices.
    auto lo = [](float v, int limit) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(std::floor(v), -1.0f, static_cast<float>(limit))) : limit;
    };
    auto hi = [](float v, int limit) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(std::ceil(v), -1.0f, static_cast<float>(limit))) : -1;
    };
    Bounds b{lo(x0, width_), lo(y0, height_), hi(x1, width_), hi(y1, height_)};
    b.x0 = std::max(b.x0, clip_.x0);
    b.y0 = std::max(b.y0, clip_.y0);
    b.x1 = std::min(b.x1, clip_.x1);
    b.y1 = std::min(b.y1, clip_.y1);
    return b;
}

void PixelCanvas::Blend(int x, int y, const Color& color, float coverage) {
    float sa = color.a * coverage;
    if (sa <= 0.0f) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    if (sa >= 1.0f) {
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
        p[3] = 255;
        return;
    }
    float da = p[3] / 255.0f;
    // Source over destination, where keep is the share of the old pixel still showing.
    // Half-transparent white on opaque black gives keep 0.5, outA 1 and a grey of 128; on a clear
    // pixel keep is 0, so the colour stays pure white and alpha becomes 128.
    float keep = da * (1.0f - sa);
    float outA = sa + keep;
    float inv = 1.0f / outA;
    p[0] = ToByte((color.r * sa + p[0] / 255.0f * keep) * inv);
    p[1] = ToByte((color.g * sa + p[1] / 255.0f * keep) * inv);
    p[2] = ToByte((color.b * sa + p[2] / 255.0f * keep) * inv);
    p[3] = ToByte(outA);
}

template <class Distance>
void PixelCanvas::FillByDistance(Bounds b, const Paint& paint, Distance distance) {
    for (int y = b.y0; y < b.y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        Color c = paint.At(py);
        for (int x = b.x0; x < b.x1; ++x) {
            // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside,
            // with 0.5 on the edge.
            float cov = CoverageAt(distance(static_cast<float>(x) + 0.5f, py));
            if (cov > 0.0f) Blend(x, y, c, cov);
        }
    }
}

void PixelCanvas::FillRect(float x0, float y0, float x1, float y1, const Paint& paint) {
    // Written as negations so that NaN coordinates are turned away too.
    if (!(x1 > x0) || !(y1 > y0)) return;
    Bounds b = Touched(x0, y0, x1, y1);
    for (int y = b.y0; y < b.y1; ++y) {
        float cy = Overlap(static_cast<float>(y), y0, y1);
        if (cy <= 0.0f) continue;
        Color c = paint.At(static_cast<float>(y) + 0.5f);
        // The covered width and height multiply: a rectangle from x = 1.25 to beyond 2 covers 0.75
        // of column 1, and with half the row covered the pixel gets 0.375.
        for (int x = b.x0; x < b.x1; ++x) Blend(x, y, c, cy * Overlap(static_cast<float>(x), x0, x1));
    }
}

void PixelCanvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint) {
    if (!(x1 > x0) || !(y1 > y0)) return;
    // A radius above half the shorter side is cut to it, so a 20 by 10 box with radius 50 gets 5
    // and semicircular ends.
    float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    FillByDistance(Touched(x0, y0, x1, y1), paint, [&](float px, float py) {
        // Distance to the inner box shrunk by r, less r. With a 20 by 10 box from the origin and r
        // = 5, point (10, 0.5) has qx = -5 and qy = 4.5, so the result is 4.5 - 5 = -0.5, fully
        // covered. The min term only acts inside the inner box.
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    float irx = 1.0f / rx, iry = 1.0f / ry;
    FillByDistance(Touched(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1), paint, [&](float px, float py) {
        // The level set over its gradient: close to the true distance near the outline.
        float ux = (px - cx) * irx, uy = (py - cy) * iry;
        float k0 = std::sqrt(ux * ux + uy * uy);
        float k1 = std::sqrt(ux * ux * irx * irx + uy * uy * iry * iry);
        if (k1 <= 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    });
}

void PixelCanvas::DrawLine(Vector2 from, Vector2 to, float thickness, const Paint& paint) {
    if (!(thickness > 0.0f)) return;
    float h = thickness * 0.5f;
    Vector2 d = to - from;
    float len2 = d.x * d.x + d.y * d.y;
    FillByDistance(Touched(std::min(from.x, to.x) - h - 1, std::min(from.y, to.y) - h - 1, std::max(from.x, to.x) + h + 1,
                           std::max(from.y, to.y) + h + 1),
                   paint, [&](float px, float py) {
                       float ax = px - from.x, ay = py - from.y;
                       // Clamping t to the segment gives round ends; equal endpoints have len2 = 0
                       // and draw a dot as wide as the line.
                       float t = len2 > 0.0f ? std::clamp((ax * d.x + ay * d.y) / len2, 0.0f, 1.0f) : 0.0f;
                       float ex = ax - d.x * t, ey = ay - d.y * t;
                       return std::sqrt(ex * ex + ey * ey) - h;
                   });
}

void PixelCanvas::DrawPolyline(std::span<const Vector2> points, float thickness, const Paint& paint) {
    for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], thickness, paint);
}

void PixelCanvas::FillPolygon(std::span<const Vector2> points, const Paint& paint) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Bounds b = Touched(minX, minY, maxX, maxY);
    // A negative width would become a huge size in the cast below.
    if (b.Empty()) return;
    constexpr int kSubRows = 4;
    constexpr float kRowWeight = 1.0f / kSubRows;
    std::vector<float> cover(static_cast<size_t>(b.x1 - b.x0) + 1);
    std::vector<float> crossings;
    for (int y = b.y0; y < b.y1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            // Samples each pixel row at 0.125, 0.375, 0.625 and 0.875; coverage along x is exact
            // within each sample.
            float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * kRowWeight;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Vector2& a = points[i];
                const Vector2& c = points[(i + 1) % points.size()];
                // The one-sided test counts a corner once where two edges meet and pass through
                // the row, and skips level edges, whose division would be by zero.
                if ((a.y <= sy) == (c.y <= sy)) continue;
                crossings.push_back(a.x + (sy - a.y) * (c.x - a.x) / (c.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit, the even-odd rule, so an area enclosed
            // twice stays empty.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                float xa = std::clamp(crossings[i], static_cast<float>(b.x0), static_cast<float>(b.x1));
                float xb = std::clamp(crossings[i + 1], static_cast<float>(b.x0), static_cast<float>(b.x1));
                if (xb <= xa) continue;
                int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
                auto at = [&](int x) -> float& { return cover[static_cast<size_t>(x - b.x0)]; };
                if (ia == ib) {
                    at(ia) += (xb - xa) * kRowWeight;
                    continue;
                }
                // A span from 1.25 to 3.5 adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3,
                // each times a quarter.
                at(ia) += (static_cast<float>(ia + 1) - xa) * kRowWeight;
                for (int x = ia + 1; x < ib; ++x) at(x) += kRowWeight;
                if (ib < b.x1) at(ib) += (xb - static_cast<float>(ib)) * kRowWeight;
            }
        }
        Color c = paint.At(static_cast<float>(y) + 0.5f);
        for (int x = b.x0; x < b.x1; ++x) {
            float cov = std::min(cover[static_cast<size_t>(x - b.x0)], 1.0f);
            if (cov > 0.0f) Blend(x, y, c, cov);
        }
    }
}

void PixelCanvas::Draw(const PixelCanvas& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        int ty = y + sy;
        if (ty < clip_.y0 || ty >= clip_.y1) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            int tx = x + sx;
            if (tx < clip_.x0 || tx >= clip_.x1) continue;
            std::array<uint8_t, 4> p = source.PixelAt(sx, sy);
            if (p[3] == 255) {
                std::copy(p.begin(), p.end(), &pixels_[(static_cast<size_t>(ty) * static_cast<size_t>(width_) + static_cast<size_t>(tx)) * 4]);
            } else if (p[3] > 0) {
                Blend(tx, ty, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, 1.0f);
            }
        }
    }
}

// Parts of the rectangle outside the canvas come out transparent; the result still has the size
// asked for.
PixelCanvas PixelCanvas::Crop(int x, int y, int w, int h) const {
    PixelCanvas out(w, h);
    for (int row = 0; row < out.height_; ++row) {
        for (int col = 0; col < out.width_; ++col) {
            std::array<uint8_t, 4> p = PixelAt(x + col, y + row);
            std::copy(p.begin(), p.end(), &out.pixels_[(static_cast<size_t>(row) * static_cast<size_t>(out.width_) + static_cast<size_t>(col)) * 4]);
        }
    }
    return out;
}

PixelCanvas PixelCanvas::Downsample(int factor) const {
    if (factor <= 1) return *this;
    // Rows and columns that do not fill a whole block are dropped: width 10 by factor 4 gives 2,
    // leaving out columns 8 and 9.
    PixelCanvas out(width_ / factor, height_ / factor);
    const float n = static_cast<float>(factor * factor);
    for (int oy = 0; oy < out.height_; ++oy) {
        for (int ox = 0; ox < out.width_; ++ox) {
            // Averaged with alpha weighting, so transparent pixels lend no colour to an edge.
            float r = 0, g = 0, bl = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    std::array<uint8_t, 4> p = PixelAt(ox * factor + sx, oy * factor + sy);
                    float pa = p[3] / 255.0f;
                    r += p[0] * pa, g += p[1] * pa, bl += p[2] * pa, a += pa;
                }
            }
            uint8_t* o = &out.pixels_[(static_cast<size_t>(oy) * static_cast<size_t>(out.width_) + static_cast<size_t>(ox)) * 4];
            if (a > 0.0f) {
                o[0] = ToByte(r / a / 255.0f), o[1] = ToByte(g / a / 255.0f), o[2] = ToByte(bl / a / 255.0f);
            }
            // Alpha averages over the whole block: one opaque red pixel with three clear ones
            // gives alpha 64 while red stays 255.
            o[3] = ToByte(a / n);
        }
    }
    return out;
}

std::shared_ptr<Sprite> PixelCanvas::ToSprite(std::string name) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width_;
    sprite->height = height_;
    sprite->SetPixels(pixels_);
    return sprite;
}

}  // namespace platform
