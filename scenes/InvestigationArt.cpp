/*
 * Paints the investigation game's buttons, panels, cards and backdrops in code, from the colours
 * and proportions of one look table. A sprite function turns a size in canvas units into pixels,
 * builds a path from the shape, face and size, and registers a painter under it; the path it
 * returns is what widgets load, and it also lets equal requests share one picture. Painters lay
 * opaque and translucent shapes from back to front, so the order of their calls is part of the
 * picture. Scattered details come from fixed seeds. The button helpers and PanelFace then put
 * these sprites on widgets, and the darkened room is derived from the home room, which must be
 * registered first.
 */
#include "scenes/InvestigationArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "investigation/art/ArtPen.h"
#include "platform/assets/Resources.h"
#include "platform/render/PixelCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/InvestigationLook.h"
#include "scenes/KnifeArt.h"

namespace scenes {

using investigation::ArtPen;
using platform::Color;
using platform::PixelCanvas;
using platform::Vector2;
using Paint = PixelCanvas::Paint;

namespace {

// At namespace scope, so the painters, which run long after the function that made them has
// returned, can read it without capturing it.
const InvestigationLookTable& L = kInvLook;

// Returns a reference into the look table, not a copy: button painters capture it by reference and
// use it later, so it must never refer to a local value. Brass is also the answer for any value
// outside the enum.
const InvFaceLook& FaceOf(InvFace face) {
    switch (face) {
        case InvFace::Paper: return L.paper;
        case InvFace::Green: return L.green;
        case InvFace::Brass: break;
    }
    return L.brass;
}

// The name becomes part of the sprite path. A new face needs its own name here as well as its own
// look in FaceOf, or it would share a path, and so a picture, with brass.
const char* FaceName(InvFace face) {
    switch (face) {
        case InvFace::Paper: return "paper";
        case InvFace::Green: return "green";
        case InvFace::Brass: break;
    }
    return "brass";
}

// Canvas units to sprite pixels, rounded to the nearest and never below 8, so a zero or tiny size
// still gives a canvas that can be painted. With a scale of 1.5, 100 units would become 150 pixels
// and 3 units would become 8.
int Pixels(float units) { return std::max(8, static_cast<int>(std::lround(units * L.shape.artScale))); }

Color White(float alpha) { return {1, 1, 1, alpha}; }

// Registers a sprite of w x h pixels at the path unless it is there, painted by paint on its
// first read, and returns the path.
std::string Painted(const std::string& path, int w, int h, std::function<void(PixelCanvas&)> paint) {
    // The size and the painter are captured by value because the lambda outlives this call. The
    // canvas has the same w x h as the registration, so the pixel count agrees with the sprite's
    // size.
    RegisterSprite(path, {"picture", Color::White(), "", w, h, {}, [w, h, paint] {
                              PixelCanvas canvas(w, h);
                              paint(canvas);
                              return canvas.pixels();
                          }});
    return path;
}

// Rounds to whole units, so 120.4 by 48 is named "120x48" and sizes that round alike share one
// sprite path.
std::string SizeName(Vector2 size) {
    return std::to_string(static_cast<int>(std::lround(size.x))) + "x" +
           std::to_string(static_cast<int>(std::lround(size.y)));
}

// A raised face filling [x0, x1] x [y0, y1]: outline, the lip below, the face graded from light to
// dark, and the sheen of the light on its upper part.
void RaisedFace(PixelCanvas& c, float x0, float y0, float x1, float y1, float radius, const InvFaceLook& look) {
    // Nested shapes, each leaving a margin of the one below in view: the outline fills everything,
    // the lip is inset by the line, and the face stops short of the bottom by the lip's height. A
    // face 100 high has a line of 3. The minimum widths keep line and lip visible on small
    // sprites. Rows count downwards, so y1 is the lower edge.
    const float h = y1 - y0;
    const float line = std::max(1.5f, h * 0.03f);
    const float lip = std::max(2.0f, h * L.light.lipShare);
    c.FillRoundedRect(x0, y0, x1, y1, radius, look.outline);
    // Each inset shape loses the same amount from its corner radius, which keeps the corners
    // concentric and the border equally wide round them.
    c.FillRoundedRect(x0 + line, y0 + line, x1 - line, y1 - line, radius - line, look.lip);
    const float faceBottom = y1 - line - lip;
    c.FillRoundedRect(x0 + line, y0 + line, x1 - line, faceBottom, radius - line,
                      Paint::Gradient(look.top, look.bottom, y0 + line, faceBottom));
    // The sheen is pulled in from the sides by an amount that grows with the corner radius, so it
    // stays clear of the rounded corners.
    const float pad = std::max(2.0f, (radius - line) * 0.45f);
    const float sheenBottom = y0 + line + (faceBottom - y0 - line) * L.light.sheenShare;
    c.FillRoundedRect(x0 + line + pad, y0 + line + pad * 0.5f, x1 - line - pad, sheenBottom,
                      std::max(1.0f, radius - line - pad * 0.6f),
                      Paint::Gradient(White(L.light.highlight), White(0.04f), y0 + line, sheenBottom));
}

// The same layers as RaisedFace, but the face stays a true circle: it is made smaller by half the
// lip and moved up by the other half. Its top then lies at the line and its bottom a whole lip
// above the line.
void RoundFace(PixelCanvas& c, float side, const InvFaceLook& look) {
    const float r = side / 2;
    const float line = std::max(1.5f, side * 0.03f);
    const float lip = std::max(2.0f, side * L.light.lipShare * 0.6f);
    c.FillEllipse(r, r, r, r, look.outline);
    c.FillEllipse(r, r, r - line, r - line, look.lip);
    const float fr = r - line - lip / 2;
    c.FillEllipse(r, r - lip / 2, fr, fr, Paint::Gradient(look.top, look.bottom, r - lip / 2 - fr, r - lip / 2 + fr));
    // This ellipse reaches from 0.84 of the face's radius above its centre down to the centre, so
    // only the upper half shines.
    c.FillEllipse(r, r - lip / 2 - fr * 0.42f, fr * 0.66f, fr * 0.42f,
                  Paint::Gradient(White(L.light.highlight), White(0.03f), r - lip / 2 - fr * 0.84f, r - lip / 2));
}

// A small brass screw head with its slot.
void Screw(PixelCanvas& c, float x, float y, float r) {
    c.FillEllipse(x, y, r, r, L.brass.lip);
    // Shifted up by a tenth of the radius, so more of the darker disc shows below than above and
    // the head looks raised.
    c.FillEllipse(x, y - r * 0.1f, r * 0.82f, r * 0.82f, Paint::Gradient(L.brass.top, L.brass.bottom, y - r, y + r));
    c.DrawLine({x - r * 0.55f, y + r * 0.3f}, {x + r * 0.55f, y - r * 0.4f}, std::max(1.0f, r * 0.22f), L.brass.outline);
}

// A deterministic scatter: the same seed gives the same points.
struct Scatter {
    uint32_t state;
    // A linear congruential generator; the unsigned state wraps modulo 2^32 by design. Dropping
    // the low 8 bits leaves 24, which a float holds exactly, so the result lies in 0 to 1 and
    // never reaches 1. Each call moves the state on, so adding or removing a draw in a painter
    // changes all the scattered details after it.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Grain lines across a plank of wood.
void Grain(PixelCanvas& c, float x0, float y0, float x1, float y1, uint32_t seed) {
    Scatter s{seed};
    // About one line per 9 pixels of height, with at least 2 for thin planks.
    const int lines = std::max(2, static_cast<int>((y1 - y0) / 9));
    for (int i = 0; i < lines; ++i) {
        // Each line falls at a random place within its own equal share of the height, so the lines
        // are uneven but never all bunched together.
        const float y = y0 + (y1 - y0) * (static_cast<float>(i) + s.Next()) / static_cast<float>(lines);
        // At most 3 pixels up or down, before the sine below bends the line along its length.
        const float bend = (s.Next() - 0.5f) * 6;
        std::vector<Vector2> pts;
        for (int k = 0; k <= 8; ++k) {
            const float x = x0 + (x1 - x0) * static_cast<float>(k) / 8;
            pts.push_back({x, y + bend * std::sin(static_cast<float>(k) * 0.9f + static_cast<float>(i))});
        }
        c.DrawPolyline(pts, 1.0f + s.Next(), Color{L.woodGrain.r, L.woodGrain.g, L.woodGrain.b, 0.18f + 0.14f * s.Next()});
    }
}

// Planks of wood graded by the lamp from the top, with their seams.
void Planks(PixelCanvas& c, float x0, float y0, float x1, float y1, float plank, bool across, uint32_t seed) {
    // One gradient covers the whole area before any plank is drawn, so the shading runs on across
    // the seams. plank must be above zero, or the loops below would not advance.
    c.FillRect(x0, y0, x1, y1, Paint::Gradient(L.woodLight, L.woodDark, y0, y1));
    if (across) {
        for (float y = y0; y < y1; y += plank) {
            // The seed goes up by one per plank, so neighbours differ in grain; the min cuts the
            // last plank off at the area's edge. The 2 pixels left at either side keep the grain's
            // base line off the seam.
            Grain(c, x0, y + 2, x1, std::min(y1, y + plank) - 2, seed++);
            c.FillRect(x0, y, x1, y + 1.5f, Color{0, 0, 0, 0.28f});
        }
    } else {
        for (float x = x0; x < x1; x += plank) {
            Grain(c, x + 2, y0, std::min(x1, x + plank) - 2, y1, seed++);
            c.FillRect(x, y0, x + 1.5f, y1, Color{0, 0, 0, 0.25f});
        }
    }
}

// Cork with its speckles inside [x0, x1] x [y0, y1].
void Cork(PixelCanvas& c, float x0, float y0, float x1, float y1, uint32_t seed) {
    c.FillRect(x0, y0, x1, y1, Paint::Gradient(L.cork, L.corkDark, y0, y1));
    Scatter s{seed};
    // One speckle per 60 square pixels keeps the density the same at any size: 600 x 300 gets
    // 3000.
    const int count = static_cast<int>((x1 - x0) * (y1 - y0) / 60);
    for (int i = 0; i < count; ++i) {
        const float x = x0 + (x1 - x0) * s.Next(), y = y0 + (y1 - y0) * s.Next();
        const float r = 0.6f + 1.4f * s.Next();
        // Roughly four speckles in ten are light, the others dark; both are translucent, so the
        // cork's gradient shows through.
        const bool light = s.Next() > 0.6f;
        c.FillEllipse(x, y, r, r * 0.8f, light ? Color{1, 0.92f, 0.75f, 0.22f} : Color{0.32f, 0.2f, 0.1f, 0.3f});
    }
}

// A pinned note, a little turned, with lines of writing.
void Note(PixelCanvas& c, float cx, float cy, float w, float h, float turn, Color paper, Color pin) {
    const float ca = std::cos(turn), sa = std::sin(turn);
    // Turns a point given from the note's centre and moves it into place. With rows counting
    // downwards, a positive turn is clockwise on the screen.
    auto at = [&](float u, float v) { return Vector2{cx + u * ca - v * sa, cy + u * sa + v * ca}; };
    // The shadow's offset of 3 and 4 pixels is added before the turn, so it leans with the note.
    const Vector2 shadow[] = {at(-w / 2 + 3, -h / 2 + 4), at(w / 2 + 3, -h / 2 + 4), at(w / 2 + 3, h / 2 + 4),
                              at(-w / 2 + 3, h / 2 + 4)};
    c.FillPolygon(shadow, Color{0, 0, 0, 0.25f});
    const Vector2 sheet[] = {at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)};
    c.FillPolygon(sheet, paper);
    for (int i = 1; i <= 3; ++i) {
        // The lines sit at 0.46, 0.64 and 0.82 of the height from the top, leaving the part above
        // free for the pin; the third is cut short like the end of a paragraph.
        const float v = -h / 2 + h * (0.28f + 0.18f * static_cast<float>(i));
        c.DrawLine(at(-w * 0.34f, v), at(w * (i == 3 ? 0.1f : 0.34f), v), std::max(1.0f, h * 0.03f),
                   Color{0.3f, 0.3f, 0.4f, 0.55f});
    }
    // Goes through the same turn as the sheet, so the pin stays at the middle of its upper edge
    // however the note leans.
    const Vector2 head = at(0, -h / 2 + h * 0.12f);
    c.FillEllipse(head.x + 1, head.y + 2, w * 0.08f, w * 0.08f, Color{0, 0, 0, 0.3f});
    c.FillEllipse(head.x, head.y, w * 0.08f, w * 0.08f, pin);
    c.FillEllipse(head.x - w * 0.025f, head.y - w * 0.025f, w * 0.025f, w * 0.025f, White(0.6f));
}

// The night through a window: sky, stars and the moon, in its frame with the glazing bars.
void Window(PixelCanvas& c, float x0, float y0, float x1, float y1) {
    // The rectangle passed in is the glass alone. The frame and the sill lie outside it, the sill
    // reaching 1.4 frame widths to each side, so the caller has to leave that room.
    const float frame = (x1 - x0) * 0.06f;
    c.FillRect(x0 - frame, y0 - frame, x1 + frame, y1 + frame * 1.6f, Paint::Gradient(L.woodLight, L.woodDark, y0, y1));
    c.FillRect(x0, y0, x1, y1, Paint::Gradient(L.nightSky, L.nightGlow, y0, y1));
    Scatter s{7};
    for (int i = 0; i < 26; ++i) {
        // Stars keep to the upper 70 percent of the glass. The moon and the roofs come later and
        // cover any star behind them.
        const float x = x0 + (x1 - x0) * s.Next(), y = y0 + (y1 - y0) * 0.7f * s.Next();
        const float r = 0.5f + 1.2f * s.Next();
        c.FillEllipse(x, y, r, r, White(0.45f + 0.5f * s.Next()));
    }
    const float mx = x0 + (x1 - x0) * 0.7f, my = y0 + (y1 - y0) * 0.26f, mr = (x1 - x0) * 0.13f;
    // Three faint discs of growing size add up towards the moon: one layer at the outer edge,
    // three close in, about 0.10 of its colour in all, which makes a glow without a hard rim.
    for (float k : {2.2f, 1.8f, 1.45f}) c.FillEllipse(mx, my, mr * k, mr * k, Color{L.moon.r, L.moon.g, L.moon.b, 0.035f});
    c.FillEllipse(mx, my, mr, mr, L.moon);
    c.FillEllipse(mx + mr * 0.35f, my - mr * 0.2f, mr * 0.25f, mr * 0.2f, Color{0.8f, 0.78f, 0.62f, 0.5f});
    // Far roofs against the sky.
    const float base = y1 - (y1 - y0) * 0.18f;
    // The roofs draw from the same scatter as the stars, so another number of stars would also
    // change the skyline. Each roof is one pixel wider than its fifth of the glass, which hides
    // gaps from rounding.
    for (int i = 0; i < 5; ++i) {
        const float u0 = x0 + (x1 - x0) * static_cast<float>(i) / 5, u1 = u0 + (x1 - x0) / 5;
        const float top = base - (y1 - y0) * (0.05f + 0.12f * s.Next());
        c.FillRect(u0, top, u1 + 1, y1, Color{0.04f, 0.06f, 0.12f, 1});
        if (s.Next() > 0.4f) {
            c.FillRect(u0 + (u1 - u0) * 0.3f, top + 6, u0 + (u1 - u0) * 0.45f, top + 12, Color{1, 0.85f, 0.45f, 0.8f});
        }
    }
    // The glazing bars come after the sky and the roofs because they stand in front of both.
    const float bar = std::max(2.0f, frame * 0.5f);
    c.FillRect((x0 + x1) / 2 - bar / 2, y0, (x0 + x1) / 2 + bar / 2, y1, L.woodDark);
    c.FillRect(x0, (y0 + y1) / 2 - bar / 2, x1, (y0 + y1) / 2 + bar / 2, L.woodDark);
    c.FillRect(x0 - frame * 1.4f, y1 + frame * 0.6f, x1 + frame * 1.4f, y1 + frame * 1.8f, L.woodLight);
}

// The detective's desk lamp: brass stand, green shade, and the pool of its light.
void Lamp(PixelCanvas& c, float x, float y, float s) {
    // The pool of light fades out from under the shade.
    for (int i = 0; i < 5; ++i) {
        // Five ellipses shrink from 1.0 to 0.36 of the full size. Their alphas stack to about 0.21
        // in the middle and only 0.045 at the rim, which gives the soft edge.
        const float k = 1.0f - 0.16f * static_cast<float>(i);
        c.FillEllipse(x, y + s * 1.55f, s * 2.4f * k, s * 0.75f * k, Color{L.lampLight.r, L.lampLight.g, L.lampLight.b, 0.045f});
    }
    // Foot and stand come before the shade, which then hides the top of the stand. All measures
    // are multiples of s, taken from the point (x, y) inside the shade.
    c.FillEllipse(x, y + s * 1.5f, s * 0.7f, s * 0.16f, L.brass.lip);
    c.DrawLine({x, y + s * 1.45f}, {x, y + s * 0.2f}, s * 0.14f, L.brass.bottom);
    const Vector2 shade[] = {{x - s * 0.95f, y + s * 0.3f}, {x + s * 0.95f, y + s * 0.3f}, {x + s * 0.5f, y - s * 0.5f},
                             {x - s * 0.5f, y - s * 0.5f}};
    c.FillPolygon(shade, Paint::Gradient(Color{0.22f, 0.55f, 0.34f, 1}, Color{0.09f, 0.30f, 0.17f, 1}, y - s * 0.5f,
                                         y + s * 0.3f));
    c.FillRect(x - s * 0.95f, y + s * 0.26f, x + s * 0.95f, y + s * 0.36f, L.lampLight);
}

// Nearly all positions are fractions of the canvas, with a few fixed pixel widths for lines and
// shadows. HomeRoomPixels and the darkened loading room use this painting too, so moving something
// here moves it there as well.
void PaintHomeRoom(PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The wall: panelled wood above a darker wainscot, the lamp's warmth on the right.
    c.FillRect(0, 0, w, h, Paint::Gradient(L.wallTop, L.wallBottom, 0, h * 0.7f));
    for (int i = 0; i < 4; ++i) {
        // Four panels of 0.215 of the width with gaps of 0.03: they start at 0.03, 0.275, 0.52 and
        // 0.765, and the last ends at 0.98.
        const float x = w * (0.03f + 0.245f * static_cast<float>(i));
        c.FillRoundedRect(x, h * 0.05f, x + w * 0.215f, h * 0.6f, 6, Color{0, 0, 0, 0.10f});
        c.FillRect(x, h * 0.05f, x + w * 0.215f, h * 0.05f + 2, White(0.06f));
    }
    // Window on the left, the case's board on the right, apart from each other and below the title.
    Window(c, w * 0.07f, h * 0.245f, w * 0.43f, h * 0.44f);
    const float bx0 = w * 0.52f, by0 = h * 0.235f, bx1 = w * 0.95f, by1 = h * 0.45f;
    c.FillRect(bx0 + 4, by0 + 6, bx1 + 4, by1 + 6, Color{0, 0, 0, 0.3f});
    c.FillRect(bx0, by0, bx1, by1, Paint::Gradient(L.woodLight, L.woodDark, by0, by1));
    Cork(c, bx0 + 8, by0 + 8, bx1 - 8, by1 - 8, 3);
    const Vector2 pins[] = {{w * 0.6f, h * 0.28f}, {w * 0.8f, h * 0.27f}, {w * 0.66f, h * 0.39f}, {w * 0.87f, h * 0.38f}};
    // Three stretches of thread join the four pins. They are drawn before the notes, so the paper
    // covers the thread that passes behind it.
    for (int i = 0; i + 1 < 4; ++i) c.DrawLine(pins[i], pins[i + 1], 2, L.thread);
    const float turns[] = {-0.06f, 0.05f, 0.04f, -0.07f};
    for (int i = 0; i < 4; ++i) {
        // The note hangs 0.02 of the height below its pin point so that its pin head lands close
        // to the thread's corner. At 960 high the head is 21.9 pixels above the note's centre and
        // the centre is 19.2 below the point, which leaves under 3 pixels between them.
        Note(c, pins[i].x, pins[i].y + h * 0.02f, w * 0.1f, h * 0.06f, turns[i], i == 2 ? Color{0.95f, 0.88f, 0.6f, 1} : kInvPaper,
             L.thread);
    }
    // The desk: its top in the lamp's light, its front with two drawers.
    const float top = h * 0.72f;
    // Darkens everything from 8 pixels above the desk down; the desk top and front then cover all
    // but that strip, which stays as a shadow along the back edge.
    c.FillRect(0, top - 8, w, h, Color{0, 0, 0, 0.35f});
    // The desk top is 0.08 of the height deep, so planks of 0.027 give three rows.
    Planks(c, 0, top, w, h * 0.8f, h * 0.027f, true, 11);
    c.FillRect(0, h * 0.8f, w, h, Paint::Gradient(L.woodDark, Color{0.16f, 0.1f, 0.06f, 1}, h * 0.8f, h));
    c.FillRect(0, h * 0.8f, w, h * 0.8f + 3, White(0.12f));
    // The desk's front: one long panel, its knobs at the ends, clear of the button before it.
    c.FillRoundedRect(w * 0.04f, h * 0.825f, w * 0.96f, h * 0.955f, 8, Color{0, 0, 0, 0.18f});
    c.FillRoundedRect(w * 0.04f, h * 0.825f, w * 0.96f, h * 0.829f, 2, White(0.08f));
    for (float u : {0.085f, 0.915f}) c.FillEllipse(w * u, h * 0.89f, w * 0.018f, w * 0.018f, L.brass.bottom);
    // On the desk: case files on the left, the lamp on the right, a magnifying glass between.
    for (int i = 0; i < 3; ++i) {
        // Each folder lies 7 pixels higher and 3 further right than the one before, and the last,
        // on top of the pile, is the lighter one.
        const float y = top - 6 - static_cast<float>(i) * 7;
        c.FillRoundedRect(w * 0.05f + static_cast<float>(i) * 3, y - 10, w * 0.27f + static_cast<float>(i) * 3, y + 4, 3,
                          i == 2 ? L.manilaTop : L.manilaBottom);
    }
    Lamp(c, w * 0.86f, top - h * 0.075f, w * 0.07f);
    c.DrawLine({w * 0.3f, top + h * 0.04f}, {w * 0.36f, top + h * 0.055f}, 5, Color{0.25f, 0.16f, 0.1f, 1});
    // The rim is a filled brass ellipse, and the pale glass laid over it leaves only a ring in
    // view. The handle is drawn first so that its end tucks under the rim.
    c.FillEllipse(w * 0.27f, top + h * 0.03f, w * 0.04f, w * 0.028f, L.brass.bottom);
    c.FillEllipse(w * 0.27f, top + h * 0.03f, w * 0.032f, w * 0.021f, Color{0.8f, 0.9f, 0.95f, 0.7f});
}

// The wood is painted over the whole canvas and the cork then covers all but a border of 0.035 of
// the width, about 19 pixels at 540. That is how the planks turn into a frame.
void PaintCorkWall(PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // A board of cork framed in wood, filling the screen, a few old notes pinned at its edges.
    Planks(c, 0, 0, w, h, w * 0.2f, false, 21);
    const float frame = w * 0.035f;
    // Reaches 2 pixels beyond the cork at the top and left and a little more at the bottom and
    // right, so a dark edge remains between wood and cork.
    c.FillRect(frame - 2, frame - 2, w - frame + 4, h - frame + 5, Color{0, 0, 0, 0.4f});
    Cork(c, frame, frame, w - frame, h - frame, 5);
    c.FillRect(frame, frame, w - frame, frame + 6, Paint::Gradient(Color{0, 0, 0, 0.3f}, Color{0, 0, 0, 0}, frame, frame + 6));
    // The lamp from above and the corners in its shade.
    c.FillEllipse(w * 0.5f, h * 0.1f, w * 0.8f, h * 0.35f, Color{L.lampLight.r, L.lampLight.g, L.lampLight.b, 0.08f});
    c.FillRect(frame, h * 0.8f, w - frame, h - frame, Paint::Gradient(Color{0, 0, 0, 0}, Color{0, 0, 0, 0.25f}, h * 0.8f, h));
    // The notes come after the light and the shade, so neither tints them.
    Note(c, w * 0.9f, h * 0.9f, w * 0.12f, h * 0.07f, 0.12f, kInvPaper, L.thread);
    Note(c, w * 0.12f, h * 0.92f, w * 0.13f, h * 0.06f, -0.1f, Color{0.95f, 0.88f, 0.6f, 1}, Color{0.2f, 0.4f, 0.7f, 1});
}

void PaintCaseDesk(PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The desk top seen from above, the green leather blotter on it where the case cards lie (their
    // manila reads against it), held by brass corners; the lamp's pool.
    Planks(c, 0, 0, w, h, h * 0.06f, true, 31);
    // The lamplight goes on before the blotter, so it warms only the wood that stays uncovered.
    c.FillEllipse(w * 0.85f, h * 0.05f, w * 0.7f, h * 0.3f, Color{L.lampLight.r, L.lampLight.g, L.lampLight.b, 0.12f});
    const float x0 = w * 0.03f, y0 = h * 0.17f, x1 = w * 0.97f, y1 = h * 0.905f;
    c.FillRoundedRect(x0 + 5, y0 + 8, x1 + 5, y1 + 8, 10, Color{0, 0, 0, 0.35f});
    c.FillRoundedRect(x0, y0, x1, y1, 10, Paint::Gradient(L.blotterTop, L.blotterBottom, y0, y1));
    c.FillRoundedRect(x0 + 8, y0 + 8, x1 - 8, y1 - 8, 6, Color{1, 1, 1, 0.05f});
    c.FillRoundedRect(x0 + 10, y0 + 10, x1 - 10, y1 - 10, 5, Paint::Gradient(L.blotterTop, L.blotterBottom, y0, y1));
    const float corner = w * 0.09f;
    for (const Vector2 at : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x0, y1}, Vector2{x1, y1}}) {
        // The signs point from each corner towards the middle of the blotter. Comparing floats
        // with == holds here because the corners were built from these same values.
        const float sx = at.x == x0 ? 1.0f : -1.0f, sy = at.y == y0 ? 1.0f : -1.0f;
        const Vector2 tri[] = {at, {at.x + sx * corner, at.y}, {at.x, at.y + sy * corner}};
        c.FillPolygon(tri, Paint::Gradient(L.brass.top, L.brass.lip, at.y - corner, at.y + corner));
    }
    // A coffee ring and a pencil, the detective's marks on the desk.
    std::vector<Vector2> ring;
    for (int i = 0; i <= 40; ++i) {
        // A fortieth of a full circle per step, so point 40 falls back on point 0 and the ring
        // closes.
        const float a = static_cast<float>(i) * 0.15708f;
        // Both radii are taken from the width; using the height for the second would stretch the
        // ring on a tall canvas.
        ring.push_back({w * 0.88f + std::cos(a) * w * 0.064f, h * 0.95f + std::sin(a) * w * 0.06f});
    }
    c.DrawPolyline(ring, 4, Color{0.25f, 0.14f, 0.06f, 0.35f});
    c.DrawLine({w * 0.1f, h * 0.955f}, {w * 0.45f, h * 0.94f}, 6, Color{0.95f, 0.72f, 0.2f, 1});
    c.DrawLine({w * 0.45f, h * 0.94f}, {w * 0.49f, h * 0.938f}, 4, Color{0.3f, 0.25f, 0.2f, 1});
}

// Pixels of a sprite the size of a canvas rectangle, and that rectangle's size in them.
struct Box {
    // The whole numbers serve the registration and the canvas, the float versions the drawing, so
    // both speak of the same size.
    int w, h;
    float fw() const { return static_cast<float>(w); }
    float fh() const { return static_cast<float>(h); }
};
Box BoxOf(Vector2 size) { return {Pixels(size.x), Pixels(size.y)}; }

}  // namespace

