// Sections: the layout of loose props (Layout, Supports); shared furniture (planks, window, table,
// shelf); the settings (Study, Shore, LampRoom, Cellar, Carriage, Station, Washroom, Museum, Library,
// Studio) and their table; choosing and drawing a setting (Settings, SettingFor, Draw).
#include "investigation/art/ArtScenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtPen.h"
#include "investigation/art/ArtRandom.h"

namespace investigation {
namespace {

using platform::Color;
using platform::PixelCanvas;
using platform::Vector2;
using Paint = PixelCanvas::Paint;
using Box = ArtScenes::Box;

using pen_shorthand::H;
Paint VGrad(uint32_t top, uint32_t bottom, float y0, float y1) { return Paint::Gradient(H(top), H(bottom), y0, y1); }

// How the scene's lighting and wear read from its look.
bool IsNight(const ArtScenes::Look& look) { return look.time == ArtScenes::Time::Night; }

// A window's sky at the look's time of day: the setting's own by day.
std::pair<uint32_t, uint32_t> SkyAt(const ArtScenes::Look& look, uint32_t top, uint32_t bottom) {
    switch (look.time) {
        case ArtScenes::Time::Day: return {top, bottom};
        case ArtScenes::Time::Dawn: return {0x8a7aa8, 0xf4c09a};
        case ArtScenes::Time::Night: return {0x081022, 0x1c2a48};
    }
    return {top, bottom};
}

// What a support is made of: planks on brackets, a glass shelf, a rock in the water, a marble
// plinth or a display case on its cabinet (both standing on the floor).
enum class Stuff { Wood, Glass, Rock, Plinth, Vitrine };

bool ReachesFloor(Stuff stuff) { return stuff == Stuff::Plinth || stuff == Stuff::Vitrine; }

void SupportAt(PixelCanvas& c, float cx, float half, float standY, Stuff stuff, float floorY) {
    if (stuff == Stuff::Rock) {
        c.FillEllipse(cx, standY + 6, half, 16, VGrad(0x8a8a90, 0x4a4a50, standY - 10, standY + 22));
        c.DrawLine({cx - half, standY + 16}, {cx + half, standY + 16}, 3, H(0xffffff, 0.4f));
        return;
    }
    if (stuff == Stuff::Plinth) {
        // A marble block with a moulded top and foot, veined, down to the floor.
        const float bottom = std::max(floorY, standY + 60);
        c.FillEllipse(cx, bottom, half + 10, 10, H(0x000000, 0.2f));
        c.FillRect(cx - half * 0.8f, standY + 10, cx + half * 0.8f, bottom - 12,
                   Paint::Gradient(H(0xf2eee6), H(0xc8c2b6), standY, bottom));
        c.FillRect(cx + half * 0.35f, standY + 10, cx + half * 0.8f, bottom - 12, H(0x000000, 0.1f));
        c.DrawPolyline(std::vector<Vector2>{{cx - half * 0.5f, standY + 30}, {cx - half * 0.2f, standY + 70},
                                            {cx - half * 0.4f, standY + 110}}, 2, H(0x8a8478, 0.35f));
        c.FillRect(cx - half, standY - 2, cx + half, standY + 12, VGrad(0xfaf8f2, 0xd8d2c6, standY - 2, standY + 12));
        c.FillRect(cx - half, bottom - 14, cx + half, bottom, VGrad(0xd8d2c6, 0xa8a296, bottom - 14, bottom));
        return;
    }
    if (stuff == Stuff::Vitrine) {
        // A glass hood on a dark cabinet: the object stands inside, against the back pane.
        const float bottom = std::max(floorY, standY + 60);
        c.FillEllipse(cx, bottom, half + 8, 10, H(0x000000, 0.2f));
        c.FillRect(cx - half, standY + 8, cx + half, bottom, VGrad(0x5a3a24, 0x3a2414, standY, bottom));
        c.FillRect(cx - half + 8, standY + 20, cx + half - 8, bottom - 10, H(0x000000, 0.15f));
        c.FillRect(cx - half, standY - 100, cx + half, standY + 2, H(0xd8ecf0, 0.28f));
        for (float x : {cx - half, cx + half - 3}) c.FillRect(x, standY - 100, x + 3, standY + 2, H(0xc9a227));
        c.FillRect(cx - half, standY - 103, cx + half, standY - 98, H(0xc9a227));
        c.DrawLine({cx - half + 12, standY - 90}, {cx - half + 30, standY - 60}, 3, H(0xffffff, 0.5f));
        c.FillRect(cx - half - 4, standY - 2, cx + half + 4, standY + 10, VGrad(0xa07048, 0x6b4423, standY - 2, standY + 10));
        return;
    }
    const bool glass = stuff == Stuff::Glass;
    for (float u : {cx - half * 0.6f, cx + half * 0.6f}) {
        c.FillPolygon(std::vector<Vector2>{{u - 4, standY + 8}, {u + 4, standY + 8}, {u + 4, standY + 30}},
                      H(glass ? 0x8a9aa0 : 0x3a2414));
    }
    c.FillRoundedRect(cx - half, standY - 2, cx + half, standY + 9, 3,
                      glass ? VGrad(0xeef8fa, 0xa8c0c8, standY - 2, standY + 9)
                            : VGrad(0xa07048, 0x6b4423, standY - 2, standY + 9));
}

// Where the scene's loose props may go, kept clear of the points and of each other, and the lamps
// it lit.
struct Layout {
    PixelCanvas& canvas;
    ArtRandom& random;
    std::span<const Box> keepClear;
    const ArtScenes::Look& look;
    std::vector<Box> placed;
    std::vector<ArtScenes::Lamp> lamps;

    bool Night() const { return IsNight(look); }
    std::pair<uint32_t, uint32_t> Sky(uint32_t top, uint32_t bottom) const { return SkyAt(look, top, bottom); }
    void Light(float x, float y, float radius) { lamps.push_back({x, y, radius}); }

