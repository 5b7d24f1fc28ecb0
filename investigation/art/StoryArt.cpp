// The props of the chapters' story scenes, painted with the level pictures' pen: the sky and the
// sea, the lighthouse with its gallery and lamp, the supply boat, a gull, the night with its moon,
// the station, the train and its carriage, the hills and the water tower, the platform at dusk;
// the museum's front, an empty frame and a portrait, the manor at night, a bookcase, a covered
// easel and an attic skylight; clouds for a dawn and a dusk sky; the logbook's torn pages, the
// signal light, a compartment's window, its open door and the jeweller's case, the water tank,
// the glow of lit windows, a lantern, a running shadow, the sun, a station's sign and oak panelling.
// Each is a sprite of the story props atlas named "story_<prop>", painted the first time it is read.
#include <cmath>
#include <functional>
#include <tuple>

#include "investigation/art/ArtPen.h"
#include "investigation/art/ArtRandom.h"
#include "investigation/art/LevelArt.h"

namespace investigation {
namespace {

using platform::Color;
using platform::PixelCanvas;
using P = platform::Vector2;

using pen_shorthand::H;

// Stars over a sky, a few bright, most faint; the same for the same seed.
void Stars(ArtPen& p, uint64_t seed, int count, float below) {
    ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const float u = random.Range(-0.98f, 0.98f), v = random.Range(-0.98f, below);
        const float r = random.Range(0.004f, 0.012f);
        p.Ellipse(u, v, r, r * 0.56f * 1.8f, H(0xfff6dc, random.Range(0.4f, 0.95f)));
    }
}

void DawnSky(ArtPen& p) {
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x1a2a4e), H(0x6a6a8a), -1, 0.6f));
    p.Rect(-1, 0.6f, 1, 1, p.Grad(H(0x6a6a8a), H(0xe0a070), 0.6f, 1));
    Stars(p, 11, 40, 0.2f);
}

// A cloud of round puffs on a flat base, lit from above: its underside in the sky's own shade, a
// brighter rim where the light catches the tops of the puffs.
void Cloud(ArtPen& p, Color lit, Color shade) {
    struct Puff {
        float u, v, r;  // the radius as a share of the box's half-height
    };
    static constexpr Puff kPuffs[] = {{-0.6f, 0.3f, 0.42f}, {-0.28f, -0.02f, 0.62f}, {0.12f, -0.22f, 0.74f},
                                      {0.5f, 0.06f, 0.56f}, {0.78f, 0.36f, 0.34f}};
    PixelCanvas& c = p.canvas();
    const float hh = p.Y(1) - p.Y(0);
    for (const Puff& puff : kPuffs) c.FillEllipse(p.X(puff.u), p.Y(puff.v + 0.14f), puff.r * hh, puff.r * hh, shade);
    p.Round(-0.84f, 0.2f, 0.98f, 0.86f, 0.6f, shade);
    for (const Puff& puff : kPuffs) {
        c.FillEllipse(p.X(puff.u), p.Y(puff.v), puff.r * hh, puff.r * hh,
                      p.Grad(ArtPen::Shade(lit, 1.08f), ArtPen::Mix(lit, shade, 0.45f), puff.v - puff.r, puff.v + puff.r));
    }
    p.Round(-0.8f, 0.16f, 0.94f, 0.62f, 0.5f, p.Grad(ArtPen::Mix(lit, shade, 0.3f), ArtPen::Mix(lit, shade, 0.55f), 0.16f, 0.62f));
    for (const Puff& puff : kPuffs) {
        c.FillEllipse(p.X(puff.u - puff.r * 0.12f), p.Y(puff.v - puff.r * 0.45f), puff.r * hh * 0.55f, puff.r * hh * 0.32f,
                      ArtPen::WithAlpha(ArtPen::Shade(lit, 1.25f), 0.55f));
    }
}

void DawnCloud(ArtPen& p) { Cloud(p, H(0xd9cde2), H(0x8e88ac)); }
void DuskCloud(ArtPen& p) { Cloud(p, H(0xffe4c4), H(0xd8988a)); }

void Sea(ArtPen& p) {
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x3a6e98), H(0x163650), -1, 1));
    ArtRandom random(5);
    for (int row = 0; row < 9; ++row) {
        const float v = -0.85f + 0.2f * static_cast<float>(row);
        for (int i = 0; i < 7; ++i) {
            const float u = -1.0f + 0.32f * static_cast<float>(i) + random.Range(-0.05f, 0.15f);
            p.Line(u, v, u + 0.14f, v - 0.02f, 0.012f + 0.004f * static_cast<float>(row), H(0xd8ecf8, 0.35f));
        }
    }
}

void Lighthouse(ArtPen& p) {
    // A tapering tower in red and white bands, the gallery and its rail, the lamp room, the cap.
    for (int band = 0; band < 5; ++band) {
        const float v0 = -0.45f + 0.27f * static_cast<float>(band), v1 = v0 + 0.27f;
        const float w0 = 0.42f + 0.2f * (v0 + 0.45f) / 1.35f, w1 = 0.42f + 0.2f * (v1 + 0.45f) / 1.35f;
        p.Poly({P(-w0, v0), P(w0, v0), P(w1, v1), P(-w1, v1)}, band % 2 == 0 ? H(0xf2ece0) : H(0xc0392b));
    }
    p.Poly({P(0.05f, -0.45f), P(0.42f, -0.45f), P(0.62f, 0.9f), P(0.2f, 0.9f)}, H(0x000000, 0.16f));
    p.Rect(-0.7f, 0.88f, 0.7f, 1.0f, H(0x4a4a50));
    p.Round(-0.12f, 0.2f, 0.12f, 0.4f, 0.3f, H(0x2a3040));
    p.Rect(-0.75f, -0.5f, 0.75f, -0.44f, H(0x2a2a30));
    for (float u = -0.7f; u <= 0.71f; u += 0.2f) p.Line(u, -0.6f, u, -0.5f, 0.04f, H(0x2a2a30));
    p.Rect(-0.75f, -0.62f, 0.75f, -0.59f, H(0x2a2a30));
    p.Rect(-0.36f, -0.82f, 0.36f, -0.5f, p.Grad(H(0xfff4c0), H(0xf0c040), -0.82f, -0.5f));
    for (float u : {-0.12f, 0.12f}) p.Line(u, -0.82f, u, -0.5f, 0.03f, H(0x2a2a30));
    p.Poly({P(-0.45f, -0.82f), P(0.45f, -0.82f), P(0.0f, -1.0f)}, H(0x8a2e2e));
}

void LampGlow(ArtPen& p) {
    for (int i = 0; i < 6; ++i) {
        const float r = 1.0f - 0.15f * static_cast<float>(i);
        p.Ellipse(0, 0, r, r, H(0xffe9a0, 0.12f + 0.1f * static_cast<float>(i)));
    }
    p.Ellipse(0, 0, 0.22f, 0.22f, H(0xfffbe8));
}