std::string InvButtonSprite(Vector2 size, InvFace face) {
    const Box b = BoxOf(size);
    const InvFaceLook& look = FaceOf(face);
    // Both the face and the size are in the path, since either one changes the picture. The lambda
    // copies b, a local, but may keep a reference to look, which lives in the table.
    return Painted("Investigation/look/button_" + std::string(FaceName(face)) + "_" + SizeName(size), b.w, b.h,
                   [b, &look](PixelCanvas& c) {
                       RaisedFace(c, 0, 0, b.fw(), b.fh(), b.fh() * L.shape.buttonRadius, look);
                   });
}

std::string InvRoundSprite(float side, InvFace face) {
    const Box b = BoxOf({side, side});
    const InvFaceLook& look = FaceOf(face);
    // The width is used for both sides, so the canvas is square and RoundFace's single side fits
    // it.
    return Painted("Investigation/look/round_" + std::string(FaceName(face)) + "_" + SizeName({side, side}), b.w, b.w,
                   [b, &look](PixelCanvas& c) { RoundFace(c, b.fw(), look); });
}

std::string InvPanelSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/panel_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        const float r = L.shape.panelRadius * L.shape.artScale, rim = L.shape.panelRim * L.shape.artScale;
        // The rim is what remains of this first fill once the paper is laid over it, inset by the
        // rim's width.
        c.FillRoundedRect(0, 0, b.fw(), b.fh(), r, Paint::Gradient(L.panelRimLight, L.panelRim, 0, b.fh()));
        c.FillRoundedRect(rim, rim, b.fw() - rim, b.fh() - rim, r - rim,
                          Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, rim, b.fh() - rim));
        // A ruled border inside the paper, as on a printed case form.
        const float rule = rim + 7, line = 1.5f;
        c.FillRoundedRect(rule, rule, b.fw() - rule, b.fh() - rule, r - rule, L.panelRule);
        // Refills the inside of the ruled rectangle so that only a line of 1.5 pixels remains. The
        // gradient has the same ends as the first paper fill, so no step shows between the paper
        // inside and outside the line.
        c.FillRoundedRect(rule + line, rule + line, b.fw() - rule - line, b.fh() - rule - line, r - rule - line,
                          Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, rim, b.fh() - rim));
        c.FillRect(rim + r * 0.5f, rim * 0.35f, b.fw() - rim - r * 0.5f, rim * 0.7f, White(0.25f));
    });
}