    bool Free(const Box& b) const {
        for (const Box& k : keepClear) {
            if (b.Overlaps({k.x0 - 6, k.y0 - 6, k.x1 + 6, k.y1 + 6})) return false;
        }
        for (const Box& p : placed) {
            if (b.Overlaps(p)) return false;
        }
        return true;
    }
    // A prop's side: its kind's natural size, varied a little and kept within the area's bound.
    float SizeOf(const char* kind, float sizeLo, float sizeHi) {
        return std::min(random.Range(sizeLo, sizeHi), ArtObjects::NaturalSize(kind) * random.Range(0.85f, 1.0f));
    }
    // Up to `count` props of the given kinds with their centres inside `area`.
    void Scatter(std::initializer_list<const char*> kinds, int count, Box area, float sizeLo, float sizeHi) {
        std::vector<const char*> k(kinds);
        for (int tries = 0, done = 0; done < count && tries < count * 12; ++tries) {
            const char* kind = k[static_cast<size_t>(random.Below(static_cast<int>(k.size())))];
            float size = SizeOf(kind, sizeLo, sizeHi);
            Vector2 c{random.Range(area.x0, area.x1), random.Range(area.y0, area.y1)};
            Box b{c.x - size / 2, c.y - size / 2, c.x + size / 2, c.y + size / 2};
            if (!Free(b)) continue;
            placed.push_back(b);
            ArtObjects::Draw(canvas, kind, c, size, ArtObjects::DefaultStyle(kind, random.Next()));
            ++done;
        }
    }
    // One prop exactly there, unless it would crowd a point.
    bool Put(const char* kind, Vector2 c, float size) {
        Box b{c.x - size / 2, c.y - size / 2, c.x + size / 2, c.y + size / 2};
        if (!Free(b)) return false;
        placed.push_back(b);
        ArtObjects::Draw(canvas, kind, c, size, ArtObjects::DefaultStyle(kind, random.Next()));
        return true;
    }
    // Supports like the points' where there is no point: some bare, some with a prop of the given
    // kinds on them, so neither an empty shelf nor a shelf at all gives a point away.
    void Decoys(std::initializer_list<const char*> kinds, int count, Box area, Stuff stuff, float floorY = 0) {
        std::vector<const char*> k(kinds);
        for (int tries = 0, done = 0; done < count && tries < count * 16; ++tries) {
            float cx = random.Range(area.x0, area.x1), standY = random.Range(area.y0, area.y1);
            float half = random.Range(38, 50);
            Box b{cx - half - 4, standY - 96, cx + half + 4, ReachesFloor(stuff) ? std::max(floorY, standY + 60) + 10 : standY + 32};
            if (!Free(b)) continue;
            placed.push_back(b);
            SupportAt(canvas, cx, half, standY, stuff, floorY);
            ++done;
            if (random.Below(3) == 0 || k.empty()) continue;
            const char* kind = k[static_cast<size_t>(random.Below(static_cast<int>(k.size())))];
            float size = std::min(ArtObjects::NaturalSize(kind), 92.0f) * random.Range(0.85f, 1.0f);
            ArtObjects::Draw(canvas, kind, {cx, standY - size * 0.42f}, size, ArtObjects::DefaultStyle(kind, random.Next()));
        }
    }
};

// Points standing above the floor get something to stand on: a wall shelf in rooms, a rock in the
// water. Drawn as scenery, so it is the same in both pictures. What hangs or flies needs none.
void Supports(Layout& l, float fromY, float floorY, Stuff stuff) {
    for (const Box& b : l.keepClear) {
        if (!b.onSupport || b.standY <= fromY || b.standY >= floorY - 12) continue;
        SupportAt(l.canvas, (b.x0 + b.x1) * 0.5f, (b.x1 - b.x0) * 0.42f, b.standY, stuff, floorY);
    }
}

// A few stars over a night sky's rectangle.
void Stars(PixelCanvas& c, float x0, float y0, float x1, float y1, ArtRandom& r) {
    for (int i = 0; i < 10; ++i) c.FillEllipse(r.Range(x0 + 4, x1 - 4), r.Range(y0 + 4, y1 - 4), 2, 2, H(0xf4f0d8, 0.8f));
}

// A place left for years: damp stains on the walls, cracks in the plaster, cobwebs in the top
// corners. Drawn as scenery before the points' objects.
void Neglect(Layout& l, float wallBottom) {
    if (!l.look.abandoned) return;
    PixelCanvas& c = l.canvas;
    for (int i = 0; i < 7; ++i) {
        float x = l.random.Range(0, 1024), y = l.random.Range(20, wallBottom - 40);
        c.FillEllipse(x, y, l.random.Range(30, 90), l.random.Range(20, 60), H(0x3a3020, 0.16f));
    }
    for (int i = 0; i < 5; ++i) {
        Vector2 a{l.random.Range(0, 1024), l.random.Range(0, wallBottom - 60)};
        Vector2 b{a.x + l.random.Range(-40, 40), a.y + l.random.Range(30, 60)};
        Vector2 d{b.x + l.random.Range(-30, 30), b.y + l.random.Range(20, 50)};
        c.DrawPolyline(std::vector<Vector2>{a, b, d}, 2, H(0x2a2218, 0.5f));
    }
    l.Put("cobweb", {56, 56}, 104);
    l.Put("cobweb", {968, 56}, 96);
}

void Planks(PixelCanvas& c, float y0, float y1, uint32_t top, uint32_t bottom, ArtRandom& r) {
    c.FillRect(0, y0, 1024, y1, VGrad(top, bottom, y0, y1));
    for (float y = y0 + 28; y < y1; y += 22 + (y - y0) * 0.12f) c.FillRect(0, y, 1024, y + 2, H(0x000000, 0.18f));
    for (int i = 0; i < 14; ++i) {
        float x = r.Range(0, 1024), y = r.Range(y0 + 10, y1);
        c.FillRect(x, y - 12, x + 2, y + 10, H(0x000000, 0.12f));
    }
}

// A four-paned window onto the sky of the look's time; boarded up where the place is abandoned.
void Window(Layout& l, float x, float y, float w, float h, uint32_t skyTop, uint32_t skyBottom, uint32_t frame) {
    PixelCanvas& c = l.canvas;
    auto [top, bottom] = l.Sky(skyTop, skyBottom);
    c.FillRect(x - 14, y - 14, x + w + 14, y + h + 14, H(frame));
    c.FillRect(x, y, x + w, y + h, VGrad(top, bottom, y, y + h));
    if (l.Night()) {
        Stars(c, x, y, x + w, y + h * 0.6f, l.random);
        c.FillEllipse(x + w * 0.72f, y + h * 0.24f, 16, 16, H(0xf4f0d0));
    } else {
        c.FillEllipse(x + w * 0.3f, y + h * 0.3f, w * 0.18f, h * 0.06f, H(0xffffff, 0.5f));
    }
    c.FillRect(x + w / 2 - 5, y, x + w / 2 + 5, y + h, H(frame));
    c.FillRect(x, y + h / 2 - 5, x + w, y + h / 2 + 5, H(frame));
    c.FillRect(x - 24, y + h + 8, x + w + 24, y + h + 24, ArtPen::Shade(H(frame), 0.8f));
    if (!l.look.abandoned) return;
    // A broken pane and the boards nailed across.
    c.FillPolygon(std::vector<Vector2>{{x, y}, {x + w * 0.3f, y}, {x + w * 0.12f, y + h * 0.22f}, {x, y + h * 0.4f}}, H(0x101010, 0.85f));
    for (float f : {0.3f, 0.7f}) {
        c.DrawLine({x - 20, y + h * f - 26}, {x + w + 20, y + h * f + 26}, 22, H(0x7a6248));
        c.DrawLine({x - 20, y + h * f - 36}, {x + w + 20, y + h * f + 16}, 2, H(0x3a2a1a, 0.6f));
    }
}

// A lamp hanging from the ceiling on its cord: lit at night.
void Pendant(Layout& l, float x, float cordTop, float y) {
    PixelCanvas& c = l.canvas;
    c.FillRect(x - 2, cordTop, x + 2, y - 20, H(0x2a2a2a));
    const bool lit = l.Night();
    c.FillPolygon(std::vector<Vector2>{{x - 16, y - 22}, {x + 16, y - 22}, {x + 34, y + 6}, {x - 34, y + 6}},
                  VGrad(0x3a5a4a, 0x2a4a3a, y - 22, y + 6));
    c.FillEllipse(x, y + 8, 14, 8, H(lit ? 0xfff4c0 : 0xb8b0a0));
    if (lit) l.Light(x, y + 10, 360);
}

void Table(PixelCanvas& c, float x0, float x1, float top, float floorY, uint32_t wood) {
    Color w = H(wood), dark = ArtPen::Shade(w, 0.6f);
    for (float x : {x0 + 14, x1 - 34}) c.FillRect(x, top + 20, x + 20, floorY, Paint::Gradient(w, dark, top, floorY));
    c.FillEllipse((x0 + x1) / 2, floorY, (x1 - x0) / 2, 14, H(0x000000, 0.18f));
    c.FillRoundedRect(x0, top, x1, top + 24, 6, Paint::Gradient(ArtPen::Shade(w, 1.25f), w, top, top + 24));
    c.FillRect(x0 + 6, top + 24, x1 - 6, top + 34, dark);
}

void Shelf(PixelCanvas& c, float x0, float x1, float y0, float y1, int rows, ArtRandom& r) {
    c.FillRect(x0, y0, x1, y1, VGrad(0x6b4423, 0x4a2e17, y0, y1));
    float rowH = (y1 - y0) / static_cast<float>(rows);
    static const uint32_t kSpines[] = {0x8a2e2e, 0x2e4a7a, 0x2e6b3a, 0xc9a227, 0x5a3a6b, 0x7a5a3a, 0xd8c9a8};
    for (int i = 0; i < rows; ++i) {
        float base = y0 + rowH * static_cast<float>(i + 1) - 8;
        c.FillRect(x0 + 8, base - rowH + 14, x1 - 8, base, H(0x2e1c0e));
        for (float x = x0 + 12; x < x1 - 20;) {
            float w = r.Range(10, 22), h = r.Range(rowH * 0.55f, rowH * 0.85f);
            Color col = H(kSpines[r.Below(7)]);
            c.FillRect(x, base - h, x + w, base, Paint::Gradient(ArtPen::Shade(col, 1.2f), ArtPen::Shade(col, 0.8f), base - h, base));
            c.FillRect(x + 2, base - h * 0.7f, x + w - 2, base - h * 0.62f, H(0xe8d9a8, 0.7f));
            x += w + r.Range(1, 4);
        }
        c.FillRect(x0, base, x1, base + 8, H(0x8a5a32));
    }
}

void Study(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    static const uint32_t kWalls[][2] = {{0xd6c3a0, 0xb49e78}, {0x9fb5a0, 0x7e967f}, {0xb8a0a8, 0x977f88}};
    const uint32_t* wall = kWalls[r.Below(3)];
    c.FillRect(0, 0, 1024, 520, VGrad(wall[0], wall[1], 0, 520));
    for (float x = 40; x < 1024; x += 64) c.FillRect(x, 0, x + 3, 380, H(0xffffff, 0.08f));
    c.FillRect(0, 380, 1024, 520, VGrad(0x7a5236, 0x5a3a24, 380, 520));
    c.FillRect(0, 372, 1024, 384, H(0x4a2e17));
    Planks(c, 520, 768, 0x9a6a42, 0x5e3b24, r);
    bool windowLeft = r.Below(2) == 0;
    float wx = windowLeft ? r.Range(80, 200) : r.Range(620, 760);
    Window(l, wx, 90, 220, 200, 0x8ec5e8, 0xdff0f8, 0xe8e0d0);
    float sx = windowLeft ? r.Range(640, 760) : r.Range(60, 160);
    // An abandoned room's bookcase stands half empty.
    Shelf(c, sx, sx + 240, 110, 520, l.look.abandoned ? 2 : 4, r);
    if (!l.look.abandoned) {
        c.FillEllipse(512, 650, 330, 80, VGrad(0x9c2f2f, 0x6e1f1f, 570, 730));
        c.FillEllipse(512, 650, 290, 62, H(0xc9a227, 0.35f));
    }
    Neglect(l, 380);
    Pendant(l, windowLeft ? 560 : 440, 0, 70);
    // Shelves first: where a point stands on the table, the table hides its shelf.
    Supports(l, 0, 520, Stuff::Wood);
    l.Decoys({"book", "cup", "candle", "bottle", "clock"}, 3, {60, 200, 960, 340}, Stuff::Wood);
    float tx = r.Range(330, 400);
    Table(c, tx, tx + 300, 460, 600, 0x8a5a32);
    l.Scatter({"frame", "clock", "calendar"}, 2, {60, 60, 960, 300}, 80, 110);
    l.Scatter({"book", "cup", "candle", "bottle", "lamp"}, 3, {tx + 40, 420, tx + 260, 440}, 56, 72);
    l.Scatter({"crate", "case", "hat", "boot", "bag"}, 3, {60, 600, 960, 720}, 70, 100);
}

void Shore(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    auto [skyTop, skyBottom] = l.Sky(0x6fb2e0, 0xdcecf4);
    c.FillRect(0, 0, 1024, 330, VGrad(skyTop, skyBottom, 0, 330));
    if (l.Night()) {
        Stars(c, 0, 0, 1024, 260, r);
        Stars(c, 0, 0, 1024, 200, r);
        c.FillEllipse(r.Range(700, 950), 90, 34, 34, H(0xf4f0d0));
    } else {
        c.FillEllipse(r.Range(700, 950), 90, 46, 46, H(0xfff4c0));
        for (int i = 0; i < 4; ++i) {
            float x = r.Range(0, 1024), y = r.Range(40, 200);
            for (int k = 0; k < 3; ++k) c.FillEllipse(x + static_cast<float>(k) * 40, y - static_cast<float>(k % 2) * 14, 50, 24, H(0xffffff, 0.8f));
        }
    }
    c.FillRect(0, 330, 1024, 492, VGrad(0x2e6e9e, 0x3f8fb0, 330, 492));
    for (int i = 0; i < 30; ++i) {
        float x = r.Range(0, 1024), y = r.Range(345, 470);
        c.DrawLine({x, y}, {x + r.Range(20, 50), y}, 3, H(0xffffff, 0.35f));
    }
    // The lighthouse on its rock, far off; its lamp dark at night, as the story has it.
    float lx = r.Range(140, 880);
    c.FillEllipse(lx, 340, 90, 26, H(0x5a5a60));
    c.FillPolygon(std::vector<Vector2>{{lx - 24, 330}, {lx + 24, 330}, {lx + 14, 190}, {lx - 14, 190}}, H(0xf2f2f2));
    for (float y : {300.0f, 250.0f}) c.FillRect(lx - 22, y - 12, lx + 22, y + 8, H(0xc0392b));
    c.FillRect(lx - 18, 170, lx + 18, 192, H(l.Night() ? 0x3a4050 : 0xffe680));
    c.FillPolygon(std::vector<Vector2>{{lx - 22, 172}, {lx + 22, 172}, {lx, 150}}, H(0x3a3a3a));
    // The landing: rocks, then sand and the jetty, its planks gone where nobody mends them.
    for (int i = 0; i < 7; ++i) {
        float x = r.Range(0, 1024);
        c.FillEllipse(x, 490, r.Range(60, 130), r.Range(22, 40), VGrad(0x7a7a80, 0x4a4a50, 460, 530));
    }
    c.FillRect(0, 490, 1024, 768, VGrad(0xd8c69a, 0xb09a6a, 490, 768));
    for (int i = 0; i < 40; ++i) c.FillEllipse(r.Range(0, 1024), r.Range(500, 768), 6, 3, H(0x8a7a5a, 0.4f));
    float jx = r.Range(300, 600);
    c.FillPolygon(std::vector<Vector2>{{jx, 768}, {jx + 200, 768}, {jx + 150, 470}, {jx + 70, 470}}, VGrad(0x9a7a52, 0x6b4a2b, 470, 768));
    for (float y = 490; y < 768; y += 30) {
        float t = (y - 470) / 298;
        bool gap = l.look.abandoned && r.Below(3) == 0;
        c.FillRect(jx + 70 - 70 * t, y, jx + 150 + 50 * t, y + (gap ? 14 : 3), H(gap ? 0x2e2a22 : 0x4a2e17, gap ? 0.9f : 0.6f));
    }
    Supports(l, 330, 490, Stuff::Rock);
    l.Decoys({"bird", "rope", "crate"}, 2, {60, 370, 960, 460}, Stuff::Rock);
    if (!l.Night()) l.Scatter({"bird"}, 3, {40, 60, 980, 260}, 50, 70);
    l.Scatter({"crate", "barrel", "rope", "boat", "flag", "oar"}, 5, {60, 540, 960, 720}, 80, 120);
}

void LampRoom(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    c.FillRect(0, 0, 1024, 768, VGrad(0x8a8580, 0x5a5550, 0, 768));
    // Tall panes all round the lamp, with the sea beyond.
    auto [skyTop, skyBottom] = l.Sky(0x9fc9e6, 0x4f88b0);
    for (float x = 20; x < 1024; x += 200) {
        c.FillRect(x, 30, x + 170, 330, VGrad(skyTop, skyBottom, 30, 330));
        if (l.Night()) Stars(c, x, 30, x + 170, 200, r);
        c.FillRect(x, 250, x + 170, 330, l.Night() ? VGrad(0x0e2234, 0x081420, 250, 330) : VGrad(0x2e6e9e, 0x1f4e70, 250, 330));
        c.FillRect(x + 80, 30, x + 90, 330, H(0x3a3a3a));
    }
    c.FillRect(0, 330, 1024, 350, H(0x3a3a3a));
    for (float x = 0; x < 1024; x += 80) {
        for (float y = 350; y < 560; y += 40) {
            float off = std::fmod(y, 80.0f) < 1 ? 0 : 40;
            Color stone = ArtPen::Shade(H(0x8a847c), r.Range(0.85f, 1.15f));
            c.FillRect(x + off, y, x + off + 76, y + 36,
                       Paint::Gradient(ArtPen::Shade(stone, 1.1f), ArtPen::Shade(stone, 0.88f), y, y + 36));
        }
    }
    c.FillRect(0, 560, 1024, 768, VGrad(0x5a5e64, 0x34383e, 560, 768));
    for (float x = 40; x < 1024; x += 90) {
        for (float y = 600; y < 768; y += 60) c.FillEllipse(x, y, 4, 3, H(0x8a8e94));
    }
    // The great lamp on its pedestal, burning at night; the railing in front of the windows.
    c.FillRect(440, 300, 584, 600, VGrad(0x4a4a50, 0x2a2a30, 300, 600));
    c.FillEllipse(512, 600, 120, 22, H(0x000000, 0.25f));
    c.FillRect(420, 280, 604, 310, H(0xb08a2a));
    c.FillEllipse(512, 220, 110, 80, VGrad(0xfff4c0, 0xd8b860, 140, 300));
    for (float dy : {-40.0f, 0.0f, 40.0f}) c.FillRect(410, 220 + dy - 3, 614, 220 + dy + 3, H(0xb08a2a, 0.8f));
    if (l.Night()) l.Light(512, 220, 520);
    c.FillRect(0, 400, 1024, 408, H(0x2a2a2e));
    for (float x = 0; x < 1024; x += 60) c.FillRect(x, 400, x + 6, 560, H(0x2a2a2e));
    Supports(l, 0, 560, Stuff::Wood);
    l.Decoys({"can", "candle", "bottle", "key"}, 3, {60, 380, 960, 520}, Stuff::Wood);
    l.Scatter({"can", "bottle", "crate", "rope", "lantern", "bag"}, 5, {60, 600, 960, 720}, 70, 100);
}

void Cellar(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    c.FillRect(0, 0, 1024, 560, VGrad(0x6a6058, 0x433a33, 0, 560));
    for (float y = 0; y < 560; y += 48) {
        float off = static_cast<int>(y / 48) % 2 ? 0 : 55;
        for (float x = -55 + off; x < 1024; x += 110) {
            Color s = ArtPen::Shade(H(0x6e645b), r.Range(0.8f, 1.15f));
            c.FillRoundedRect(x + 3, y + 3, x + 107, y + 45, 8, Paint::Gradient(ArtPen::Shade(s, 1.1f), ArtPen::Shade(s, 0.85f), y, y + 48));
        }
    }
    // A small high window, a dark arch and the stairs coming down.
    float wx = r.Range(380, 560);
    auto [skyTop, skyBottom] = l.Sky(0x9fb8c8, 0x6a8aa0);
    c.FillRect(wx, 40, wx + 150, 120, VGrad(skyTop, skyBottom, 40, 120));
    for (float x = wx + 30; x < wx + 150; x += 30) c.FillRect(x, 40, x + 5, 120, H(0x2a2a2a));
    c.FillRoundedRect(80, 180, 300, 560, 100, VGrad(0x241e1a, 0x120e0c, 180, 560));
    for (int i = 0; i < 6; ++i) {
        float y = 300 + static_cast<float>(i) * 44;
        c.FillRect(700 + static_cast<float>(i) * 40, y, 1024, y + 44, VGrad(0x7a6a5a, 0x5a4a3a, y, y + 44));
    }
    c.FillRect(0, 560, 1024, 768, VGrad(0x5a4a3a, 0x2e2419, 560, 768));
    for (int i = 0; i < 50; ++i) c.FillEllipse(r.Range(0, 1024), r.Range(570, 768), r.Range(4, 10), 3, H(0x000000, 0.2f));
    // Racks of bottles along the wall; in a place left for years, most of them gone.
    c.FillRect(330, 330, 660, 560, H(0x4a3020));
    for (float y = 360; y < 560; y += 60) {
        c.FillRect(330, y + 40, 660, y + 48, H(0x7a5a3a));
        for (float x = 345; x < 650; x += 28) {
            bool gone = l.look.abandoned && r.Below(3) != 0;
            c.FillEllipse(x, y + 30, 10, 10, H(gone ? 0x241810 : r.Below(2) ? 0x2e5a3a : 0x5a1e2a));
        }
    }
    Neglect(l, 560);
    // A lantern on its hook by the stairs, lit at night.
    c.FillRect(818, 150, 822, 176, H(0x2a2a2a));
    c.FillRoundedRect(806, 176, 834, 222, 6, H(l.Night() ? 0xffd870 : 0x8a7a5a));
    c.FillRect(802, 172, 838, 180, H(0x2a2a2a));
    if (l.Night()) l.Light(820, 200, 380);
    Supports(l, 0, 560, Stuff::Wood);
    l.Decoys({"bottle", "can", "candle"}, 2, {60, 150, 960, 300}, Stuff::Wood);
    l.Scatter({"barrel", "crate", "bag", "coal"}, 5, {60, 600, 960, 710}, 90, 120);
}

// The shell every car shares: walls in the car's paint, a ceiling with its lamps, the floor.
void CarriageShell(Layout& l, uint32_t wallTop, uint32_t wallBottom, uint32_t floorTop, uint32_t floorBottom, float floorY) {
    PixelCanvas& c = l.canvas;
    c.FillRect(0, 0, 1024, floorY, VGrad(wallTop, wallBottom, 0, floorY));
    c.FillRect(0, 0, 1024, 60, VGrad(0xe8dcc0, 0xc8b890, 0, 60));
    c.FillRect(0, floorY - 8, 1024, floorY, H(0x2a1a10));
    c.FillRect(0, floorY, 1024, 768, VGrad(floorTop, floorBottom, floorY, 768));
    for (float y = floorY + 20; y < 768; y += 40) c.FillRect(0, y, 1024, y + 3, H(0x000000, 0.18f));
    float first = l.random.Range(140, 240);
    for (float x = first; x < 1024; x += 360) {
        c.FillEllipse(x, 60, 40, 14, H(0xb08a2a));
        c.FillEllipse(x, 66, 26, 12, H(l.Night() ? 0xfff4c0 : 0xe8e0c8));
        if (l.Night()) l.Light(x, 70, 380);
    }
}

// A carriage window onto the country going by, dark at night but for the moon.
void CarWindow(Layout& l, float x, float y, float w, float h, bool curtains) {
    PixelCanvas& c = l.canvas;
    auto [top, bottom] = l.Sky(0x9fd0ee, 0xd8ecf6);
    c.FillRoundedRect(x - 14, y - 14, x + w + 14, y + h + 14, 30, H(0x4a2a16));
    c.FillRoundedRect(x, y, x + w, y + h, 24, VGrad(top, bottom, y, y + h));
    c.FillPolygon(std::vector<Vector2>{{x, y + h}, {x, y + h * 0.7f}, {x + w * 0.3f, y + h * 0.52f}, {x + w * 0.6f, y + h * 0.75f}, {x + w, y + h * 0.58f}, {x + w, y + h}},
                  H(l.Night() ? 0x101a16 : 0x5a8a4a));
    if (l.Night()) c.FillEllipse(x + w * 0.7f, y + h * 0.22f, 16, 16, H(0xf4f0d0));
    if (!curtains) return;
    c.FillRect(x, y, x + w * 0.13f, y + h, H(0x8a2e2e, 0.9f));
    c.FillRect(x + w * 0.87f, y, x + w, y + h, H(0x8a2e2e, 0.9f));
}

// A passenger compartment: windows, the luggage rack above and the benches below.
void Compartment(Layout& l) {
    PixelCanvas& c = l.canvas;
    CarriageShell(l, 0x7a4a2e, 0x5a341e, 0x6a5a4a, 0x3a2e24, 600);
    for (float x = 40; x < 1024; x += 330) CarWindow(l, x + 14, 164, 252, 222, true);
    c.FillRect(0, 96, 1024, 104, H(0xc9a227));
    for (float x = 10; x < 1024; x += 40) c.DrawLine({x, 100}, {x + 20, 130}, 3, H(0xc9a227));
    c.FillRect(0, 128, 1024, 134, H(0xc9a227));
    c.FillRect(0, 420, 1024, 560, VGrad(0x9c2f2f, 0x6e1f1f, 420, 560));
    for (float x = 0; x < 1024; x += 128) c.FillRect(x, 420, x + 4, 560, H(0x4a1010, 0.6f));
    c.FillRect(0, 560, 1024, 600, H(0x4a2a16));
    Supports(l, 140, 420, Stuff::Wood);
    l.Scatter({"case", "bag"}, 3, {60, 40, 960, 80}, 60, 80);
    l.Scatter({"hat", "paper", "book", "umbrella", "glass"}, 3, {60, 450, 960, 520}, 60, 80);
    l.Scatter({"case", "boot", "bag"}, 2, {80, 650, 940, 720}, 80, 110);
}

// A sleeping compartment: a window with its blind, two berths one above the other with their
// ladder, a wash stand with its mirror.
void Sleeper(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    CarriageShell(l, 0x6a3a24, 0x4a2814, 0x5a4a3a, 0x2e241a, 610);
    for (float x = 20; x < 1024; x += 90) c.FillRect(x, 60, x + 3, 600, H(0x000000, 0.12f));
    bool windowLeft = r.Below(2) == 0;
    float wx = windowLeft ? r.Range(40, 90) : r.Range(760, 800);
    CarWindow(l, wx, 150, 190, 200, false);
    c.FillRect(wx, 150, wx + 190, 150 + r.Range(50, 90), H(0x2e4a3a, 0.95f));
    float bx0 = windowLeft ? 300 : 40, bx1 = windowLeft ? 1000 : 730;
    // The upper berth on its chains, the lower one with its blanket.
    for (auto [top, blanket] : {std::pair{230.0f, 0x3a5a8aU}, std::pair{430.0f, 0x8a3a3aU}}) {
        c.FillRect(bx0, top, bx1, top + 26, VGrad(0xe8e4d8, 0xc8c0b0, top, top + 26));
        c.FillRect(bx0 + 60, top + 4, bx1, top + 40, Paint::Gradient(H(blanket), ArtPen::Shade(H(blanket), 0.7f), top, top + 40));
        c.FillRect(bx0, top + 40, bx1, top + 56, H(0x3a2414));
    }
    for (float x : {bx0 + 10, bx1 - 14}) c.DrawLine({x, 60}, {x, 230}, 3, H(0x8a8a8a));
    float ladder = windowLeft ? bx1 - 80 : bx0 + 40;
    for (float x : {ladder, ladder + 40}) c.FillRect(x, 270, x + 6, 610, H(0xb08a2a));
    for (float y = 300; y < 600; y += 50) c.FillRect(ladder, y, ladder + 46, y + 5, H(0xb08a2a));
    // The wash stand under the window's side.
    float sx = windowLeft ? wx + 20 : wx + 10;
    c.FillRect(sx, 460, sx + 150, 600, VGrad(0x7a4a2e, 0x4a2a16, 460, 600));
    c.FillEllipse(sx + 75, 462, 60, 12, H(0xe8eef0));
    c.FillRoundedRect(sx + 30, 380, sx + 120, 440, 8, VGrad(0xc8dce4, 0x8aa0aa, 380, 440));
    Supports(l, 120, 610, Stuff::Wood);
    l.Decoys({"glass", "book", "clock"}, 2, {60, 140, 960, 200}, Stuff::Wood);
    l.Scatter({"boot", "case", "bag"}, 2, {80, 650, 940, 720}, 80, 110);
    l.Scatter({"cloth", "book", "paper"}, 2, {bx0 + 80, 200, bx1 - 80, 215}, 60, 72);
}

// The dining car: curtained windows with a laid table before each, chairs, and the lamps on the
// tables.
void Dining(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    CarriageShell(l, 0xe8dcc0, 0xc8b890, 0x7a2e2e, 0x4a1a1a, 600);
    c.FillRect(0, 380, 1024, 600, VGrad(0x7a4a2e, 0x5a341e, 380, 600));
    c.FillRect(0, 372, 1024, 382, H(0xc9a227));
    float first = r.Range(30, 90);
    for (float x = first; x < 1024 - 200; x += 300) {
        CarWindow(l, x + 20, 110, 200, 200, true);
        // The table before it in its white cloth, and a chair on either side.
        float tx = x + 20, top = 430;
        for (float cx : {tx - 20, tx + 190}) {
            c.FillRoundedRect(cx, 300, cx + 30, 560, 8, VGrad(0x8a2e2e, 0x5a1a1a, 300, 560));
            c.FillRect(cx - 4, 540, cx + 34, 560, H(0x3a2414));
        }
        c.FillRect(tx + 90, top + 30, tx + 110, 600, H(0x3a2414));
        c.FillRoundedRect(tx, top, tx + 200, top + 50, 6, VGrad(0xf8f6f0, 0xd8d4c8, top, top + 50));
        c.FillRect(tx, top + 40, tx + 200, top + 50, H(0xb8b4a8));
        if (l.Put("lamp", {tx + 150, top - 30}, 64) && l.Night()) l.Light(tx + 150, top - 40, 220);
    }
    Supports(l, 120, 600, Stuff::Wood);
    l.Decoys({"glass", "bottle", "cup"}, 2, {60, 330, 960, 360}, Stuff::Wood);
    l.Scatter({"glass", "cup", "bottle", "paper"}, 4, {60, 405, 960, 415}, 56, 68);
    l.Scatter({"hat", "umbrella", "case"}, 2, {80, 650, 940, 720}, 80, 110);
}

// The mail van: pigeonholes for the letters, the sorting counter, sacks on the floor, one small
// barred window and a lamp on a hook.
void MailVan(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    CarriageShell(l, 0x5a6a5a, 0x3a4a3a, 0x5a4a3a, 0x2e241a, 600);
    for (float x = 0; x < 1024; x += 48) c.FillRect(x, 60, x + 2, 600, H(0x000000, 0.2f));
    bool holesLeft = r.Below(2) == 0;
    float hx = holesLeft ? r.Range(40, 90) : r.Range(560, 620);
    c.FillRect(hx, 110, hx + 380, 390, H(0x4a3020));
    for (float y = 120; y < 380; y += 54) {
        for (float x = hx + 10; x < hx + 370; x += 60) {
            c.FillRect(x, y, x + 52, y + 46, H(0x2a1a10));
            if (r.Below(3) != 0) c.FillRect(x + 6, y + 14 + r.Range(0, 10), x + 46, y + 46, H(r.Below(2) ? 0xf0ead8 : 0xd8c8a0));
        }
    }
    float wx = holesLeft ? r.Range(560, 760) : r.Range(100, 300);
    CarWindow(l, wx, 120, 140, 100, false);
    for (float x = wx + 24; x < wx + 140; x += 28) c.FillRect(x, 120, x + 5, 220, H(0x2a2a2a));
    c.FillRect(0, 430, 1024, 456, VGrad(0x8a6a42, 0x6a4a2a, 430, 456));
    c.FillRect(0, 456, 1024, 470, H(0x3a2414));
    Supports(l, 120, 600, Stuff::Wood);
    l.Decoys({"paper", "letter", "stamp", "bag"}, 2, {60, 260, 960, 380}, Stuff::Wood);
    l.Scatter({"letter", "paper", "stamp"}, 3, {60, 400, 960, 410}, 56, 70);
    l.Scatter({"bag", "bag", "crate"}, 4, {60, 640, 960, 720}, 90, 120);
}

// The luggage van: bare planks, the wide sliding door, straps along the walls, trunks and crates
// stacked on the floor.
void LuggageVan(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    CarriageShell(l, 0x8a7258, 0x5a4632, 0x5a4a3a, 0x2e241a, 610);
    for (float x = 0; x < 1024; x += 40) c.FillRect(x, 60, x + 2, 610, H(0x000000, 0.22f));
    float dx = r.Range(300, 520);
    c.FillRect(dx, 90, dx + 260, 610, VGrad(0x6a5a44, 0x4a3a28, 90, 610));
    c.FillRect(dx - 10, 80, dx + 270, 92, H(0x3a3a3a));
    c.DrawLine({dx, 90}, {dx + 260, 610}, 10, H(0x4a3a28));
    c.DrawLine({dx + 260, 90}, {dx, 610}, 10, H(0x4a3a28));
    CarWindow(l, dx + 90, 140, 80, 70, false);
    for (float y : {200.0f, 380.0f}) {
        c.FillRect(0, y, 1024, y + 6, H(0x3a2a1a));
        for (float x = 30; x < 1024; x += 120) c.FillRect(x, y - 6, x + 10, y + 12, H(0x8a8a8a));
    }
    // Trunks stacked against the walls, drawn as scenery so their place never marks a point.
    for (int i = 0; i < 4; ++i) {
        float w = r.Range(110, 180), h = r.Range(60, 90), x = r.Range(0, 1024 - w), y = 610 - h;
        Box b{x, y - 4, x + w, 610};
        if (!l.Free(b)) continue;
        l.placed.push_back(b);
        uint32_t col = r.Below(2) ? 0x6b4423 : 0x3a4a5a;
        c.FillRoundedRect(x, y, x + w, 610, 6, Paint::Gradient(H(col), ArtPen::Shade(H(col), 0.7f), y, 610));
        for (float sx : {x + w * 0.25f, x + w * 0.7f}) c.FillRect(sx, y, sx + 8, 610, H(0x2a1a10));
    }
    Supports(l, 120, 610, Stuff::Wood);
    l.Decoys({"case", "hat", "bag"}, 2, {60, 300, 960, 360}, Stuff::Wood);
    l.Scatter({"case", "crate", "bag", "umbrella"}, 4, {60, 650, 960, 720}, 90, 120);
}

void Carriage(Layout& l) {
    const std::string& car = l.look.variant;
    if (car == "sleeper") return Sleeper(l);
    if (car == "dining") return Dining(l);
    if (car == "mail") return MailVan(l);
    if (car == "luggage") return LuggageVan(l);
    Compartment(l);
}

void Station(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    auto [skyTop, skyBottom] = l.Sky(0xf0b88a, 0xf8e6c8);
    c.FillRect(0, 0, 1024, 420, VGrad(skyTop, skyBottom, 0, 420));
    if (l.Night()) Stars(c, 0, 0, 1024, 120, r);
    // The station front with its arched windows and a canopy on pillars; at night one window,
    // the waiting room's, is lit.
    c.FillRect(0, 140, 1024, 470, VGrad(0xb06a4a, 0x8a4a32, 140, 470));
    int litWindow = r.Below(5);
    int window = 0;
    for (float x = 30; x < 1024; x += 200, ++window) {
        bool lit = l.Night() && window == litWindow;
        c.FillRoundedRect(x, 200, x + 110, 360, 50, lit ? VGrad(0xffe08a, 0xd8a040, 200, 360) : VGrad(0x3a4a5a, 0x1e2a36, 200, 360));
        c.FillRect(x + 52, 200, x + 58, 360, H(0xe8dcc0));
        if (lit) l.Light(x + 55, 280, 200);
    }
    c.FillPolygon(std::vector<Vector2>{{0, 120}, {1024, 120}, {1024, 170}, {0, 170}}, VGrad(0x4a5a4a, 0x2e3a2e, 120, 170));
    for (float x = 60; x < 1024; x += 240) c.FillRect(x, 170, x + 18, 520, VGrad(0x2e3a2e, 0x1e261e, 170, 520));
    c.FillRect(0, 470, 1024, 620, VGrad(0xb8b0a0, 0x8a8276, 470, 620));
    for (float x = 0; x < 1024; x += 96) c.FillRect(x, 470, x + 2, 620, H(0x5a5448, 0.5f));
    c.FillRect(0, 612, 1024, 624, H(0xe8d060));
    c.FillRect(0, 624, 1024, 768, VGrad(0x5a4a3a, 0x3a2e24, 624, 768));
    for (float y : {670.0f, 730.0f}) c.FillRect(0, y, 1024, y + 10, H(0x9a9aa2));
    for (float x = 10; x < 1024; x += 50) c.FillRect(x, 660, x + 24, 750, H(0x4a3020, 0.6f));
    // The platform lamp on its post, and a bench.
    float px = r.Range(380, 640);
    c.FillRect(px - 5, 190, px + 5, 470, H(0x2a2a2a));
    c.FillRoundedRect(px - 18, 160, px + 18, 196, 6, H(l.Night() ? 0xfff0b0 : 0xd8d0b8));
    c.FillPolygon(std::vector<Vector2>{{px - 24, 162}, {px + 24, 162}, {px, 146}}, H(0x2a2a2a));
    if (l.Night()) l.Light(px, 180, 380);
    float bx = r.Range(120, 700);
    c.FillRect(bx, 480, bx + 200, 500, H(0x6b4423));
    c.FillRect(bx, 520, bx + 200, 540, H(0x8a5a32));
    for (float x : {bx + 10, bx + 180}) c.FillRect(x, 540, x + 10, 590, H(0x2a2a2a));
    Supports(l, 140, 470, Stuff::Wood);
    l.Decoys({"lantern", "clock", "paper"}, 2, {60, 380, 960, 440}, Stuff::Wood);
    l.Put("clock", {r.Range(300, 700), 220}, 90);
    if (!l.Night()) l.Scatter({"bird"}, 2, {40, 30, 980, 110}, 50, 64);
    l.Scatter({"case", "bag", "crate", "umbrella", "lantern"}, 4, {60, 500, 960, 580}, 70, 100);
}

// A washroom: tiled walls, a basin under its mirror with a glass shelf, a towel rail, a frosted
// window, a floor of black and white tiles and a light on the ceiling.
void Washroom(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    static const uint32_t kTiles[][2] = {{0xe8eee8, 0xc8d4cc}, {0xdce8ec, 0xb8ccd4}, {0xeee8dc, 0xd0c8b8}};
    const uint32_t* tile = kTiles[r.Below(3)];
    c.FillRect(0, 0, 1024, 560, VGrad(tile[0], tile[1], 0, 560));
    for (float y = 0; y < 560; y += 40) c.FillRect(0, y, 1024, y + 2, H(0x8a9a94, 0.35f));
    for (float x = 0; x < 1024; x += 40) c.FillRect(x, 300, x + 2, 560, H(0x8a9a94, 0.35f));
    c.FillRect(0, 300, 1024, 312, H(0x2e6b5a));
    c.FillRect(0, 560, 1024, 768, H(0xe8e4dc));
    for (float y = 560; y < 768; y += 52) {
        for (float x = (static_cast<int>(y / 52) % 2) * 52.0f; x < 1024; x += 104) c.FillRect(x, y, x + 52, y + 52, H(0x2a2a2e));
    }
    // The frosted window high on one side.
    bool windowLeft = r.Below(2) == 0;
    float wx = windowLeft ? r.Range(60, 140) : r.Range(760, 820);
    auto [skyTop, skyBottom] = l.Sky(0xdce8f0, 0xf4f8fa);
    c.FillRect(wx - 12, 60, wx + 152, 224, H(0xf4f4f0));
    c.FillRect(wx, 72, wx + 140, 212, VGrad(skyTop, skyBottom, 72, 212));
    c.FillRect(wx, 72, wx + 140, 212, H(0xffffff, 0.35f));
    c.FillRect(wx + 66, 72, wx + 74, 212, H(0xf4f4f0));
    // The basin on its pedestal under the mirror, with the tap.
    float bx = windowLeft ? r.Range(380, 560) : r.Range(260, 440);
    c.FillRoundedRect(bx - 70, 90, bx + 70, 250, 10, H(0x8a7a5a));
    c.FillRoundedRect(bx - 60, 100, bx + 60, 240, 6, VGrad(0xd8e8ee, 0x9ab4be, 100, 240));
    c.DrawLine({bx - 40, 120}, {bx - 10, 150}, 4, H(0xffffff, 0.6f));
    c.FillRect(bx - 20, 380, bx + 20, 560, VGrad(0xf4f4f0, 0xc8c8c0, 380, 560));
    c.FillRoundedRect(bx - 90, 330, bx + 90, 390, 20, VGrad(0xfafaf6, 0xd0d0c8, 330, 390));
    c.FillEllipse(bx, 340, 70, 10, H(0xa8b8c0));
    c.FillRect(bx - 4, 300, bx + 4, 336, H(0xb8b8c0));
    c.FillRect(bx - 14, 296, bx + 14, 304, H(0xb8b8c0));
    // A towel rail with its towel on the other side.
    float tx = windowLeft ? r.Range(720, 820) : r.Range(80, 180);
    c.FillRect(tx, 350, tx + 140, 356, H(0xb8b8c0));
    c.FillRect(tx + 20, 352, tx + 120, 460, VGrad(0xf0ece0, 0xc8c0b0, 352, 460));
    c.FillRect(tx + 20, 430, tx + 120, 440, H(0x2e6b5a, 0.8f));
    Pendant(l, 512, 0, 40);
    Neglect(l, 300);
    Supports(l, 0, 560, Stuff::Glass);
    l.Decoys({"bottle", "glass", "cup", "flower"}, 3, {60, 200, 960, 520}, Stuff::Glass);
    l.Scatter({"bag", "case", "boot"}, 2, {80, 640, 940, 720}, 80, 110);
}

// A museum hall: veined marble underfoot, pilasters along the wall, paintings in gilt frames
// between them, a tall window, plinths and display cases carrying the pieces, a rope on brass
// posts keeping visitors back, a bench, chandeliers lit at night. Left for years, the paintings
// are gone from their places and the rope lies on the floor.
void MarbleFloor(PixelCanvas& c, float y0, ArtRandom& r) {
    c.FillRect(0, y0, 1024, 768, VGrad(0xe4dfd4, 0xb8b2a6, y0, 768));
    float row = 0;
    for (float y = y0; y < 768; row += 1) {
        const float h = 34 + (y - y0) * 0.28f, w = h * 2.2f;
        for (float x = std::fmod(row, 2.0f) * -w * 0.5f, k = row; x < 1024; x += w, k += 1) {
            if (std::fmod(k, 2.0f) == 0) c.FillRect(x, y, x + w, y + h, H(0x4a4a52, 0.22f));
            c.FillRect(x, y, x + 2, y + h, H(0x6a665e, 0.35f));
        }
        c.FillRect(0, y, 1024, y + 2, H(0x6a665e, 0.35f));
        y += h;
    }
    for (int i = 0; i < 10; ++i) {
        Vector2 a{r.Range(0, 1024), r.Range(y0 + 10, 760)};
        Vector2 b{a.x + r.Range(30, 80), a.y + r.Range(-8, 12)};
        Vector2 d{b.x + r.Range(20, 60), b.y + r.Range(-10, 10)};
        c.DrawPolyline(std::vector<Vector2>{a, b, d}, 2, H(0x8a8478, 0.35f));
    }
}

// A chandelier on its chain: a brass ring of candle bulbs, lit at night.
void Chandelier(Layout& l, float x, float y) {
    PixelCanvas& c = l.canvas;
    const bool lit = l.Night();
    c.FillRect(x - 2, 0, x + 2, y - 10, H(0x5a4a2a));
    c.FillEllipse(x, y + 10, 46, 12, H(0xb08a2a));
    c.FillEllipse(x, y + 6, 38, 8, H(0x7a5a1a));
    c.FillRect(x - 4, y - 12, x + 4, y + 24, H(0xb08a2a));
    for (float dx : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
        c.FillRect(x + dx - 3, y - 8, x + dx + 3, y + 6, H(0xf3e9d2));
        c.FillEllipse(x + dx, y - 14, 5, 8, H(lit ? 0xfff0b0 : 0xd8d0b8));
    }
    if (lit) {
        c.FillEllipse(x, y, 70, 40, H(0xfff0b0, 0.18f));
        l.Light(x, y, 400);
    }
}

// The supports a museum's pieces stand on: plinths and display cases in turn, each reaching the floor.
void MuseumSupports(Layout& l, float floorY) {
    int i = 0;
    for (const Box& b : l.keepClear) {
        if (!b.onSupport || b.standY >= floorY - 12) continue;
        const float cx = (b.x0 + b.x1) * 0.5f, half = (b.x1 - b.x0) * 0.42f;
        SupportAt(l.canvas, cx, half, b.standY, i++ % 2 == 0 ? Stuff::Plinth : Stuff::Vitrine, floorY);
        l.placed.push_back({cx - half - 10, b.standY, cx + half + 10, std::max(floorY, b.standY + 60) + 10});
    }
}

void Museum(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    static const uint32_t kWalls[][2] = {{0x8a3a36, 0x6a2624}, {0x6e7c68, 0x56634f}, {0xd8cfbe, 0xbcb19c}};
    const uint32_t* wall = kWalls[r.Below(3)];
    constexpr float kFloor = 560;
    c.FillRect(0, 0, 1024, kFloor, VGrad(wall[0], wall[1], 0, kFloor));
    for (int i = 0; i < 40; ++i) c.FillEllipse(r.Range(0, 1024), r.Range(50, kFloor - 60), r.Range(20, 60), r.Range(10, 30), H(0x000000, 0.03f));
    // The cornice, the dado rail and the skirting.
    c.FillRect(0, 0, 1024, 34, VGrad(0xf2eee4, 0xc8c0b0, 0, 34));
    c.FillRect(0, 34, 1024, 42, H(0x8a7a5a));
    c.FillRect(0, 440, 1024, kFloor, H(0x000000, 0.12f));
    c.FillRect(0, 436, 1024, 446, H(0xe8e0d0));
    c.FillRect(0, kFloor - 18, 1024, kFloor, VGrad(0x3a2a1e, 0x2a1c12, kFloor - 18, kFloor));
    MarbleFloor(c, kFloor, r);
    // Pilasters: a shaft with its flutes, a capital and a base.
    const float first = r.Range(20, 80);
    std::vector<float> bays;
    for (float x = first; x < 1024; x += 300) {
        c.FillRect(x, 42, x + 54, kFloor - 18, VGrad(0xf0ece2, 0xd0c8b8, 42, kFloor));
        for (float f = x + 10; f < x + 50; f += 11) c.FillRect(f, 70, f + 3, kFloor - 50, H(0x8a8478, 0.3f));
        c.FillRect(x - 8, 42, x + 62, 70, VGrad(0xf8f4ea, 0xc8c0b0, 42, 70));
        c.FillRect(x - 6, kFloor - 50, x + 60, kFloor - 18, VGrad(0xe8e2d6, 0xb8b0a0, kFloor - 50, kFloor - 18));
        bays.push_back(x + 54);
    }
    // A tall window in one bay; the paintings hang in the others.
    const size_t windowBay = static_cast<size_t>(r.Below(static_cast<int>(bays.size())));
    for (size_t i = 0; i < bays.size(); ++i) {
        const float bx = bays[i], bw = std::min(246.0f, 1024.0f - bx);
        if (bw < 150) continue;
        if (i == windowBay) {
            Window(l, bx + bw / 2 - 60, 90, 120, 300, 0x9fc9e6, 0xe8f2f8, 0xe8e0d0);
            continue;
        }
        const float cx = bx + bw / 2, cy = r.Range(200, 250), size = r.Range(150, 180);
        Box b{cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2};
        if (!l.Free(b)) continue;
        l.placed.push_back(b);
        if (l.look.abandoned) {
            // Where a painting hung: a clean patch on the faded wall and the empty hook.
            c.FillRect(b.x0 + 10, b.y0 + 20, b.x1 - 10, b.y1 - 20, H(0xffffff, 0.12f));
            c.FillRect(cx - 3, b.y0 + 8, cx + 3, b.y0 + 18, H(0x5a4a2a));
            continue;
        }
        c.DrawLine({cx, 46}, {cx - size * 0.3f, b.y0 + 22}, 2, H(0x5a4a2a));
        c.DrawLine({cx, 46}, {cx + size * 0.3f, b.y0 + 22}, 2, H(0x5a4a2a));
        ArtObjects::Style style = ArtObjects::DefaultStyle("painting", r.Next());
        style.alternate = r.Below(2) == 0;
        ArtObjects::Draw(c, "painting", {cx, cy}, size, style);
    }
    Neglect(l, 440);
    for (float x : {r.Range(180, 300), r.Range(700, 840)}) Chandelier(l, x, 70);
    MuseumSupports(l, kFloor);
    l.Decoys({"vase", "statue", "medal", "glove"}, 2, {60, 330, 960, 430}, Stuff::Plinth, kFloor);
    l.Decoys({"medal", "key", "vase", "glove"}, 1, {60, 330, 960, 430}, Stuff::Vitrine, kFloor);
    // The bench in the middle of the hall.
    const float bx = r.Range(300, 560);
    const Box bench{bx, 610, bx + 200, 676};
    if (l.Free(bench)) {
        l.placed.push_back(bench);
        c.FillEllipse(bx + 100, 676, 110, 10, H(0x000000, 0.2f));
        c.FillRoundedRect(bx, 616, bx + 200, 640, 8, VGrad(0x9c2f2f, 0x6e1f1f, 616, 640));
        for (float x : {bx + 12, bx + 176}) c.FillRect(x, 640, x + 12, 676, H(0x3a2414));
    }
    // The rope on its brass posts along the front of the pieces; on the floor in a place left.
    const float ropeY = 640;
    for (float x = r.Range(30, 80); x < 1024; x += 240) {
        c.FillEllipse(x, ropeY + 60, 16, 5, H(0x000000, 0.25f));
        c.FillRect(x - 4, ropeY, x + 4, ropeY + 58, VGrad(0xe0c060, 0x8a6a1a, ropeY, ropeY + 58));
        c.FillEllipse(x, ropeY, 8, 8, H(0xe0c060));
        c.FillEllipse(x, ropeY + 58, 14, 5, H(0xb08a2a));
        const float end = std::min(x + 240, 1024.0f);
        std::vector<Vector2> swag;
        for (float t = 0; t <= 1.001f; t += 0.1f) {
            const float sag = l.look.abandoned ? 50 : 26;
            swag.push_back({x + (end - x) * t, ropeY + 6 + sag * 4 * t * (1 - t)});
        }
        if (l.look.abandoned && r.Below(2) == 0) continue;
        c.DrawPolyline(swag, 7, H(0x8a1e2a));
    }
    l.Scatter({"footprint"}, 1, {80, 700, 940, 730}, 70, 92);
}

// A manor's library: books from the floor to the cornice, a rolling ladder on its brass rail, a
// tall curtained window, the fireplace with its mantelpiece, a reading table with its lamp, an
// armchair and a rug. At night the fire and the lamp are lit.
void Library(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    constexpr float kFloor = 570;
    static const uint32_t kWalls[][2] = {{0x2e4a3a, 0x1e3228}, {0x5a2a2a, 0x3e1a1a}, {0x3a3a5a, 0x26263e}};
    const uint32_t* wall = kWalls[r.Below(3)];
    c.FillRect(0, 0, 1024, kFloor, VGrad(wall[0], wall[1], 0, kFloor));
    for (float x = 20; x < 1024; x += 36) c.FillRect(x, 40, x + 2, kFloor, H(0x000000, 0.1f));
    c.FillRect(0, 0, 1024, 40, VGrad(0x6b4423, 0x4a2e17, 0, 40));
    c.FillRect(0, kFloor - 16, 1024, kFloor, H(0x2a1a0e));
    Planks(c, kFloor, 768, 0x7a4a2a, 0x4a2a16, r);
    // Bookcases on either side of the chimney breast, a window in one of the gaps.
    const bool fireLeft = r.Below(2) == 0;
    const float fx = fireLeft ? r.Range(150, 230) : r.Range(560, 640);
    const float wx = fireLeft ? r.Range(820, 860) : r.Range(40, 70);
    // The gaps the chimney breast and the window leave, each filled with as few bookcases as fit.
    std::vector<std::pair<float, float>> gaps;
    const std::pair<float, float> fireSpan{fx - 6, fx + 286}, windowSpan{wx - 46, wx + 176};
    const auto [firstSpan, secondSpan] = fireLeft ? std::pair{fireSpan, windowSpan} : std::pair{windowSpan, fireSpan};
    gaps.push_back({0, firstSpan.first});
    gaps.push_back({firstSpan.second, secondSpan.first});
    gaps.push_back({secondSpan.second, 1024});
    for (auto [g0, g1] : gaps) {
        if (g1 - g0 < 60) continue;
        const int cases = static_cast<int>(std::ceil((g1 - g0) / 250));
        const float w = (g1 - g0) / static_cast<float>(cases);
        for (int i = 0; i < cases; ++i) {
            const float x = g0 + w * static_cast<float>(i);
            Shelf(c, x, x + w - 4, 44, kFloor - 16, l.look.abandoned ? 3 : 6, r);
            c.FillRect(x, 44, x + w - 4, 58, VGrad(0x8a5a32, 0x5a3a1e, 44, 58));
        }
        // The ladder's brass rail along the bookcases.
        c.FillRect(g0, 96, g1, 102, H(0xb08a2a));
    }
    // The tall window and its curtains.
    Window(l, wx, 90, 130, 330, 0x9fc9e6, 0xdff0f8, 0x6b4423);
    for (float x : {wx - 40, wx + 130}) {
        c.FillRect(x, 60, x + 40, 470, VGrad(0x8a2e2e, 0x5a1a1a, 60, 470));
        for (float f = x + 8; f < x + 40; f += 12) c.FillRect(f, 60, f + 3, 470, H(0x000000, 0.18f));
    }
    c.FillRect(wx - 50, 54, wx + 180, 64, H(0xb08a2a));
    // The fireplace: the chimney breast, the surround, the hearth, the fire or its cold grate.
    c.FillRect(fx, 40, fx + 280, kFloor, VGrad(0x6a5e52, 0x4a4038, 40, kFloor));
    c.FillRect(fx + 20, 300, fx + 260, kFloor, VGrad(0xe8e0d0, 0xbcb2a0, 300, kFloor));
    c.FillRoundedRect(fx + 70, 380, fx + 210, kFloor, 30, H(0x1a120c));
    c.FillRect(fx + 10, 288, fx + 270, 306, VGrad(0xf2ece0, 0xc8c0b0, 288, 306));
    c.FillRect(fx + 50, kFloor - 2, fx + 230, kFloor + 18, H(0x6a6058));
    const bool fire = !l.look.abandoned && (l.Night() || r.Below(2) == 0);
    c.FillRect(fx + 90, kFloor - 30, fx + 190, kFloor - 20, H(0x2a2a2e));
    if (fire) {
        c.FillEllipse(fx + 140, kFloor - 50, 46, 34, H(0xe86a2a, 0.9f));
        c.FillEllipse(fx + 140, kFloor - 46, 28, 26, H(0xffc94a));
        c.FillEllipse(fx + 140, kFloor - 40, 12, 14, H(0xfff4c0));
        if (l.Night()) l.Light(fx + 140, kFloor - 50, 360);
    } else {
        for (float dx : {-30.0f, 0.0f, 26.0f}) c.FillRoundedRect(fx + 110 + dx, kFloor - 42, fx + 150 + dx, kFloor - 30, 5, H(0x4a2e1a));
    }
    // A portrait over the mantelpiece and the mantel's own things.
    if (l.Put("painting", {fx + 140, 180}, 150)) {
        c.DrawLine({fx + 140, 80}, {fx + 100, 110}, 2, H(0x2a2a2a));
        c.DrawLine({fx + 140, 80}, {fx + 180, 110}, 2, H(0x2a2a2a));
    }
    l.Scatter({"candlestick", "clock", "vase", "decanter"}, 2, {fx + 40, 256, fx + 240, 262}, 56, 72);
    // Nothing else hangs on the chimney breast or before the window.
    l.placed.push_back({fx, 40, fx + 280, kFloor});
    l.placed.push_back({wx - 40, 60, wx + 170, 470});
    // The rolling ladder against a bookcase, on its rail.
    const float lx = fireLeft ? r.Range(530, 660) : r.Range(270, 430);
    if (l.Free({lx - 30, 100, lx + 90, kFloor})) {
        l.placed.push_back({lx - 30, 100, lx + 90, kFloor});
        for (float x : {lx, lx + 56}) c.FillPolygon(std::vector<Vector2>{{x - 20, 100}, {x - 12, 100}, {x + 30, kFloor + 40}, {x + 22, kFloor + 40}},
                                                   VGrad(0x9a6a3a, 0x5a3a1e, 100, kFloor + 40));
        for (float y = 140; y < kFloor + 30; y += 44) {
            const float t = (y - 100) / (kFloor - 60);
            c.FillRect(lx - 16 + 42 * t, y, lx + 40 + 42 * t, y + 6, H(0x6b4423));
        }
        for (float x : {lx - 16, lx + 40}) c.FillEllipse(x, 100, 8, 8, H(0xc9a227));
    }
    Neglect(l, kFloor);
    // The rug, the armchair and the reading table with its lamp.
    if (!l.look.abandoned) {
        c.FillRect(150, 640, 874, 740, VGrad(0x6a2a3a, 0x4a1a28, 640, 740));
        c.FillRect(166, 650, 858, 730, H(0xc9a227, 0.25f));
        c.FillRect(190, 660, 834, 720, VGrad(0x6a2a3a, 0x4a1a28, 660, 720));
    }
    Supports(l, 0, kFloor, Stuff::Wood);
    l.Decoys({"book", "candlestick", "globe", "decanter", "clock"}, 3, {60, 220, 960, 420}, Stuff::Wood);
    const float ax = fireLeft ? r.Range(560, 640) : r.Range(60, 140);
    const Box chair{ax, 470, ax + 190, 680};
    if (l.Free(chair)) {
        l.placed.push_back(chair);
        const Color leather = H(r.Below(2) ? 0x6a2a1a : 0x2e3a2a);
        c.FillEllipse(ax + 95, 676, 100, 10, H(0x000000, 0.25f));
        c.FillRoundedRect(ax + 20, 470, ax + 170, 600, 24, Paint::Gradient(ArtPen::Shade(leather, 1.2f), leather, 470, 600));
        c.FillRoundedRect(ax + 10, 580, ax + 180, 650, 14, Paint::Gradient(leather, ArtPen::Shade(leather, 0.7f), 580, 650));
        for (float x : {ax, ax + 150}) c.FillRoundedRect(x, 540, x + 40, 640, 16, Paint::Gradient(ArtPen::Shade(leather, 1.1f), ArtPen::Shade(leather, 0.75f), 540, 640));
        for (float x : {ax + 20, ax + 160}) c.FillRect(x, 650, x + 10, 676, H(0x2a1a0e));
    }
    const float tx = r.Range(330, 430);
    Table(c, tx, tx + 280, 500, 660, 0x6b4423);
    if (l.Put("lamp", {tx + 220, 466}, 70) && l.Night()) l.Light(tx + 220, 450, 260);
    l.Scatter({"book", "letter", "inkwell", "glasses", "decanter"}, 3, {tx + 40, 462, tx + 200, 470}, 56, 72);
    l.Scatter({"book", "case"}, 2, {80, 690, 940, 730}, 70, 92);
}

// A painter's attic studio: the roof slopes down on either side over bare boards, a skylight in
// one slope, canvases leaning against the wall, an easel, a paint-spattered table, a trunk and a
// lantern hanging from the ridge beam, lit at night.
void Studio(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    constexpr float kFloor = 560;
    c.FillRect(0, 0, 1024, kFloor, VGrad(0xe8e0cc, 0xc8bca4, 0, kFloor));
    for (float x = 0; x < 1024; x += 64) c.FillRect(x, 0, x + 2, kFloor, H(0x8a7a5a, 0.2f));
    // The slopes: planks between rafters, from the ridge down to the low walls at the sides.
    const float ridgeL = 300, ridgeR = 724, eave = 420;
    for (const bool left : {true, false}) {
        const float e = left ? 0.0f : 1024.0f, rid = left ? ridgeL : ridgeR;
        c.FillPolygon(std::vector<Vector2>{{e, 0}, {rid, 0}, {e, eave}}, VGrad(0x8a6a48, 0x6a4a2e, 0, eave));
        for (float t = 0.2f; t < 1; t += 0.2f) {
            c.DrawLine({e + (rid - e) * t, 0}, {e, eave * t}, 10, H(0x4a3020));
        }
        c.DrawLine({rid, 0}, {e, eave}, 14, H(0x3a2414));
    }
    c.FillRect(0, 0, 1024, 24, H(0x3a2414));
    c.FillRect(0, kFloor - 10, 1024, kFloor, H(0x6a5a42));
    Planks(c, kFloor, 768, 0xb89a70, 0x8a6a48, r);
    // The skylight in one slope, onto the sky of the hour.
    const bool skyLeft = r.Below(2) == 0;
    {
        auto [top, bottom] = l.Sky(0x7fb8e8, 0xcfe6f6);
        const float s = skyLeft ? 1 : -1, e = skyLeft ? 0.0f : 1024.0f;
        const Vector2 a{e + s * 180, 40}, b{e + s * 250, 40}, d{e + s * 70, 250}, f{e + s * 10, 250};
        c.FillPolygon(std::vector<Vector2>{{a.x - s * 10, 30}, {b.x + s * 12, 30}, {d.x + s * 12, 262}, {f.x - s * 12, 262}}, H(0x4a3020));
        c.FillPolygon(std::vector<Vector2>{a, b, d, f}, VGrad(top, bottom, 40, 250));
        if (l.Night()) {
            for (int i = 0; i < 6; ++i) {
                const float t = r.Range(0.1f, 0.9f);
                c.FillEllipse(a.x + (f.x - a.x) * t + s * r.Range(10, 50), 40 + 210 * t, 2, 2, H(0xf4f0d8, 0.8f));
            }
            c.FillEllipse(e + s * 170, 90, 14, 14, H(0xf4f0d0));
            // Moonlight falling onto the boards.
            c.FillPolygon(std::vector<Vector2>{f, d, {d.x + s * 360, 740}, {f.x + s * 260, 740}}, H(0xc8d8f0, 0.12f));
        } else {
            c.FillEllipse(e + s * 150, 110, 40, 10, H(0xffffff, 0.6f));
            c.FillPolygon(std::vector<Vector2>{f, d, {d.x + s * 360, 740}, {f.x + s * 260, 740}}, H(0xfff4d0, 0.14f));
        }
        c.DrawLine({(a.x + b.x) / 2, 40}, {(f.x + d.x) / 2, 250}, 6, H(0x4a3020));
        c.DrawLine({(a.x + f.x) / 2, 145}, {(b.x + d.x) / 2, 145}, 6, H(0x4a3020));
        if (l.look.abandoned) {
            c.FillPolygon(std::vector<Vector2>{a, {a.x + s * 40, 40}, {a.x - s * 20, 120}}, H(0x101010, 0.85f));
            c.DrawLine({f.x - s * 10, 200}, {b.x + s * 10, 70}, 20, H(0x7a6248));
        }
    }
    // Canvases leaning against the wall, some turned round, some showing their paint.
    for (int tries = 0, leaning = 0; leaning < 4 && tries < 24; ++tries) {
        const float w = r.Range(90, 170), h = r.Range(110, 190), x = r.Range(0, 1000 - w);
        const Box b{x, kFloor - h, x + w + 24, kFloor + 6};
        if (!l.Free(b)) continue;
        l.placed.push_back(b);
        ++leaning;
        const std::vector<Vector2> quad{{x + 24, kFloor - h}, {x + w + 24, kFloor - h}, {x + w, kFloor + 4}, {x, kFloor + 4}};
        if (r.Below(2) == 0) {
            c.FillPolygon(quad, VGrad(0xe8dcc0, 0xc8b898, kFloor - h, kFloor));
            c.DrawLine({x + 12 + w / 2, kFloor - h}, {x + w / 2, kFloor}, 6, H(0x9a7a52));
            c.DrawLine({x + 24, kFloor - h}, {x + w + 24, kFloor - h}, 6, H(0x9a7a52));
        } else {
            static const uint32_t kPaints[] = {0x3a6a9a, 0x9a3a2a, 0x4a7a3a, 0xc9a227, 0x6a4a7a};
            c.FillPolygon(quad, H(kPaints[r.Below(5)]));
            c.FillEllipse(x + 12 + w / 2, kFloor - h / 2, w * 0.3f, h * 0.25f, H(kPaints[r.Below(5)], 0.8f));
            c.DrawPolyline(std::vector<Vector2>{{x + 24, kFloor - h}, {x + w + 24, kFloor - h}, {x + w, kFloor + 4}}, 4, H(0x3a2414, 0.6f));
        }
    }
    // Sketches pinned to the boards.
    l.Scatter({"paper"}, 2, {340, 200, 690, 300}, 70, 84);
    Neglect(l, kFloor);
    // The lantern on the ridge beam.
    const float lanternX = r.Range(420, 600);
    c.FillRect(lanternX - 2, 24, lanternX + 2, 70, H(0x2a2a2a));
    c.FillRoundedRect(lanternX - 16, 70, lanternX + 16, 118, 6, H(l.Night() ? 0xffd870 : 0x8a7a5a));
    c.FillRect(lanternX - 20, 66, lanternX + 20, 74, H(0x2a2a2a));
    if (l.Night()) l.Light(lanternX, 96, 380);
    Supports(l, 60, kFloor, Stuff::Wood);
    l.Decoys({"bottle", "cup", "brush", "candle", "paper"}, 3, {60, 300, 960, 460}, Stuff::Wood);
    // The easel at work, the table with its spatters, the trunk.
    const bool easelLeft = r.Below(2) == 0;
    for (int tries = 0; tries < 6; ++tries) {
        const float ex = easelLeft ? r.Range(140, 420) : r.Range(600, 880);
        if (l.Put("easel", {ex, 570}, r.Range(200, 240))) break;
    }
    const float tx = easelLeft ? r.Range(560, 660) : r.Range(120, 220);
    Table(c, tx, tx + 260, 540, 690, 0x9a7a52);
    static const uint32_t kSpatters[] = {0xc0392b, 0x2c5f8a, 0xf0c040, 0x3a8a4a, 0xf4f4f0};
    for (int i = 0; i < 14; ++i) {
        c.FillEllipse(r.Range(tx + 10, tx + 250), r.Range(544, 560), r.Range(3, 9), r.Range(2, 4), H(kSpatters[r.Below(5)], 0.85f));
        c.FillEllipse(r.Range(40, 980), r.Range(600, 760), r.Range(3, 10), r.Range(2, 5), H(kSpatters[r.Below(5)], 0.7f));
    }
    l.Scatter({"brush", "palette", "bottle", "cup", "cloth"}, 3, {tx + 40, 500, tx + 220, 510}, 56, 72);
    {
        const float w = 170, x = easelLeft ? r.Range(800, 830) : r.Range(20, 60), y = 700 - 86;
        const Box b{x, y - 4, x + w, 700};
        if (l.Free(b)) {
            l.placed.push_back(b);
            c.FillEllipse(x + w / 2, 700, w / 2 + 6, 8, H(0x000000, 0.25f));
            c.FillRoundedRect(x, y, x + w, 700, 8, VGrad(0x6b4423, 0x4a2e17, y, 700));
            c.FillRoundedRect(x - 4, y - 4, x + w + 4, y + 24, 10, VGrad(0x7a5030, 0x5a3a1e, y - 4, y + 24));
            for (float sx : {x + w * 0.2f, x + w * 0.75f}) c.FillRect(sx, y - 4, sx + 10, 700, H(0x2a1a10));
            c.FillRect(x + w / 2 - 10, y + 20, x + w / 2 + 10, y + 40, H(0xc9a227));
        }
    }
    l.Scatter({"cloth", "paper", "bottle"}, 2, {80, 690, 940, 730}, 70, 92);
}

struct Setting {
    void (*draw)(Layout&);
    std::vector<std::string> usual;
    std::vector<std::string> variants;
};

const std::map<std::string, Setting, std::less<>>& SettingTable() {
    static const std::map<std::string, Setting, std::less<>> table = {
        {"study", {Study, {"book", "paper", "frame", "clock", "cup", "kettle", "lamp", "glasses", "map", "calendar",
                           "radio", "coat", "hat", "candle", "stove"}, {}}},
        {"shore", {Shore, {"rope", "bird", "boat", "oar", "crate", "barrel", "footprint", "flag", "torch", "horn"}, {}}},
        {"lighthouse", {LampRoom, {"lens", "can", "candle", "key", "marks", "lantern", "horn", "torch"}, {}}},
        {"cellar", {Cellar, {"bottle", "barrel", "crate", "hatch", "cobweb", "footprint", "bag", "coal", "letter"}, {}}},
        {"carriage", {Carriage, {"case", "paper", "hat", "umbrella", "glass", "cloth", "latch", "bag", "ring", "glove"},
                      {"sleeper", "dining", "mail", "luggage"}}},
        {"station", {Station, {"clock", "case", "umbrella", "bird", "flag", "lantern", "coal", "boot", "stamp"}, {}}},
        {"washroom", {Washroom, {"beard", "glass", "bottle", "cloth", "flower", "pencil"}, {}}},
        {"museum", {Museum, {"painting", "statue", "vase", "medal", "frame", "rope", "lamp", "key", "footprint", "glove"}, {}}},
        {"library", {Library, {"book", "globe", "inkwell", "candlestick", "decanter", "letter", "glasses", "clock", "ladder",
                               "painting"}, {}}},
        {"studio", {Studio, {"easel", "brush", "palette", "painting", "bottle", "cloth", "paper", "candle", "cup"}, {}}},
    };
    return table;
}

}  // namespace

bool ArtScenes::Knows(std::string_view setting) { return SettingTable().contains(setting); }

const std::vector<std::string>& ArtScenes::Settings() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, s] : SettingTable()) n.push_back(name);
        return n;
    }();
    return names;
}