void Boat(ArtPen& p) {
    // Hull with a waterline stripe, a cabin with portholes, a mast and a flag.
    p.Rect(0.05f, -0.95f, 0.1f, -0.1f, H(0x4a3020));
    p.Poly({P(0.1f, -0.95f), P(0.45f, -0.72f), P(0.1f, -0.5f)}, H(0xc0392b));
    p.Round(-0.45f, -0.42f, 0.2f, 0.05f, 0.2f, H(0xf2ece0));
    for (float u : {-0.3f, -0.1f, 0.08f}) p.Ellipse(u, -0.2f, 0.05f, 0.12f, H(0x3a5a7a));
    p.Poly({P(-1.0f, 0.0f), P(1.0f, 0.0f), P(0.78f, 0.85f), P(-0.82f, 0.85f)}, p.Grad(H(0x9a6a3a), H(0x5a3a1e), 0, 0.85f));
    p.Rect(-0.96f, 0.12f, 0.96f, 0.24f, H(0xf2ece0));
    p.Rect(-0.84f, 0.72f, 0.8f, 0.85f, H(0x2a1a10));
}

void Gull(ArtPen& p) {
    p.Line(-0.95f, -0.3f, -0.4f, -0.8f, 0.3f, H(0xf4f4f4));
    p.Line(-0.4f, -0.8f, 0.0f, 0.1f, 0.3f, H(0xf4f4f4));
    p.Line(0.0f, 0.1f, 0.4f, -0.8f, 0.3f, H(0xf4f4f4));
    p.Line(0.4f, -0.8f, 0.95f, -0.3f, 0.3f, H(0xf4f4f4));
    p.Ellipse(0.0f, 0.2f, 0.14f, 0.3f, H(0xdcdcdc));
}

void Night(ArtPen& p, Color top, Color bottom, uint64_t seed) {
    p.Rect(-1, -1, 1, 1, p.Grad(top, bottom, -1, 1));
    Stars(p, seed, 90, 0.5f);
}

void Moon(ArtPen& p) {
    p.Ellipse(0, 0, 0.98f, 0.98f, H(0xfff6d0, 0.25f));
    p.Ellipse(0, 0, 0.8f, 0.8f, H(0xf2efd8));
    for (auto [u, v, r] : {std::tuple{-0.3f, -0.2f, 0.16f}, {0.25f, 0.2f, 0.12f}, {0.1f, -0.4f, 0.08f}}) {
        p.Ellipse(u, v, r, r, H(0xd8d2b8));
    }
}

void Station(ArtPen& p) {
    // A brick booking hall: a pitched roof, a lit doorway and a clock.
    p.Poly({P(-1.0f, -0.45f), P(0.0f, -1.0f), P(1.0f, -0.45f)}, H(0x3a2a2a));
    p.Rect(-0.88f, -0.45f, 0.88f, 1.0f, p.Grad(H(0x7a4a3a), H(0x4a2e26), -0.45f, 1));
    for (int row = 0; row < 12; ++row) {
        const float v = -0.4f + 0.12f * static_cast<float>(row);
        p.Line(-0.88f, v, 0.88f, v, 0.006f, H(0x2a1a16, 0.5f));
    }
    p.Ellipse(0.0f, -0.58f, 0.14f, 0.1f, H(0xf2ece0));
    p.Line(0.0f, -0.58f, 0.0f, -0.64f, 0.012f, H(0x2a2a30));
    p.Line(0.0f, -0.58f, 0.06f, -0.58f, 0.012f, H(0x2a2a30));
    p.Rect(-0.28f, 0.3f, 0.28f, 1.0f, H(0x20140e));
    p.Rect(-0.22f, 0.36f, 0.22f, 1.0f, p.Grad(H(0xfff0b0), H(0xe0a040), 0.36f, 1));
    for (float u : {-0.62f, 0.62f}) p.Rect(u - 0.14f, -0.1f, u + 0.14f, 0.3f, H(0xf6d36b));
}

// A carriage side: body, roof, a row of windows (lit or dark) and bogies under it.
void CarriageSide(ArtPen& p, float u0, float u1, bool lit, bool door) {
    p.Round(u0, -0.55f, u1, -0.3f, 0.3f, H(0x3a3a40));
    p.Rect(u0, -0.4f, u1, 0.6f, p.Grad(H(0x9a3040), H(0x5a1820), -0.4f, 0.6f));
    p.Rect(u0, 0.32f, u1, 0.38f, H(0xc9a13b));
    const float span = u1 - u0;
    const int windows = std::max(2, static_cast<int>(span / 0.22f));
    for (int i = 0; i < windows; ++i) {
        const float a = u0 + span * (static_cast<float>(i) + 0.2f) / static_cast<float>(windows);
        const float b = u0 + span * (static_cast<float>(i) + 0.8f) / static_cast<float>(windows);
        if (door && i == windows / 2) {
            p.Rect(a, -0.25f, b, 0.58f, H(0x2a1218));
            continue;
        }
        p.Round(a, -0.25f, b, 0.12f, 0.3f, lit ? p.Grad(H(0xfff0b0), H(0xf3c060), -0.25f, 0.12f) : H(0x1a2030));
    }
    for (float w : {u0 + span * 0.15f, u0 + span * 0.3f, u1 - span * 0.3f, u1 - span * 0.15f}) {
        p.Ellipse(w, 0.72f, span * 0.06f, 0.2f, H(0x1a1a1e));
        p.Ellipse(w, 0.72f, span * 0.025f, 0.08f, H(0x6a6a70));
    }
    p.Rect(u0, 0.6f, u1, 0.66f, H(0x1a1a1e));
}

void Train(ArtPen& p) {
    // The engine in front (left, where it runs to), two carriages behind it, coupled.
    p.Rect(-1.0f, 0.84f, 1.0f, 0.9f, H(0x2a2a30));
    p.Rect(-0.98f, -0.2f, -0.5f, 0.6f, p.Grad(H(0x2e4a3a), H(0x1a2a22), -0.2f, 0.6f));
    p.Rect(-0.66f, -0.62f, -0.5f, -0.2f, H(0x2e4a3a));
    p.Round(-0.63f, -0.55f, -0.53f, -0.35f, 0.3f, H(0xfff0b0));
    p.Rect(-0.9f, -0.5f, -0.8f, -0.2f, H(0x1a1a1e));
    p.Ellipse(-0.98f, 0.2f, 0.03f, 0.12f, H(0xfff4c0));
    for (float w : {-0.88f, -0.72f, -0.58f}) p.Ellipse(w, 0.72f, 0.06f, 0.2f, H(0x1a1a1e));
    p.Line(-0.5f, 0.5f, -0.46f, 0.5f, 0.04f, H(0x1a1a1e));
    CarriageSide(p, -0.46f, 0.24f, true, false);
    p.Line(0.24f, 0.5f, 0.28f, 0.5f, 0.04f, H(0x1a1a1e));
    CarriageSide(p, 0.28f, 0.98f, true, false);
}