std::string InvPlaqueSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/plaque_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        const float r = b.fh() * 0.22f, rim = std::max(3.0f, b.fh() * 0.07f), shadow = std::max(3.0f, b.fh() * 0.06f);
        // The shadow needs room inside the sprite, so the plaque itself stops short at the right
        // and the bottom. At 100 pixels high the shadow is 6 and the plate ends at row 94.
        c.FillRoundedRect(shadow * 0.5f, shadow, b.fw(), b.fh(), r, Color{0, 0, 0, L.light.shadow * 1.6f});
        const float x1 = b.fw() - shadow * 0.5f, y1 = b.fh() - shadow;
        c.FillRoundedRect(0, 0, x1, y1, r, Paint::Gradient(L.brass.top, L.brass.lip, 0, y1));
        c.FillRoundedRect(rim, rim, x1 - rim, y1 - rim, r - rim, Paint::Gradient(L.plaqueTop, L.plaqueBottom, rim, y1 - rim));
        // Grain goes on the wood before the sheen, so the light lies over it, and its inset keeps
        // the lines' ends off the brass rim.
        Grain(c, rim + 4, rim + 3, x1 - rim - 4, y1 - rim - 3, 41);
        c.FillRoundedRect(rim + r * 0.6f, rim + 2, x1 - rim - r * 0.6f, rim + (y1 - 2 * rim) * 0.35f, r * 0.5f,
                          Paint::Gradient(White(0.16f), White(0), rim, rim + (y1 - 2 * rim) * 0.35f));
        const float sr = std::max(2.5f, b.fh() * 0.06f);
        // One screw at each end, placed from the rim inwards and centred on y1, the plate's
        // height, not on the sprite, which also holds the shadow.
        for (float x : {rim + sr * 2.2f, x1 - rim - sr * 2.2f}) Screw(c, x, y1 / 2, sr);
    });
}