const std::vector<std::string>& ArtScenes::Variants(std::string_view setting) {
    static const std::vector<std::string> none;
    auto it = SettingTable().find(setting);
    return it != SettingTable().end() ? it->second.variants : none;
}

std::optional<ArtScenes::Time> ArtScenes::ParseTime(std::string_view text) {
    if (text == "day") return Time::Day;
    if (text == "dawn") return Time::Dawn;
    if (text == "night") return Time::Night;
    return std::nullopt;
}

const char* ArtScenes::TimeName(Time time) {
    switch (time) {
        case Time::Day: return "day";
        case Time::Dawn: return "dawn";
        case Time::Night: return "night";
    }
    return "day";
}

std::string ArtScenes::SettingFor(std::span<const std::string> objectKinds) {
    std::string joined;
    for (const std::string& k : objectKinds) joined += k + "/";
    const std::vector<std::string>& names = Settings();
    size_t start = ArtRandom::Hash(joined) % names.size();
    std::string best;
    int bestScore = -1;
    // Walking from a hashed start breaks ties without favouring the alphabet.
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[(start + i) % names.size()];
        const std::vector<std::string>& usual = SettingTable().at(name).usual;
        int score = 0;
        for (const std::string& k : objectKinds) score += static_cast<int>(std::count(usual.begin(), usual.end(), k));
        if (score > bestScore) bestScore = score, best = name;
    }
    return best;
}