void Carriage(ArtPen& p) { CarriageSide(p, -0.98f, 0.98f, true, true); }

void Hills(ArtPen& p) {
    p.Poly({P(-1.0f, 1.0f), P(-1.0f, -0.2f), P(-0.6f, -0.7f), P(-0.2f, -0.3f), P(0.3f, -0.9f), P(0.7f, -0.4f),
            P(1.0f, -0.6f), P(1.0f, 1.0f)},
           p.Grad(H(0x2a3e38), H(0x141e1c), -0.9f, 1.0f));
    p.Rect(-1.0f, 0.55f, 1.0f, 0.6f, H(0x3a3a40));
    for (int i = 0; i < 20; ++i) {
        const float u = -1.0f + 0.1f * static_cast<float>(i);
        p.Rect(u, 0.6f, u + 0.04f, 0.66f, H(0x3a2a20));
    }
}

void Tower(ArtPen& p) {
    // A water tower: a tank on four legs with cross braces, and a spout.
    for (float u : {-0.7f, -0.25f, 0.25f, 0.7f}) p.Line(u * 0.8f, -0.1f, u, 1.0f, 0.08f, H(0x3a2a20));
    p.Line(-0.6f, 0.2f, 0.6f, 0.7f, 0.04f, H(0x3a2a20));
    p.Line(0.6f, 0.2f, -0.6f, 0.7f, 0.04f, H(0x3a2a20));
    p.Round(-0.8f, -0.75f, 0.8f, -0.05f, 0.2f, p.Grad(H(0x7a6048), H(0x4a3a2a), -0.75f, -0.05f));
    for (float v : {-0.55f, -0.3f}) p.Rect(-0.8f, v, 0.8f, v + 0.04f, H(0x2a2a2e));
    p.Poly({P(-0.85f, -0.75f), P(0.85f, -0.75f), P(0.0f, -1.0f)}, H(0x3a3030));
    p.Line(0.8f, -0.2f, 1.0f, 0.0f, 0.06f, H(0x2a2a2e));
}

void DuskSky(ArtPen& p) {
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x6a5a9a), H(0xf0b070), -1, 0.6f));
    p.Rect(-1, 0.6f, 1, 1, H(0xf0b070));
}

void Platform(ArtPen& p) {
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x6a625a), H(0x3a3530), -1, 1));
    p.Rect(-1, -1, 1, -0.86f, H(0xe8d070));
    for (int i = 0; i < 12; ++i) {
        const float u = -1.0f + 0.18f * static_cast<float>(i);
        p.Line(u, -0.86f, u - 0.2f, 1.0f, 0.006f, H(0x2a2520, 0.6f));
    }
}

void Wall(ArtPen& p) {
    // Panelled wood by lamplight, a dark window with the night in it, a framed chart.
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x6a523a), H(0x3a2a1e), -1, 1));
    for (int i = 0; i < 6; ++i) {
        const float u = -1.0f + 0.34f * static_cast<float>(i);
        p.Round(u + 0.04f, 0.25f, u + 0.3f, 0.95f, 0.1f, H(0x000000, 0.12f));
    }
    p.Rect(-0.55f, -0.75f, 0.05f, -0.1f, H(0x2a1c12));
    p.Rect(-0.5f, -0.7f, 0.0f, -0.15f, p.Grad(H(0x0e1a34), H(0x2a3a5a), -0.7f, -0.15f));
    p.Line(-0.25f, -0.7f, -0.25f, -0.15f, 0.012f, H(0x2a1c12));
    p.Line(-0.5f, -0.42f, 0.0f, -0.42f, 0.012f, H(0x2a1c12));
    p.Ellipse(-0.38f, -0.6f, 0.04f, 0.025f, H(0xf2efd8));
    p.Rect(0.3f, -0.7f, 0.75f, -0.3f, H(0x8a6a3a));
    p.Rect(0.33f, -0.67f, 0.72f, -0.33f, H(0xe8dcc0));
    p.Line(0.38f, -0.4f, 0.52f, -0.6f, 0.008f, H(0x3a5a7a));
    p.Line(0.52f, -0.6f, 0.66f, -0.45f, 0.008f, H(0x3a5a7a));
    p.Ellipse(0.8f, -0.85f, 0.5f, 0.3f, H(0xffe0a0, 0.12f));
}

void Desk(ArtPen& p) {
    // The desk top in grained wood, its front with drawers, an inkwell and a lamp's pool of light.
    p.Round(-1.0f, -1.0f, 1.0f, -0.45f, 0.1f, p.Grad(H(0xa07040), H(0x7b5534), -1, -0.45f));
    for (int i = 0; i < 5; ++i) {
        const float v = -0.92f + 0.1f * static_cast<float>(i);
        p.Line(-0.95f, v, 0.95f, v + 0.02f, 0.006f, H(0x5a3a20, 0.35f));
    }
    p.Ellipse(0.3f, -0.72f, 0.55f, 0.2f, H(0xffe9a0, 0.18f));
    p.Rect(-0.96f, -0.45f, 0.96f, 1.0f, p.Grad(H(0x6a4428), H(0x3a2414), -0.45f, 1));
    for (float u : {-0.62f, 0.62f}) {
        p.Round(u - 0.28f, -0.3f, u + 0.28f, 0.25f, 0.1f, H(0x000000, 0.15f));
        p.Ellipse(u, -0.02f, 0.04f, 0.05f, H(0xc9a227));
    }
    p.Ellipse(-0.7f, -0.78f, 0.06f, 0.1f, H(0x1a1a2a));
    p.Ellipse(-0.7f, -0.85f, 0.03f, 0.03f, H(0x4a4a6a));
}

void Logbook(ArtPen& p) {
    p.Round(-0.95f, -0.9f, 0.95f, 0.9f, 0.12f, p.Grad(H(0xa0362e), H(0x6a1e1a), -0.9f, 0.9f));
    p.Rect(-0.95f, -0.9f, -0.75f, 0.9f, H(0x4a1410));
    p.Round(-0.45f, -0.35f, 0.65f, 0.1f, 0.2f, H(0xe8d8a8));
    p.Line(-0.35f, -0.2f, 0.55f, -0.2f, 0.02f, H(0x6a4a2a));
    p.Line(-0.35f, -0.05f, 0.35f, -0.05f, 0.02f, H(0x6a4a2a));
    for (float v : {-0.75f, 0.75f}) p.Rect(-0.75f, v - 0.03f, 0.95f, v + 0.03f, H(0xc9a227));
}