std::string InvCaseCardSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/case_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        // A manila case folder with its tab, lying on the desk with its shadow below.
        const float r = L.shape.cardRadius * L.shape.artScale, drop = b.fh() * 0.035f, tab = b.fh() * 0.1f;
        const float y1 = b.fh() - drop, x1 = b.fw() - drop * 0.5f;
        c.FillRoundedRect(drop * 0.5f, tab + drop, b.fw(), b.fh(), r, Color{0, 0, 0, L.light.shadow});
        // The tab reaches down past the folder's upper edge by the corner radius, so its lower
        // rounded corners vanish behind the folder drawn next and only the top ones show.
        c.FillRoundedRect(b.fw() * 0.08f, 0, b.fw() * 0.5f, tab + r, r * 0.6f, L.manilaEdge);
        c.FillRoundedRect(b.fw() * 0.08f + 1.5f, 1.5f, b.fw() * 0.5f - 1.5f, tab + r, r * 0.6f - 1.5f, L.manilaBottom);
        // An edge-coloured shape with the manila fill 1.5 pixels inside it leaves a thin outline;
        // the tab above is made in the same way.
        c.FillRoundedRect(0, tab, x1, y1, r, L.manilaEdge);
        c.FillRoundedRect(1.5f, tab + 1.5f, x1 - 1.5f, y1 - 1.5f, r - 1.5f, Paint::Gradient(L.manilaTop, L.manilaBottom, tab, y1));
        c.FillRoundedRect(r * 0.6f, tab + 3, x1 - r * 0.6f, tab + (y1 - tab) * 0.3f, r * 0.5f,
                          Paint::Gradient(White(0.3f), White(0), tab, tab + (y1 - tab) * 0.3f));
        // The typed label's rule under the number.
        c.FillRect(b.fw() * 0.22f, y1 - (y1 - tab) * 0.17f, x1 - b.fw() * 0.22f, y1 - (y1 - tab) * 0.17f + 2,
                   Color{L.manilaEdge.r, L.manilaEdge.g, L.manilaEdge.b, 0.7f});
    });
}