std::vector<ArtScenes::Lamp> ArtScenes::Draw(PixelCanvas& canvas, const Look& look, std::span<const Box> keepClear) {
    auto it = SettingTable().find(look.setting);
    const Setting& s = it != SettingTable().end() ? it->second : SettingTable().at("study");
    ArtRandom random(look.seed);
    Layout layout{canvas, random, keepClear, look, {}, {}};
    s.draw(layout);
    return std::move(layout.lamps);
}

void ArtScenes::Draw(PixelCanvas& canvas, std::string_view setting, uint64_t seed, std::span<const Box> keepClear) {
    Look look;
    look.setting = std::string(setting);
    look.seed = seed;
    Draw(canvas, look, keepClear);
}

void ArtScenes::Finish(PixelCanvas& canvas, const Look& look, std::span<const Lamp> lamps) {
    const bool night = look.time == Time::Night, dawn = look.time == Time::Dawn;
    if (!night && !dawn && !look.abandoned) return;
    // The colour every channel is multiplied by away from the lamps, and the lamps' warm light.
    const std::array<float, 3> dim = night ? std::array<float, 3>{0.5f, 0.56f, 0.78f}
                                           : dawn ? std::array<float, 3>{1.0f, 0.92f, 0.86f} : std::array<float, 3>{1, 1, 1};
    constexpr std::array<float, 3> kLampLight{1.08f, 0.98f, 0.8f};
    std::vector<uint8_t> px = canvas.pixels();
    const int w = canvas.width(), h = canvas.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            float rgb[3] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
            if (look.abandoned) {
                // Dust: colours fade towards a brownish grey.
                const float grey = 0.3f * rgb[0] + 0.59f * rgb[1] + 0.11f * rgb[2];
                const float dust[3] = {grey * 1.04f, grey * 0.98f, grey * 0.88f};
                for (int i = 0; i < 3; ++i) rgb[i] = (rgb[i] * 0.6f + dust[i] * 0.4f) * 0.92f;
            }
            float lit = 0;
            if (night) {
                for (const Lamp& lamp : lamps) {
                    if (lamp.radius <= 0) continue;
                    const float d = std::hypot(static_cast<float>(x) - lamp.x, static_cast<float>(y) - lamp.y) / lamp.radius;
                    if (d < 1) lit = std::max(lit, (1 - d) * (1 - d));
                }
            }
            for (int i = 0; i < 3; ++i) {
                const float f = dim[static_cast<size_t>(i)] * (1 - lit) + kLampLight[static_cast<size_t>(i)] * lit;
                p[i] = static_cast<uint8_t>(std::clamp(rgb[i] * f, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    }
    canvas = PixelCanvas::FromPixels(w, h, std::move(px));
}

}  // namespace investigation