void Museum(ArtPen& p) {
    // A classical front: the pediment, the frieze, six columns before the dark hall and its doors,
    // and the broad steps below.
    const Color stone = H(0xe8e2d4), shade = H(0xb8b0a0);
    p.Rect(-0.92f, -0.5f, 0.92f, 0.62f, p.Grad(H(0x8a8478), H(0x5a564e), -0.5f, 0.62f));
    p.Round(-0.14f, -0.05f, 0.14f, 0.62f, 0.5f, H(0x2a1e16));
    p.Rect(-0.11f, 0.12f, 0.11f, 0.62f, p.Grad(H(0xffe6a0), H(0xd8a050), 0.12f, 0.62f));
    p.Line(0.0f, 0.12f, 0.0f, 0.62f, 0.012f, H(0x2a1e16));
    for (float u : {-0.6f, 0.6f}) {
        p.Rect(u - 0.1f, -0.1f, u + 0.1f, 0.2f, H(0x1e2430));
        p.Line(u, -0.1f, u, 0.2f, 0.01f, H(0x8a8478));
    }
    p.Poly({P(-1.0f, -0.68f), P(0.0f, -0.98f), P(1.0f, -0.68f)}, p.Grad(stone, shade, -0.98f, -0.68f));
    p.Poly({P(-0.78f, -0.71f), P(0.0f, -0.92f), P(0.78f, -0.71f)}, H(0xd0c8b8));
    p.Ellipse(0.0f, -0.78f, 0.1f, 0.05f, H(0xc9a227));
    p.Rect(-1.0f, -0.68f, 1.0f, -0.52f, p.Grad(stone, shade, -0.68f, -0.52f));
    for (float u = -0.92f; u < 0.95f; u += 0.08f) p.Rect(u, -0.64f, u + 0.03f, -0.56f, H(0x000000, 0.12f));
    for (int i = 0; i < 6; ++i) {
        const float u = -0.82f + 0.328f * static_cast<float>(i);
        p.Rect(u - 0.07f, -0.52f, u + 0.07f, -0.48f, stone);
        p.Rect(u - 0.055f, -0.48f, u + 0.055f, 0.6f, p.Grad(H(0xf6f2ea), shade, -0.48f, 0.6f));
        for (float f : {-0.025f, 0.0f, 0.025f}) p.Line(u + f, -0.46f, u + f, 0.58f, 0.006f, H(0x000000, 0.1f));
        p.Rect(u - 0.07f, 0.58f, u + 0.07f, 0.63f, stone);
    }
    for (int step = 0; step < 4; ++step) {
        const float v = 0.63f + 0.09f * static_cast<float>(step), w = 0.92f + 0.027f * static_cast<float>(step);
        p.Rect(-w, v, w, v + 0.09f, p.Grad(stone, shade, v, v + 0.09f));
        p.Rect(-w, v + 0.08f, w, v + 0.09f, H(0x000000, 0.2f));
    }
}

void GiltMoulding(ArtPen& p, float u0, float v0, float u1, float v1, float w) {
    const Color gold = H(0xc9a227);
    p.Rect(u0, v0, u1, v1, H(0x6a4e12));
    p.Rect(u0 + w * 0.12f, v0 + w * 0.12f, u1 - w * 0.12f, v1 - w * 0.12f, p.Grad(H(0xf0d070), H(0x8a6a1a), v0, v1));
    p.Rect(u0 + w * 0.45f, v0 + w * 0.45f, u1 - w * 0.45f, v1 - w * 0.45f, p.Grad(H(0x8a6a1a), gold, v0, v1));
    p.Rect(u0 + w * 0.7f, v0 + w * 0.7f, u1 - w * 0.7f, v1 - w * 0.7f, H(0xf6e08a));
    p.Rect(u0 + w, v0 + w, u1 - w, v1 - w, H(0x3a2a10));
    for (const P& c : {P(u0, v0), P(u1, v0), P(u0, v1), P(u1, v1)}) {
        const float du = c.x < 0 ? w * 0.5f : -w * 0.5f, dv = c.y < 0 ? w * 0.5f : -w * 0.5f;
        p.Ellipse(c.x + du, c.y + dv, w * 0.45f, w * 0.45f, H(0xf0d070));
        p.Ellipse(c.x + du, c.y + dv, w * 0.22f, w * 0.22f, H(0x8a6a1a));
    }
}

void EmptyFrame(ArtPen& p) {
    // Damask on the wall, the frame still on its wire, and inside it only the cleaner patch of
    // wall where the painting hung, its wire cut.
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x7a2e2e), H(0x5a1e1e), -1, 1));
    for (float u = -0.9f; u < 1.0f; u += 0.3f) {
        for (float v = -0.85f; v < 1.0f; v += 0.4f) p.Ellipse(u, v, 0.06f, 0.1f, H(0x9a4040, 0.5f));
    }
    p.Line(0.0f, -0.98f, -0.5f, -0.62f, 0.015f, H(0x3a3020));
    p.Line(0.0f, -0.98f, 0.5f, -0.62f, 0.015f, H(0x3a3020));
    p.Ellipse(0.0f, -0.96f, 0.03f, 0.04f, H(0xc9a227));
    GiltMoulding(p, -0.78f, -0.66f, 0.78f, 0.86f, 0.16f);
    p.Rect(-0.62f, -0.5f, 0.62f, 0.7f, p.Grad(H(0x8a3a36), H(0x6a2626), -0.5f, 0.7f));
    for (float u = -0.45f; u < 0.5f; u += 0.3f) p.Ellipse(u, 0.05f, 0.06f, 0.1f, H(0xa85050, 0.5f));
    p.Line(-0.58f, -0.46f, -0.3f, -0.2f, 0.012f, H(0xb8b0a0));
    p.Line(0.58f, -0.46f, 0.36f, -0.3f, 0.012f, H(0xb8b0a0));
    p.Rect(-0.62f, -0.5f, 0.62f, -0.44f, H(0x000000, 0.25f));
}