std::string InvChapterCardSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/chapter_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        // A photograph's mount pinned to the board: paper with a brass pin, a shadow on the cork.
        const float r = L.shape.cardRadius * L.shape.artScale * 0.6f, drop = b.fh() * 0.02f;
        const float x1 = b.fw() - drop, y1 = b.fh() - drop;
        // The shadow is moved right and down, and x1 and y1 hold the mount back by the same drop,
        // so the shadow shows along those two sides without being cut off.
        c.FillRoundedRect(drop, drop * 1.5f, b.fw(), b.fh(), r, Color{0, 0, 0, L.light.shadow * 1.3f});
        c.FillRoundedRect(0, 0, x1, y1, r, L.panelRule);
        c.FillRoundedRect(1.5f, 1.5f, x1 - 1.5f, y1 - 1.5f, r - 1.5f, Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, 0, y1));
    });
}

std::string InvStampSprite(float side) {
    const Box b = BoxOf({side, side});
    return Painted("Investigation/look/stamp_" + SizeName({side, side}), b.w, b.w, [b](PixelCanvas& c) {
        // A round rubber stamp with a tick, in the green of a solved case.
        const float s = b.fw(), r = s / 2;
        const Color ink = L.solvedStamp;
        // Three discs, ink, pale and ink again, leave a wide ink rim from 0.8 to 0.98 of the
        // radius and a thin pale ring from 0.72 to 0.8.
        c.FillEllipse(r, r, r * 0.98f, r * 0.98f, ink);
        c.FillEllipse(r, r, r * 0.8f, r * 0.8f, Color{0.92f, 0.96f, 0.88f, 1});
        c.FillEllipse(r, r, r * 0.72f, r * 0.72f, ink);
        const std::vector<Vector2> tick = {{s * 0.29f, s * 0.52f}, {s * 0.44f, s * 0.67f}, {s * 0.72f, s * 0.35f}};
        c.DrawPolyline(tick, s * 0.11f, Color{1, 0.99f, 0.94f, 1});
    });
}

