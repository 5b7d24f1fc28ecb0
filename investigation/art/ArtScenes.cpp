// Sections: the layout of loose props (Layout, Supports); shared furniture (planks, window, table,
// shelf); the six settings (Study, Shore, LampRoom, Cellar, Carriage, Station) and their table;
// choosing and drawing a setting (Settings, SettingFor, Draw).
#include "investigation/art/ArtScenes.h"

#include <algorithm>
#include <cmath>
#include <map>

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

Color H(uint32_t rgb, float a = 1.0f) { return ArtPen::Hex(rgb, a); }
Paint VGrad(uint32_t top, uint32_t bottom, float y0, float y1) { return Paint::Gradient(H(top), H(bottom), y0, y1); }

// Where the scene's loose props may go, kept clear of the points and of each other.
struct Layout {
    PixelCanvas& canvas;
    ArtRandom& random;
    std::span<const Box> keepClear;
    std::vector<Box> placed;

    bool Free(const Box& b) const {
        for (const Box& k : keepClear) {
            if (b.Overlaps({k.x0 - 6, k.y0 - 6, k.x1 + 6, k.y1 + 6})) return false;
        }
        for (const Box& p : placed) {
            if (b.Overlaps(p)) return false;
        }
        return true;
    }
    // Up to `count` props of the given kinds with their centres inside `area`.
    void Scatter(std::initializer_list<const char*> kinds, int count, Box area, float sizeLo, float sizeHi) {
        std::vector<const char*> k(kinds);
        for (int tries = 0, done = 0; done < count && tries < count * 12; ++tries) {
            float size = random.Range(sizeLo, sizeHi);
            Vector2 c{random.Range(area.x0, area.x1), random.Range(area.y0, area.y1)};
            Box b{c.x - size / 2, c.y - size / 2, c.x + size / 2, c.y + size / 2};
            const char* kind = k[static_cast<size_t>(random.Below(static_cast<int>(k.size())))];
            if (!Free(b)) continue;
            placed.push_back(b);
            ArtObjects::Draw(canvas, kind, c, size, ArtObjects::DefaultStyle(kind, random.Next()));
            ++done;
        }
    }
    // One prop exactly there, unless it would crowd a point.
    void Put(const char* kind, Vector2 c, float size) {
        Box b{c.x - size / 2, c.y - size / 2, c.x + size / 2, c.y + size / 2};
        if (!Free(b)) return;
        placed.push_back(b);
        ArtObjects::Draw(canvas, kind, c, size, ArtObjects::DefaultStyle(kind, random.Next()));
    }
};

// Points standing above the floor get something to stand on: a wall shelf in rooms, a rock in the
// water. Drawn as scenery, so it is the same in both pictures.
void Supports(Layout& l, float fromY, float floorY, bool rock) {
    for (const Box& b : l.keepClear) {
        if (b.standY <= fromY || b.standY >= floorY - 12) continue;
        float cx = (b.x0 + b.x1) * 0.5f, half = (b.x1 - b.x0) * 0.42f;
        if (rock) {
            l.canvas.FillEllipse(cx, b.standY + 6, half, 16, VGrad(0x8a8a90, 0x4a4a50, b.standY - 10, b.standY + 22));
            l.canvas.DrawLine({cx - half, b.standY + 16}, {cx + half, b.standY + 16}, 3, H(0xffffff, 0.4f));
            continue;
        }
        for (float u : {cx - half * 0.6f, cx + half * 0.6f}) {
            l.canvas.FillPolygon(std::vector<Vector2>{{u - 4, b.standY + 8}, {u + 4, b.standY + 8}, {u + 4, b.standY + 30}},
                                 H(0x3a2414));
        }
        l.canvas.FillRoundedRect(cx - half, b.standY - 2, cx + half, b.standY + 9, 3,
                                 VGrad(0xa07048, 0x6b4423, b.standY - 2, b.standY + 9));
    }
}

void Planks(PixelCanvas& c, float y0, float y1, uint32_t top, uint32_t bottom, ArtRandom& r) {
    c.FillRect(0, y0, 1024, y1, VGrad(top, bottom, y0, y1));
    for (float y = y0 + 28; y < y1; y += 22 + (y - y0) * 0.12f) c.FillRect(0, y, 1024, y + 2, H(0x000000, 0.18f));
    for (int i = 0; i < 14; ++i) {
        float x = r.Range(0, 1024), y = r.Range(y0 + 10, y1);
        c.FillRect(x, y - 12, x + 2, y + 10, H(0x000000, 0.12f));
    }
}