void Portrait(ArtPen& p) {
    // A lady in a dark gown before a brown ground, lit from the left, in a carved gilt frame.
    GiltMoulding(p, -1.0f, -1.0f, 1.0f, 1.0f, 0.16f);
    p.Rect(-0.84f, -0.87f, 0.84f, 0.87f, p.Grad(H(0x5a4028), H(0x2a1c10), -0.87f, 0.87f));
    p.Ellipse(-0.3f, -0.4f, 0.6f, 0.5f, H(0x8a6a40, 0.35f));
    p.Poly({P(-0.84f, 0.87f), P(-0.72f, 0.35f), P(-0.3f, 0.12f), P(0.3f, 0.12f), P(0.72f, 0.35f), P(0.84f, 0.87f)},
           p.Grad(H(0x2e3a5a), H(0x141a2a), 0.12f, 0.87f));
    p.Poly({P(-0.3f, 0.12f), P(0.3f, 0.12f), P(0.0f, 0.5f)}, H(0xe8c8a8));
    p.Rect(-0.09f, -0.05f, 0.09f, 0.16f, H(0xe0b890));
    for (int i = 0; i < 7; ++i) {
        const float a = (200.0f + 20.0f * static_cast<float>(i)) * platform::Mathf::Deg2Rad;
        p.Ellipse(std::cos(a) * 0.26f, 0.3f - std::sin(a) * 0.1f, 0.03f, 0.025f, H(0xf4f0e8));
    }
    p.Ellipse(0.0f, -0.38f, 0.36f, 0.34f, H(0x4a2a16));
    p.Ellipse(0.0f, -0.3f, 0.24f, 0.25f, p.Grad(H(0xf0cca8), H(0xc89870), -0.55f, -0.05f));
    p.Ellipse(0.0f, -0.62f, 0.3f, 0.12f, H(0x4a2a16));
    p.Ellipse(-0.09f, -0.33f, 0.035f, 0.02f, H(0x2a1a10));
    p.Ellipse(0.09f, -0.33f, 0.035f, 0.02f, H(0x2a1a10));
    p.Line(-0.05f, -0.18f, 0.05f, -0.18f, 0.02f, H(0xa0504a));
    p.Ellipse(-0.1f, -0.38f, 0.08f, 0.05f, H(0xffffff, 0.12f));
}

void Manor(ArtPen& p) {
    // A manor house at night: the main block under its roof and chimneys, two lower wings, rows of
    // windows with a few lit, the lit door at the top of its steps, and the lawn before it.
    const Color wall = H(0x4a4a5a), wallDark = H(0x2e2e3a), roof = H(0x1e2030);
    p.Rect(-1.0f, 0.8f, 1.0f, 1.0f, p.Grad(H(0x1e2a22), H(0x101812), 0.8f, 1.0f));
    for (float u : {-0.64f, 0.64f}) {
        const float s = u < 0 ? -1.0f : 1.0f;
        p.Rect(u - 0.34f, -0.2f, u + 0.34f, 0.82f, p.Grad(wall, wallDark, -0.2f, 0.82f));
        p.Poly({P(u - 0.37f, -0.2f), P(u + 0.37f, -0.2f), P(u + s * 0.05f, -0.5f)}, roof);
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                const float wu = u - 0.22f + 0.22f * static_cast<float>(col), wv = 0.02f + 0.38f * static_cast<float>(row);
                const bool lit = (row + col + (u < 0 ? 1 : 0)) % 3 == 0;
                p.Rect(wu - 0.06f, wv, wu + 0.06f, wv + 0.22f, lit ? p.Grad(H(0xffe08a), H(0xe0a040), wv, wv + 0.22f) : H(0x141824));
                p.Line(wu, wv, wu, wv + 0.22f, 0.008f, H(0x2a2a30));
                p.Line(wu - 0.06f, wv + 0.11f, wu + 0.06f, wv + 0.11f, 0.008f, H(0x2a2a30));
            }
        }
    }
    p.Rect(-0.34f, -0.45f, 0.34f, 0.82f, p.Grad(H(0x545466), wallDark, -0.45f, 0.82f));
    p.Poly({P(-0.4f, -0.45f), P(0.4f, -0.45f), P(0.0f, -0.82f)}, roof);
    for (float u : {-0.26f, 0.26f}) p.Rect(u - 0.04f, -0.98f, u + 0.04f, -0.55f, H(0x3a2a2a));
    for (float u : {-0.26f, 0.26f}) p.Rect(u - 0.05f, -0.98f, u + 0.05f, -0.94f, H(0x2a1e1e));
    p.Ellipse(0.0f, -0.58f, 0.07f, 0.07f, H(0xffe08a));
    for (int row = 0; row < 2; ++row) {
        for (float wu : {-0.2f, 0.2f}) {
            const float wv = -0.32f + 0.36f * static_cast<float>(row);
            const bool lit = row == 0 ? wu < 0 : true;
            p.Rect(wu - 0.06f, wv, wu + 0.06f, wv + 0.24f, lit ? p.Grad(H(0xffe08a), H(0xe0a040), wv, wv + 0.24f) : H(0x141824));
            p.Line(wu, wv, wu, wv + 0.24f, 0.008f, H(0x2a2a30));
        }
    }
    p.Round(-0.08f, 0.46f, 0.08f, 0.76f, 0.4f, p.Grad(H(0xfff0b0), H(0xe0a040), 0.46f, 0.76f));
    p.Line(0.0f, 0.52f, 0.0f, 0.76f, 0.01f, H(0x3a2a1a));
    p.Ellipse(0.0f, 0.82f, 0.3f, 0.05f, H(0xffe08a, 0.25f));
    for (int step = 0; step < 3; ++step) {
        const float v = 0.76f + 0.03f * static_cast<float>(step), w = 0.12f + 0.04f * static_cast<float>(step);
        p.Rect(-w, v, w, v + 0.03f, H(0x6a6a78));
    }
}

void Bookcase(ArtPen& p) {
    // A tall bookcase: its cornice, six shelves of spines in their colours, and the plinth.
    p.Rect(-0.94f, -0.92f, 0.94f, 0.96f, p.Grad(H(0x6b4423), H(0x3a2414), -0.92f, 0.96f));
    p.Rect(-1.0f, -1.0f, 1.0f, -0.9f, p.Grad(H(0x9a6a3a), H(0x5a3a1e), -1.0f, -0.9f));
    p.Rect(-1.0f, 0.9f, 1.0f, 1.0f, H(0x2a1a0e));
    static const uint32_t kSpines[] = {0x8a2e2e, 0x2e4a7a, 0x2e6b3a, 0xc9a227, 0x5a3a6b, 0x7a5a3a, 0xd8c9a8};
    ArtRandom random(31);
    for (int row = 0; row < 6; ++row) {
        const float top = -0.86f + 0.29f * static_cast<float>(row), base = top + 0.26f;
        p.Rect(-0.86f, top, 0.86f, base, H(0x1e120a));
        for (float u = -0.84f; u < 0.8f;) {
            const float w = random.Range(0.04f, 0.09f), h = random.Range(0.17f, 0.24f);
            if (random.Below(9) == 0) {
                // A book leaning into the gap.
                p.Poly({P(u, base), P(u + w, base), P(u + w + 0.08f, base - h), P(u + 0.08f, base - h)}, H(kSpines[random.Below(7)]));
                u += w + 0.1f;
                continue;
            }
            const Color c = H(kSpines[random.Below(7)]);
            p.Rect(u, base - h, u + w, base, p.Grad(ArtPen::Shade(c, 1.2f), ArtPen::Shade(c, 0.75f), base - h, base));
            p.Rect(u + 0.008f, base - h * 0.75f, u + w - 0.008f, base - h * 0.68f, H(0xe8d9a8, 0.7f));
            u += w + random.Range(0.004f, 0.012f);
        }
        p.Rect(-0.9f, base, 0.9f, base + 0.03f, p.Grad(H(0x9a6a3a), H(0x6b4423), base, base + 0.03f));
    }
    for (float u : {-0.94f, 0.86f}) p.Rect(u, -0.92f, u + 0.08f, 0.92f, p.Grad(H(0x8a5a32), H(0x4a2e17), -0.92f, 0.92f));
}