std::string InvPaperCardSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/paper_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        // A sheet of the case form's paper, its shadow below, a ruled border inside its edge.
        const float r = L.shape.cardRadius * L.shape.artScale * 0.7f, drop = std::max(2.0f, b.fh() * 0.025f);
        const float x1 = b.fw() - drop * 0.5f, y1 = b.fh() - drop;
        c.FillRoundedRect(drop * 0.5f, drop, b.fw(), b.fh(), r, Color{0, 0, 0, L.light.shadow * 1.3f});
        c.FillRoundedRect(0, 0, x1, y1, r, L.panelRule);
        c.FillRoundedRect(1.5f, 1.5f, x1 - 1.5f, y1 - 1.5f, r - 1.5f, Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, 0, y1));
        // The border's inset follows the height on low cards and stops growing at 9 pixels: a card
        // 100 high gets 6, one of 150 or more gets 9.
        const float rule = std::min(9.0f, b.fh() * 0.06f), line = 1.2f;
        // On a low card the inset can exceed the corner radius, so the radius is held at 1 or
        // more.
        c.FillRoundedRect(rule, rule, x1 - rule, y1 - rule, std::max(1.0f, r - rule), L.panelRule);
        c.FillRoundedRect(rule + line, rule + line, x1 - rule - line, y1 - rule - line, std::max(1.0f, r - rule - line),
                          Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, 0, y1));
        c.FillRect(r, 2.5f, x1 - r, 4.0f, White(0.5f));
    });
}