void Window(PixelCanvas& c, float x, float y, float w, float h, uint32_t skyTop, uint32_t skyBottom, uint32_t frame) {
    c.FillRect(x - 14, y - 14, x + w + 14, y + h + 14, H(frame));
    c.FillRect(x, y, x + w, y + h, VGrad(skyTop, skyBottom, y, y + h));
    c.FillEllipse(x + w * 0.3f, y + h * 0.3f, w * 0.18f, h * 0.06f, H(0xffffff, 0.5f));
    c.FillRect(x + w / 2 - 5, y, x + w / 2 + 5, y + h, H(frame));
    c.FillRect(x, y + h / 2 - 5, x + w, y + h / 2 + 5, H(frame));
    c.FillRect(x - 24, y + h + 8, x + w + 24, y + h + 24, ArtPen::Shade(H(frame), 0.8f));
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
    Window(c, wx, 90, 220, 200, 0x8ec5e8, 0xdff0f8, 0xe8e0d0);
    float sx = windowLeft ? r.Range(640, 760) : r.Range(60, 160);
    Shelf(c, sx, sx + 240, 110, 520, 4, r);
    c.FillEllipse(512, 650, 330, 80, VGrad(0x9c2f2f, 0x6e1f1f, 570, 730));
    c.FillEllipse(512, 650, 290, 62, H(0xc9a227, 0.35f));
    // Shelves first: where a point stands on the table, the table hides its shelf.
    Supports(l, 0, 520, false);
    float tx = r.Range(330, 400);
    Table(c, tx, tx + 300, 460, 600, 0x8a5a32);
    l.Scatter({"frame", "clock", "calendar"}, 2, {60, 60, 960, 300}, 80, 110);
    l.Scatter({"book", "cup", "candle", "bottle", "lamp"}, 3, {tx + 40, 420, tx + 260, 440}, 56, 72);
    l.Scatter({"crate", "case", "hat", "boot", "bag"}, 3, {60, 600, 960, 720}, 70, 100);
}

void Shore(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    c.FillRect(0, 0, 1024, 330, VGrad(0x6fb2e0, 0xdcecf4, 0, 330));
    c.FillEllipse(r.Range(700, 950), 90, 46, 46, H(0xfff4c0));
    for (int i = 0; i < 4; ++i) {
        float x = r.Range(0, 1024), y = r.Range(40, 200);
        for (int k = 0; k < 3; ++k) c.FillEllipse(x + static_cast<float>(k) * 40, y - static_cast<float>(k % 2) * 14, 50, 24, H(0xffffff, 0.8f));
    }
    c.FillRect(0, 330, 1024, 492, VGrad(0x2e6e9e, 0x3f8fb0, 330, 492));
    for (int i = 0; i < 30; ++i) {
        float x = r.Range(0, 1024), y = r.Range(345, 470);
        c.DrawLine({x, y}, {x + r.Range(20, 50), y}, 3, H(0xffffff, 0.35f));
    }
    // The lighthouse on its rock, far off.
    float lx = r.Range(140, 880);
    c.FillEllipse(lx, 340, 90, 26, H(0x5a5a60));
    c.FillPolygon(std::vector<Vector2>{{lx - 24, 330}, {lx + 24, 330}, {lx + 14, 190}, {lx - 14, 190}}, H(0xf2f2f2));
    for (float y : {300.0f, 250.0f}) c.FillRect(lx - 22, y - 12, lx + 22, y + 8, H(0xc0392b));
    c.FillRect(lx - 18, 170, lx + 18, 192, H(0xffe680));
    c.FillPolygon(std::vector<Vector2>{{lx - 22, 172}, {lx + 22, 172}, {lx, 150}}, H(0x3a3a3a));
    // The landing: rocks, then sand and the jetty.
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
        c.FillRect(jx + 70 - 70 * t, y, jx + 150 + 50 * t, y + 3, H(0x4a2e17, 0.6f));
    }
    Supports(l, 330, 490, true);
    l.Scatter({"bird"}, 3, {40, 60, 980, 260}, 50, 70);
    l.Scatter({"crate", "barrel", "rope", "boat", "flag", "oar"}, 5, {60, 540, 960, 720}, 80, 120);
}