void CoveredEasel(ArtPen& p) {
    // An easel on its three legs, the canvas on it hidden under a cloth that falls in folds.
    const Color wood = H(0x9a6a3a), dark = H(0x5a3a1e);
    p.Line(0.0f, -0.98f, 0.15f, 0.96f, 0.05f, dark);
    p.Line(-0.05f, -0.98f, -0.78f, 0.98f, 0.06f, wood);
    p.Line(0.05f, -0.98f, 0.78f, 0.98f, 0.06f, wood);
    p.Rect(-0.62f, 0.36f, 0.62f, 0.41f, wood);
    p.Poly({P(-0.8f, 0.4f), P(-0.72f, -0.62f), P(-0.3f, -0.78f), P(0.3f, -0.78f), P(0.72f, -0.62f), P(0.82f, 0.42f),
            P(0.5f, 0.36f), P(0.2f, 0.44f), P(-0.2f, 0.36f), P(-0.5f, 0.44f)},
           p.Grad(H(0xf0ead8), H(0xb8ae98), -0.78f, 0.44f));
    for (float u : {-0.45f, -0.05f, 0.35f}) p.Line(u, -0.7f, u - 0.05f, 0.38f, 0.05f, H(0x000000, 0.08f));
    p.Ellipse(0.0f, -0.8f, 0.3f, 0.04f, H(0xf8f4ea));
    p.Rect(-0.1f, -0.94f, 0.1f, -0.8f, wood);
}

void Skylight(ArtPen& p) {
    // A window in the slope of an attic roof: the boards round it, the night and the moon in its
    // four panes, and the moonlight falling through.
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x5a4028), H(0x3a2816), -1, 1));
    for (float u = -0.9f; u < 1.0f; u += 0.24f) p.Line(u, -1.0f, u + 0.3f, 1.0f, 0.012f, H(0x2a1c10, 0.6f));
    p.Poly({P(-0.7f, -0.88f), P(0.6f, -0.88f), P(0.78f, 0.3f), P(-0.56f, 0.3f)}, H(0x2a1a0e));
    p.Poly({P(-0.62f, -0.8f), P(0.52f, -0.8f), P(0.68f, 0.22f), P(-0.48f, 0.22f)}, p.Grad(H(0x081022), H(0x1c2a48), -0.8f, 0.22f));
    ArtRandom random(41);
    for (int i = 0; i < 14; ++i) {
        const float v = random.Range(-0.75f, 0.15f), u = random.Range(-0.55f, 0.5f) + 0.14f * (v + 0.8f);
        p.Ellipse(u, v, 0.008f, 0.01f, H(0xfff6dc, random.Range(0.4f, 0.95f)));
    }
    p.Ellipse(0.25f, -0.5f, 0.12f, 0.14f, H(0xf4f0d0));
    p.Ellipse(0.25f, -0.5f, 0.2f, 0.22f, H(0xf4f0d0, 0.18f));
    p.Line(-0.05f, -0.8f, 0.1f, 0.22f, 0.035f, H(0x2a1a0e));
    p.Line(-0.55f, -0.29f, 0.6f, -0.29f, 0.035f, H(0x2a1a0e));
    p.Poly({P(-0.48f, 0.22f), P(0.68f, 0.22f), P(1.0f, 1.0f), P(-0.3f, 1.0f)}, H(0xc8d8f0, 0.16f));
    p.Poly({P(-0.2f, 0.22f), P(0.4f, 0.22f), P(0.6f, 1.0f), P(0.0f, 1.0f)}, H(0xdce8f8, 0.12f));
}

// A page torn from the logbook: ruled paper with its torn edge, a few lines of the keeper's hand.
void Page(ArtPen& p) {
    p.Poly({P(-0.86f, -0.96f), P(0.96f, -0.96f), P(0.96f, 0.96f), P(-0.86f, 0.96f), P(-0.94f, 0.7f), P(-0.82f, 0.45f),
            P(-0.96f, 0.2f), P(-0.84f, -0.05f), P(-0.95f, -0.3f), P(-0.83f, -0.55f), P(-0.94f, -0.78f)},
           p.Grad(H(0xf6f0e0), H(0xe4d8bc), -0.96f, 0.96f));
    p.Rect(-0.6f, -0.96f, -0.56f, 0.96f, H(0xc0392b, 0.5f));
    ArtRandom random(51);
    for (int i = 0; i < 9; ++i) {
        const float v = -0.72f + 0.18f * static_cast<float>(i);
        p.Line(-0.86f, v, 0.96f, v, 0.012f, H(0x7a9ac0, 0.45f));
        if (i == 0 || i > 6) continue;
        const float end = random.Range(0.2f, 0.85f);
        for (float u = -0.48f; u < end; u += 0.12f) {
            p.Line(u, v - 0.05f, u + 0.08f, v - 0.07f + random.Range(-0.02f, 0.02f), 0.02f, H(0x2a2a3a, 0.75f));
        }
    }
}

// The light turning in the fog station's window: a bright lens and its four beams.
void SignalLight(ArtPen& p) {
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.5708f, ca = std::cos(a), sa = std::sin(a);
        const float side = 0.2f;
        p.Poly({P(ca * 0.15f - sa * side * 0.5f, sa * 0.15f + ca * side * 0.5f),
                P(ca * 0.15f + sa * side * 0.5f, sa * 0.15f - ca * side * 0.5f),
                P(ca * 0.98f + sa * side * 1.6f, sa * 0.98f - ca * side * 1.6f),
                P(ca * 0.98f - sa * side * 1.6f, sa * 0.98f + ca * side * 1.6f)},
               H(0xfff0b0, 0.35f));
    }
    LampGlow(p);
}