std::string InvPillSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/pill_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        // Dark wood in a brass frame, sunk a little: the shade of the rim falls on its upper edge.
        const float r = b.fh() / 2, rim = std::max(2.0f, b.fh() * 0.08f);
        c.FillRoundedRect(0, 0, b.fw(), b.fh(), r, Paint::Gradient(L.brass.top, L.brass.lip, 0, b.fh()));
        // The plaque's two colours in reverse order, darker end and lighter end swapped, which
        // makes the same wood look hollow instead of raised.
        c.FillRoundedRect(rim, rim, b.fw() - rim, b.fh() - rim, r - rim, Paint::Gradient(L.plaqueBottom, L.plaqueTop, rim, b.fh() - rim));
        c.FillRoundedRect(rim, rim, b.fw() - rim, b.fh() - rim, r - rim,
                          Paint::Gradient(Color{0, 0, 0, 0.3f}, Color{0, 0, 0, 0}, rim, rim + b.fh() * 0.3f));
    });
}

std::string InvDialSprite(float side) {
    const Box b = BoxOf({side, side});
    return Painted("Investigation/look/dial_" + SizeName({side, side}), b.w, b.w, [b](PixelCanvas& c) {
        const float r = b.fw() / 2, line = std::max(1.5f, b.fw() * 0.02f), bezel = std::max(3.0f, b.fw() * 0.05f);
        c.FillEllipse(r, r, r, r, L.brass.outline);
        c.FillEllipse(r, r, r - line, r - line, Paint::Gradient(L.brass.top, L.brass.lip, 0, b.fw()));
        // What is left for the paper inside outline and bezel: a sprite of 200 pixels has a radius
        // of 100, a line of 4 and a bezel of 10, so the dial's radius is 86 and the darker ring
        // behind it reaches 90.
        const float dial = r - line - bezel;
        c.FillEllipse(r, r, dial + line, dial + line, L.brass.lip);
        c.FillEllipse(r, r, dial, dial, Paint::Gradient(L.panelPaperTop, L.panelPaperBottom, r - dial, r + dial));
        // The sheen on the bezel's upper rim.
        c.FillEllipse(r, r - (r - bezel * 0.5f) * 0.82f, r * 0.42f, bezel * 0.32f, White(L.light.highlight));
    });
}

std::string InvMoonSprite(float side) {
    const Box b = BoxOf({side, side});
    return Painted("Investigation/look/moon_" + SizeName({side, side}), b.w, b.w, [b](PixelCanvas& c) {
        const float r = b.fw() / 2, mr = r * 0.62f;
        // Three translucent discs make the halo, stacking to about 0.27 next to the moon. The
        // smallest, 0.74 of the radius, is still larger than the moon's 0.62, so all three steps
        // stay visible.
        for (float k : {1.0f, 0.86f, 0.74f}) c.FillEllipse(r, r, r * k, r * k, Color{L.moon.r, L.moon.g, L.moon.b, 0.1f});
        c.FillEllipse(r, r, mr, mr, Paint::Gradient(L.moon, Color{0.88f, 0.84f, 0.64f, 1}, r - mr, r + mr));
        const Color crater{0.80f, 0.76f, 0.58f, 0.7f};
        // The craters are placed and sized by the moon's own radius mr, so they keep their pattern
        // at any sprite size.
        c.FillEllipse(r - mr * 0.3f, r - mr * 0.25f, mr * 0.22f, mr * 0.2f, crater);
        c.FillEllipse(r + mr * 0.32f, r + mr * 0.22f, mr * 0.16f, mr * 0.15f, crater);
        c.FillEllipse(r + mr * 0.05f, r - mr * 0.55f, mr * 0.1f, mr * 0.09f, crater);
    });
}