void LampRoom(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    c.FillRect(0, 0, 1024, 768, VGrad(0x8a8580, 0x5a5550, 0, 768));
    // Tall panes all round the lamp, with the sea beyond.
    for (float x = 20; x < 1024; x += 200) {
        c.FillRect(x, 30, x + 170, 330, VGrad(0x9fc9e6, 0x4f88b0, 30, 330));
        c.FillRect(x, 250, x + 170, 330, VGrad(0x2e6e9e, 0x1f4e70, 250, 330));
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
    // The great lamp on its pedestal; the railing in front of the windows.
    c.FillRect(440, 300, 584, 600, VGrad(0x4a4a50, 0x2a2a30, 300, 600));
    c.FillEllipse(512, 600, 120, 22, H(0x000000, 0.25f));
    c.FillRect(420, 280, 604, 310, H(0xb08a2a));
    c.FillEllipse(512, 220, 110, 80, VGrad(0xfff4c0, 0xd8b860, 140, 300));
    for (float dy : {-40.0f, 0.0f, 40.0f}) c.FillRect(410, 220 + dy - 3, 614, 220 + dy + 3, H(0xb08a2a, 0.8f));
    c.FillRect(0, 400, 1024, 408, H(0x2a2a2e));
    for (float x = 0; x < 1024; x += 60) c.FillRect(x, 400, x + 6, 560, H(0x2a2a2e));
    Supports(l, 0, 560, false);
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
    c.FillRect(wx, 40, wx + 150, 120, VGrad(0x9fb8c8, 0x6a8aa0, 40, 120));
    for (float x = wx + 30; x < wx + 150; x += 30) c.FillRect(x, 40, x + 5, 120, H(0x2a2a2a));
    c.FillRoundedRect(80, 180, 300, 560, 100, VGrad(0x241e1a, 0x120e0c, 180, 560));
    for (int i = 0; i < 6; ++i) {
        float y = 300 + static_cast<float>(i) * 44;
        c.FillRect(700 + static_cast<float>(i) * 40, y, 1024, y + 44, VGrad(0x7a6a5a, 0x5a4a3a, y, y + 44));
    }
    c.FillRect(0, 560, 1024, 768, VGrad(0x5a4a3a, 0x2e2419, 560, 768));
    for (int i = 0; i < 50; ++i) c.FillEllipse(r.Range(0, 1024), r.Range(570, 768), r.Range(4, 10), 3, H(0x000000, 0.2f));
    // Racks of bottles along the wall.
    c.FillRect(330, 330, 660, 560, H(0x4a3020));
    for (float y = 360; y < 560; y += 60) {
        c.FillRect(330, y + 40, 660, y + 48, H(0x7a5a3a));
        for (float x = 345; x < 650; x += 28) c.FillEllipse(x, y + 30, 10, 10, H(r.Below(2) ? 0x2e5a3a : 0x5a1e2a));
    }
    Supports(l, 0, 560, false);
    l.Scatter({"barrel", "crate", "bag", "coal"}, 5, {60, 600, 960, 710}, 90, 120);
}

void Carriage(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    bool night = r.Below(2) == 0;
    c.FillRect(0, 0, 1024, 768, VGrad(0x7a4a2e, 0x5a341e, 0, 768));
    c.FillRect(0, 0, 1024, 60, VGrad(0xe8dcc0, 0xc8b890, 0, 60));
    for (float x = 40; x < 1024; x += 330) {
        c.FillRoundedRect(x, 150, x + 280, 400, 30, H(0x4a2a16));
        c.FillRoundedRect(x + 14, 164, x + 266, 386, 24,
                          night ? VGrad(0x0e1a34, 0x2a3a5a, 164, 386) : VGrad(0x9fd0ee, 0xd8ecf6, 164, 386));
        // The country going by.
        c.FillPolygon(std::vector<Vector2>{{x + 14, 386}, {x + 14, 320}, {x + 90, 280}, {x + 170, 330}, {x + 266, 290}, {x + 266, 386}},
                      H(night ? 0x1a2a22 : 0x5a8a4a));
        if (night) c.FillEllipse(x + 200, 210, 18, 18, H(0xf4f0d0));
        c.FillRect(x + 14, 164, x + 44, 386, H(0x8a2e2e, 0.85f));
        c.FillRect(x + 236, 164, x + 266, 386, H(0x8a2e2e, 0.85f));
    }
    // The luggage rack above and the benches below.
    c.FillRect(0, 96, 1024, 104, H(0xc9a227));
    for (float x = 10; x < 1024; x += 40) c.DrawLine({x, 100}, {x + 20, 130}, 3, H(0xc9a227));
    c.FillRect(0, 128, 1024, 134, H(0xc9a227));
    c.FillRect(0, 420, 1024, 560, VGrad(0x9c2f2f, 0x6e1f1f, 420, 560));
    for (float x = 0; x < 1024; x += 128) c.FillRect(x, 420, x + 4, 560, H(0x4a1010, 0.6f));
    c.FillRect(0, 560, 1024, 600, H(0x4a2a16));
    c.FillRect(0, 600, 1024, 768, VGrad(0x6a5a4a, 0x3a2e24, 600, 768));
    for (float y = 620; y < 768; y += 40) c.FillRect(0, y, 1024, y + 12, H(0xc9a227, 0.25f));
    Supports(l, 140, 420, false);
    l.Scatter({"case", "bag"}, 3, {60, 40, 960, 80}, 60, 80);
    l.Scatter({"hat", "paper", "book", "umbrella", "glass"}, 3, {60, 450, 960, 520}, 60, 80);
    l.Scatter({"case", "boot", "bag"}, 2, {80, 650, 940, 720}, 80, 110);
}

void Station(Layout& l) {
    PixelCanvas& c = l.canvas;
    ArtRandom& r = l.random;
    c.FillRect(0, 0, 1024, 420, VGrad(0xf0b88a, 0xf8e6c8, 0, 420));
    // The station front with its arched windows and a canopy on pillars.
    c.FillRect(0, 140, 1024, 470, VGrad(0xb06a4a, 0x8a4a32, 140, 470));
    for (float x = 30; x < 1024; x += 200) {
        c.FillRoundedRect(x, 200, x + 110, 360, 50, VGrad(0x3a4a5a, 0x1e2a36, 200, 360));
        c.FillRect(x + 52, 200, x + 58, 360, H(0xe8dcc0));
    }
    c.FillPolygon(std::vector<Vector2>{{0, 120}, {1024, 120}, {1024, 170}, {0, 170}}, VGrad(0x4a5a4a, 0x2e3a2e, 120, 170));
    for (float x = 60; x < 1024; x += 240) c.FillRect(x, 170, x + 18, 520, VGrad(0x2e3a2e, 0x1e261e, 170, 520));
    c.FillRect(0, 470, 1024, 620, VGrad(0xb8b0a0, 0x8a8276, 470, 620));
    for (float x = 0; x < 1024; x += 96) c.FillRect(x, 470, x + 2, 620, H(0x5a5448, 0.5f));
    c.FillRect(0, 612, 1024, 624, H(0xe8d060));
    c.FillRect(0, 624, 1024, 768, VGrad(0x5a4a3a, 0x3a2e24, 624, 768));
    for (float y : {670.0f, 730.0f}) c.FillRect(0, y, 1024, y + 10, H(0x9a9aa2));
    for (float x = 10; x < 1024; x += 50) c.FillRect(x, 660, x + 24, 750, H(0x4a3020, 0.6f));
    // A bench on the platform.
    float bx = r.Range(120, 700);
    c.FillRect(bx, 480, bx + 200, 500, H(0x6b4423));
    c.FillRect(bx, 520, bx + 200, 540, H(0x8a5a32));
    for (float x : {bx + 10, bx + 180}) c.FillRect(x, 540, x + 10, 590, H(0x2a2a2a));
    Supports(l, 140, 470, false);
    l.Put("clock", {r.Range(300, 700), 220}, 90);
    l.Scatter({"bird"}, 2, {40, 30, 980, 110}, 50, 64);
    l.Scatter({"case", "bag", "crate", "umbrella", "lantern"}, 4, {60, 500, 960, 580}, 70, 100);
}

struct Setting {
    void (*draw)(Layout&);
    std::vector<std::string> usual;
};

const std::map<std::string, Setting, std::less<>>& Table() {
    static const std::map<std::string, Setting, std::less<>> table = {
        {"study", {Study, {"book", "paper", "frame", "clock", "cup", "kettle", "lamp", "glasses", "map", "calendar",
                           "radio", "coat", "hat", "candle", "stove"}}},
        {"shore", {Shore, {"rope", "bird", "boat", "oar", "crate", "barrel", "footprint", "flag", "torch", "horn"}}},
        {"lighthouse", {LampRoom, {"lens", "can", "candle", "key", "marks", "lantern", "horn", "torch"}}},
        {"cellar", {Cellar, {"bottle", "barrel", "crate", "hatch", "cobweb", "footprint", "bag", "coal", "letter"}}},
        {"carriage", {Carriage, {"case", "paper", "hat", "umbrella", "glass", "cloth", "latch", "bag", "ring", "glove"}}},
        {"station", {Station, {"clock", "case", "umbrella", "bird", "flag", "lantern", "coal", "boot", "stamp"}}},
    };
    return table;
}

}  // namespace

bool ArtScenes::Knows(std::string_view setting) { return Table().contains(setting); }

const std::vector<std::string>& ArtScenes::Settings() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, s] : Table()) n.push_back(name);
        return n;
    }();
    return names;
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
        const std::vector<std::string>& usual = Table().at(name).usual;
        int score = 0;
        for (const std::string& k : objectKinds) score += static_cast<int>(std::count(usual.begin(), usual.end(), k));
        if (score > bestScore) bestScore = score, best = name;
    }
    return best;
}

void ArtScenes::Draw(PixelCanvas& canvas, std::string_view setting, uint64_t seed, std::span<const Box> keepClear) {
    auto it = Table().find(setting);
    const Setting& s = it != Table().end() ? it->second : Table().at("study");
    ArtRandom random(seed);
    Layout layout{canvas, random, keepClear, {}};
    s.draw(layout);
}

}  // namespace investigation
