// ArtPen: draws into a PixelCanvas in a box's own coordinates (-1..1 across, -1..1 down), plus the
// colour helpers the picture code shares.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelCanvas.h"

namespace investigation {

class ArtPen {
public:
    using Paint = platform::PixelCanvas::Paint;

    // The box of half-width hw and half-height hh around centre.
    ArtPen(platform::PixelCanvas& canvas, platform::Vector2 centre, float hw, float hh)
        : canvas_(canvas), c_(centre), hw_(hw), hh_(hh) {}

    platform::Vector2 At(float u, float v) const { return {c_.x + u * hw_, c_.y + v * hh_}; }
    float X(float u) const { return c_.x + u * hw_; }
    float Y(float v) const { return c_.y + v * hh_; }
    // A paint graded from top to bottom between v0 and v1.
    Paint Grad(platform::Color top, platform::Color bottom, float v0, float v1) const {
        return Paint::Gradient(top, bottom, Y(v0), Y(v1));
    }

    void Rect(float u0, float v0, float u1, float v1, const Paint& p) { canvas_.FillRect(X(u0), Y(v0), X(u1), Y(v1), p); }
    // The radius is a share of the box's smaller half-size.
    void Round(float u0, float v0, float u1, float v1, float r, const Paint& p) {
        canvas_.FillRoundedRect(X(u0), Y(v0), X(u1), Y(v1), r * Min(), p);
    }
    void Ellipse(float u, float v, float ru, float rv, const Paint& p) {
        canvas_.FillEllipse(X(u), Y(v), ru * hw_, rv * hh_, p);
    }
    // Thickness is a share of the smaller half-size.
    void Line(float u0, float v0, float u1, float v1, float t, const Paint& p) {
        canvas_.DrawLine(At(u0, v0), At(u1, v1), t * Min(), p);
    }
    void Poly(std::initializer_list<platform::Vector2> uv, const Paint& p) {
        std::vector<platform::Vector2> pts;
        pts.reserve(uv.size());
        for (const platform::Vector2& q : uv) pts.push_back(At(q.x, q.y));
        canvas_.FillPolygon(pts, p);
    }
    // A soft contact shadow along the bottom of the box.
    void Shadow(float width = 0.8f) {
        Ellipse(0.0f, 0.86f, width, 0.12f, platform::Color{0, 0, 0, 0.22f});
    }
    platform::PixelCanvas& canvas() { return canvas_; }

    static platform::Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    // Lighter above 1, darker below.
    static platform::Color Shade(platform::Color c, float f) {
        auto ch = [f](float v) { return f <= 1.0f ? v * f : v + (1.0f - v) * (f - 1.0f); };
        return {ch(c.r), ch(c.g), ch(c.b), c.a};
    }
    static platform::Color Mix(platform::Color a, platform::Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static platform::Color WithAlpha(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }

private:
    float Min() const { return hw_ < hh_ ? hw_ : hh_; }

    platform::PixelCanvas& canvas_;
    platform::Vector2 c_;
    float hw_;
    float hh_;
};

// The painters' shorthand for a colour from 0xRRGGBB, taken into a painting file with
// `using pen_shorthand::H;`.
namespace pen_shorthand {
inline platform::Color H(uint32_t rgb, float alpha = 1.0f) { return ArtPen::Hex(rgb, alpha); }
}  // namespace pen_shorthand

}  // namespace investigation