std::string InvBadgeSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/badge_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        // A red ribbon with a brass edge and the sheen of the light on its upper half, its shadow below.
        const float drop = std::max(2.0f, b.fh() * 0.08f), y1 = b.fh() - drop, r = y1 * 0.36f;
        const float edge = std::max(1.5f, b.fh() * 0.06f);
        // The lower colour is the thread's red darkened, with green and blue cut a little more
        // than red, so it deepens without turning grey.
        const Color red = L.thread, deep{L.thread.r * 0.62f, L.thread.g * 0.55f, L.thread.b * 0.55f, 1};
        c.FillRoundedRect(drop * 0.4f, drop, b.fw(), b.fh(), r, Color{0, 0, 0, L.light.shadow * 1.4f});
        c.FillRoundedRect(0, 0, b.fw() - drop * 0.4f, y1, r, Paint::Gradient(L.brass.top, L.brass.lip, 0, y1));
        c.FillRoundedRect(edge, edge, b.fw() - drop * 0.4f - edge, y1 - edge, r - edge, Paint::Gradient(red, deep, edge, y1 - edge));
        c.FillRoundedRect(edge + r * 0.5f, edge + 1, b.fw() - drop * 0.4f - edge - r * 0.5f, y1 * 0.45f, r * 0.4f,
                          Paint::Gradient(White(0.3f), White(0.02f), edge, y1 * 0.45f));
    });
}

// Paints the room afresh on each call at the size asked for and registers nothing, for callers
// that want to cut or alter the pixels themselves.
std::vector<uint8_t> HomeRoomPixels(int width, int height) {
    PixelCanvas canvas(width, height);
    PaintHomeRoom(canvas);
    return canvas.pixels();
}

std::string InvHighlightSprite(Vector2 size) {
    const Box b = BoxOf(size);
    return Painted("Investigation/look/highlight_" + SizeName(size), b.w, b.h, [b](PixelCanvas& c) {
        const float r = L.shape.cardRadius * L.shape.artScale * 1.4f;
        // Brass with a 2 pixel darker edge and neither shadow nor lip, so it fills the whole
        // sprite up to its edges.
        c.FillRoundedRect(0, 0, b.fw(), b.fh(), r, L.brass.lip);
        c.FillRoundedRect(2, 2, b.fw() - 2, b.fh() - 2, r - 2, Paint::Gradient(L.brass.top, L.brass.bottom, 0, b.fh()));
    });
}

void RegisterInvestigationBackdrops() {
    const int w = 540, h = 960;
    // These paths carry no size, unlike those of the widgets, because each backdrop exists in a
    // single size.
    Painted(kHomeRoomSprite, w, h, PaintHomeRoom);
    Painted(kCorkWallSprite, w, h, PaintCorkWall);
    Painted(kCaseDeskSprite, w, h, PaintCaseDesk);
    // Darkened from the home room's pixels, painted by the time a level loads.
    const platform::SpritePtr room = platform::Resources::Load<platform::Sprite>(kHomeRoomSprite);
    RegisterSprite(kDarkRoomSprite, {"picture", Color::White(), "", w, h, {}, [room] {
                       // A copy, so the veil darkens these pixels and leaves the home room's own
                       // picture as it is. The room is read here, inside the painter, and not
                       // while the backdrops are being registered.
                       std::vector<uint8_t> px = room->Pixels();
                       // The veil laid over each pixel in fixed point (256ths).
                       const Color veil = L.loadingVeil;
                       const auto fixed = [](float v) { return static_cast<uint32_t>(std::lround(v * 256)); };
                       // The share of the old pixel that remains. With a veil alpha of 0.5 and a
                       // channel of 0.2, keep is 128 and add is 6528, so a pixel of 200 becomes
                       // (25600 + 6528 + 128) >> 8 = 126.
                       const uint32_t keep = fixed(1 - veil.a);
                       const uint32_t add[3] = {fixed(veil.r * veil.a * 255), fixed(veil.g * veil.a * 255),
                                                fixed(veil.b * veil.a * 255)};
                       for (size_t i = 0; i + 3 < px.size(); i += 4) {
                           // The 128 rounds to the nearest instead of down. The inner loop stops
                           // before the fourth byte, so alpha is left unchanged.
                           for (size_t k = 0; k < 3; ++k) px[i + k] = static_cast<uint8_t>((px[i + k] * keep + add[k] + 128) >> 8);
                       }
                       return px;
                   }});
}

// Compares the panel's size with the last one shown on each late update and changes the sprite
// only when they differ. A panel drawn at its own size keeps its rim and corners undistorted,
// where stretching one sprite would widen them. Each new rounded size registers another sprite, so
// a size animated over many frames would leave many behind.
void PanelFace::LateUpdate() {
    if (!image) return;
    const Vector2 size = platform::UI::RectOf(image->gameObject()).sizeDelta();
    if (size == shown_) return;
    // Remembered before the sprite is set, so the next frames return early until the size changes
    // again.
    shown_ = size;
    image->sprite(platform::Resources::Load<platform::Sprite>(InvPanelSprite(size)));
}

// The sprite is made for exactly this place's size, so the lip and corners keep their proportions.
// The caption takes the colour that belongs to the face; a button without a text child is returned
// as created.
platform::Button& AddFaceButton(platform::Transform& parent, const std::string& name, const Place& place,
                                const std::string& caption, int fontSize, InvFace face) {
    platform::Button& button = CreateButton(parent, name, place, InvButtonSprite(place.size, face), caption, fontSize);
    if (auto* text = button.GetComponentInChildren<platform::Text>(true)) {
        text->color(FaceOf(face).caption);
        // The words sit on the face, above its lip.
        platform::UI::RectOf(text->gameObject()).offsetMin({0, place.size.y * L.light.lipShare});
    }
    return button;
}

// The sprite is made for the shorter side: a place of 80 x 100 gets a round face made for 80.
platform::Button& AddRoundButton(platform::Transform& parent, const std::string& name, const Place& place,
                                 const std::string& caption, int fontSize, InvFace face) {
    platform::Button& button =
        CreateButton(parent, name, place, InvRoundSprite(std::min(place.size.x, place.size.y), face), caption, fontSize);
    if (auto* text = button.GetComponentInChildren<platform::Text>(true)) {
        text->color(FaceOf(face).caption);
        // The same 0.6 as the lip in RoundFace; if one changes, the other must follow, or the
        // caption no longer sits centred on the face.
        platform::UI::RectOf(text->gameObject()).offsetMin({0, place.size.y * L.light.lipShare * 0.6f});
    }
    return button;
}

}  // namespace scenes