// A lit compartment window: its frame, the drawn-back curtains and the lamp inside.
void CompartmentWindow(ArtPen& p) {
    p.Round(-1.0f, -1.0f, 1.0f, 1.0f, 0.3f, H(0x3a1a1e));
    p.Round(-0.88f, -0.82f, 0.88f, 0.82f, 0.25f, p.Grad(H(0xfff0b8), H(0xf0c060), -0.82f, 0.82f));
    for (float s : {-1.0f, 1.0f}) {
        p.Poly({P(s * 0.88f, -0.82f), P(s * 0.5f, -0.82f), P(s * 0.72f, 0.2f), P(s * 0.88f, 0.82f)},
               p.Grad(H(0x8a2e3a), H(0x5a1a24), -0.82f, 0.82f));
    }
    p.Rect(-0.88f, -0.86f, 0.88f, -0.74f, H(0xc9a13b));
    p.Ellipse(0.0f, -0.42f, 0.12f, 0.16f, H(0xfffbe8));
    p.Rect(-0.9f, 0.8f, 0.9f, 0.9f, H(0x2a1014));
}

// Compartment 7's door standing open: the dark doorway, the lamp's light across the floor inside,
// the door leaf swung out with its window and handle.
void OpenDoor(ArtPen& p) {
    p.Rect(-1.0f, -1.0f, 1.0f, 1.0f, H(0x2a1218));
    p.Rect(-0.82f, -0.9f, 0.5f, 0.96f, p.Grad(H(0x140a0e), H(0x3a2418), -0.9f, 0.96f));
    p.Poly({P(-0.82f, 0.5f), P(0.5f, 0.4f), P(0.5f, 0.96f), P(-0.82f, 0.96f)}, H(0xf3c060, 0.35f));
    p.Poly({P(0.5f, -0.9f), P(0.98f, -0.98f), P(0.98f, 0.98f), P(0.5f, 0.96f)}, p.Grad(H(0x7a2430), H(0x4a141c), -0.98f, 0.98f));
    p.Poly({P(0.6f, -0.72f), P(0.88f, -0.76f), P(0.88f, -0.2f), P(0.6f, -0.2f)}, H(0xf3d98a, 0.7f));
    p.Ellipse(0.62f, 0.1f, 0.05f, 0.025f, H(0xc9a13b));
    p.Rect(-0.86f, -0.94f, 0.54f, -0.88f, H(0xc9a13b));
}

// The jeweller's case: dark leather with brass corners and clasps and its handle.
void JewelCase(ArtPen& p) {
    p.Line(-0.3f, -0.64f, -0.22f, -0.92f, 0.1f, H(0x3a2414));
    p.Line(-0.22f, -0.92f, 0.22f, -0.92f, 0.1f, H(0x3a2414));
    p.Line(0.22f, -0.92f, 0.3f, -0.64f, 0.1f, H(0x3a2414));
    p.Round(-0.98f, -0.7f, 0.98f, 0.98f, 0.18f, p.Grad(H(0x8a4a2a), H(0x4a2414), -0.7f, 0.98f));
    p.Rect(-0.98f, -0.16f, 0.98f, -0.06f, H(0x2a140a));
    for (float u : {-0.55f, 0.55f}) p.Round(u - 0.1f, -0.24f, u + 0.1f, 0.06f, 0.3f, H(0xe0b84a));
    for (float u : {-0.92f, 0.8f}) {
        p.Rect(u, -0.66f, u + 0.12f, -0.5f, H(0xc9a13b));
        p.Rect(u, 0.78f, u + 0.12f, 0.94f, H(0xc9a13b));
    }
    p.Round(-0.8f, -0.6f, 0.8f, -0.4f, 0.5f, H(0xffffff, 0.12f));
}

// A wooden water tank bound with iron hoops, its roof and the ladder up its side.
void Tank(ArtPen& p) {
    p.Poly({P(-0.9f, -0.55f), P(0.0f, -1.0f), P(0.9f, -0.55f)}, H(0x3a3030));
    p.Rect(-0.86f, -0.55f, 0.86f, 0.9f, p.Grad(H(0x8a6a48), H(0x4a3624), -0.55f, 0.9f));
    for (float u = -0.72f; u < 0.86f; u += 0.16f) p.Line(u, -0.55f, u, 0.9f, 0.02f, H(0x2a1e14, 0.45f));
    for (float v : {-0.3f, 0.2f, 0.68f}) p.Rect(-0.88f, v, 0.88f, v + 0.07f, H(0x2a2a2e));
    p.Ellipse(0.0f, 0.94f, 0.86f, 0.08f, H(0x000000, 0.35f));
    p.Line(0.7f, -0.5f, 0.7f, 0.96f, 0.03f, H(0x2a2a2e));
    p.Line(0.84f, -0.5f, 0.84f, 0.96f, 0.03f, H(0x2a2a2e));
    for (float v = -0.4f; v < 0.9f; v += 0.2f) p.Line(0.7f, v, 0.84f, v, 0.025f, H(0x2a2a2e));
}

// The light of the carriages' lit windows on the night and the steam: soft, with no edge.
void WindowGlow(ArtPen& p) {
    for (int i = 0; i < 5; ++i) {
        const float k = 1.0f - 0.17f * static_cast<float>(i);
        p.Ellipse(0.0f, 0.1f, 0.98f * k, 0.85f * k, H(0xf3d98a, 0.07f));
    }
    for (float u = -0.78f; u < 0.8f; u += 0.26f) p.Ellipse(u, 0.25f, 0.1f, 0.5f, H(0xfff0b8, 0.14f));
}

// A hand lantern: its ring, the brass cap and base, the glass with the flame, and its light.
void Lantern(ArtPen& p) {
    for (int i = 0; i < 4; ++i) {
        const float r = 0.98f - 0.14f * static_cast<float>(i);
        p.Ellipse(0.0f, 0.12f, r, r, H(0xffe08a, 0.1f));
    }
    p.Line(-0.2f, -0.62f, 0.0f, -0.9f, 0.05f, H(0x2a2a2e));
    p.Line(0.2f, -0.62f, 0.0f, -0.9f, 0.05f, H(0x2a2a2e));
    p.Poly({P(-0.34f, -0.4f), P(0.34f, -0.4f), P(0.18f, -0.64f), P(-0.18f, -0.64f)}, H(0xc9a227));
    p.Round(-0.28f, -0.4f, 0.28f, 0.5f, 0.3f, p.Grad(H(0xfffbe0), H(0xffd060), -0.4f, 0.5f));
    p.Ellipse(0.0f, 0.08f, 0.09f, 0.18f, H(0xff9a30));
    p.Ellipse(0.0f, 0.12f, 0.04f, 0.09f, H(0xfffbe8));
    for (float u : {-0.28f, 0.28f}) p.Line(u, -0.4f, u, 0.5f, 0.05f, H(0x2a2a2e));
    p.Round(-0.38f, 0.5f, 0.38f, 0.64f, 0.3f, H(0x8a6a1a));
}

// A man in a hat running low across the roofs, black against the night.
void ShadowFigure(ArtPen& p) {
    const Color ink = H(0x05060c);
    p.Ellipse(0.1f, -0.72f, 0.26f, 0.13f, ink);
    p.Rect(-0.55f, -0.76f, 0.75f, -0.7f, ink);
    p.Round(-0.18f, -0.74f, 0.38f, -0.95f, 0.3f, ink);
    p.Poly({P(-0.3f, -0.55f), P(0.5f, -0.55f), P(0.42f, 0.2f), P(-0.4f, 0.15f)}, ink);
    p.Line(-0.3f, -0.45f, -0.8f, -0.05f, 0.22f, ink);
    p.Line(0.45f, -0.45f, 0.85f, -0.15f, 0.22f, ink);
    p.Line(-0.25f, 0.15f, -0.7f, 0.95f, 0.26f, ink);
    p.Line(0.3f, 0.15f, 0.55f, 0.55f, 0.26f, ink);
    p.Line(0.55f, 0.55f, 0.95f, 0.9f, 0.24f, ink);
    p.Rect(-0.35f, -0.55f, 0.45f, -0.48f, H(0x2a2a40));
}

// The sun coming up: a warm disc in its halo.
void Sun(ArtPen& p) {
    for (int i = 0; i < 5; ++i) {
        const float r = 0.98f - 0.07f * static_cast<float>(i);
        p.Ellipse(0, 0, r, r, H(0xffe8b0, 0.08f));
    }
    p.Ellipse(0, 0, 0.64f, 0.64f, p.Grad(H(0xfff4cc), H(0xf8c878), -0.64f, 0.64f));
    p.Ellipse(-0.16f, -0.2f, 0.3f, 0.22f, H(0xffffff, 0.2f));
}

// A station's enamel name board: white rim on deep blue, screwed to two posts.
void StationSign(ArtPen& p) {
    for (float u : {-0.7f, 0.7f}) p.Rect(u - 0.04f, 0.6f, u + 0.04f, 1.0f, H(0x2a2a30));
    p.Round(-1.0f, -0.9f, 1.0f, 0.72f, 0.3f, H(0xe8e4d8));
    p.Round(-0.95f, -0.74f, 0.95f, 0.56f, 0.25f, p.Grad(H(0x2a5272), H(0x163048), -0.74f, 0.56f));
    for (float u : {-0.9f, 0.9f}) p.Ellipse(u * 0.985f, -0.1f, 0.018f, 0.06f, H(0x8a8a90));
    p.Round(-0.9f, -0.7f, 0.9f, -0.5f, 0.5f, H(0xffffff, 0.1f));
}

// The library's oak panelling: framed panels with their mouldings, a rail, the lamp's warmth.
void Panelling(ArtPen& p) {
    p.Rect(-1, -1, 1, 1, p.Grad(H(0x5a3a24), H(0x3a2414), -1, 1));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float u0 = -0.9f + 0.62f * static_cast<float>(col), v0 = row == 0 ? -0.9f : 0.12f;
            const float u1 = u0 + 0.54f, v1 = row == 0 ? -0.06f : 0.9f;
            p.Rect(u0, v0, u1, v1, H(0x2a1a0e, 0.6f));
            p.Rect(u0 + 0.03f, v0 + 0.03f, u1, v1, H(0x7a5434, 0.5f));
            p.Rect(u0 + 0.04f, v0 + 0.04f, u1 - 0.02f, v1 - 0.02f, p.Grad(H(0x6a4428), H(0x4a2e1a), v0, v1));
        }
    }
    p.Rect(-1, -0.04f, 1, 0.08f, p.Grad(H(0x8a6040), H(0x4a2e1a), -0.04f, 0.08f));
    p.Ellipse(-0.5f, -0.6f, 0.7f, 0.5f, H(0xffe0a0, 0.08f));
}

struct Prop {
    const char* name;
    int width, height;  // in pixels; the story's piece stretches it keeping its shape
    void (*paint)(ArtPen&);
};

void NightBlue(ArtPen& p) { Night(p, H(0x0a1226), H(0x24304e), 21); }
void NightViolet(ArtPen& p) { Night(p, H(0x120e24), H(0x2e2444), 23); }

constexpr Prop kProps[] = {
    {"story_sky_dawn", 540, 650, DawnSky},   {"story_sea", 540, 450, Sea},
    {"story_lighthouse", 150, 560, Lighthouse}, {"story_lamp", 110, 110, LampGlow},
    {"story_boat", 380, 120, Boat},          {"story_gull", 90, 40, Gull},
    {"story_night", 540, 960, NightBlue},    {"story_night_violet", 540, 960, NightViolet},
    {"story_moon", 160, 160, Moon},          {"story_station", 520, 620, Station},
    {"story_train", 1000, 420, Train},       {"story_carriage", 1000, 560, Carriage},
    {"story_hills", 540, 350, Hills},        {"story_tower", 220, 560, Tower},
    {"story_sky_dusk", 540, 960, DuskSky},   {"story_platform", 540, 250, Platform},
    {"story_wall", 540, 960, Wall},          {"story_desk", 500, 260, Desk},
    {"story_logbook", 420, 300, Logbook},
    {"story_museum", 520, 620, Museum},      {"story_empty_frame", 300, 240, EmptyFrame},
    {"story_portrait", 300, 380, Portrait},  {"story_manor", 700, 520, Manor},
    {"story_bookcase", 540, 700, Bookcase},  {"story_easel", 260, 420, CoveredEasel},
    {"story_skylight", 360, 300, Skylight},
    {"story_cloud", 240, 120, DawnCloud},    {"story_cloud_dusk", 240, 120, DuskCloud},
    {"story_page", 120, 160, Page},          {"story_signal_light", 160, 160, SignalLight},
    {"story_compartment_window", 280, 180, CompartmentWindow}, {"story_open_door", 200, 420, OpenDoor},
    {"story_jewel_case", 120, 90, JewelCase}, {"story_tank", 300, 180, Tank},
    {"story_window_glow", 760, 110, WindowGlow}, {"story_lantern", 90, 90, Lantern},
    {"story_shadow", 80, 150, ShadowFigure}, {"story_sun", 300, 300, Sun},
    {"story_sign", 320, 110, StationSign},   {"story_panelling", 640, 700, Panelling},
};

}  // namespace

std::shared_ptr<platform::SpriteAtlas> LevelArt::LazyStoryPropsAtlas() {
    auto atlas = std::make_shared<platform::SpriteAtlas>();
    atlas->name = kStoryPropsAtlas;
    for (const Prop& prop : kProps) {
        const Prop copy = prop;
        atlas->Add(PaintedOnRead(copy.name, copy.width, copy.height, [copy] {
            PixelCanvas c(copy.width, copy.height);
            ArtPen p(c, {copy.width / 2.0f, copy.height / 2.0f}, copy.width / 2.0f, copy.height / 2.0f);
            copy.paint(p);
            return c.pixels();
        }));
    }
    return atlas;
}

}  // namespace investigation
