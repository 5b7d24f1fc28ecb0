/*
 * Flattens the UI tree into a list of draw items, in the order in which UISystem's walk hands over
 * the graphics. Build drops graphics that would show nothing, then gives the others their colour,
 * clip and screen corners. Text keeps its string and pixel sizes and gets no triangles. Images
 * become triangle fans, shaped in a unit square and mapped by Frame onto the screen corners, so a
 * fill turns and stretches with its rectangle.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {

constexpr float kEps = 1e-5f;

// Maps normalised rectangle coordinates onto the screen parallelogram of the corners.
struct Frame {
    std::array<Vector2, 4> c;
    // c[0] is the origin, c[3] the end of the x axis and c[1] the end of the y axis. c[2] is not
    // read, which holds only while the corners form a parallelogram.
    Vector2 At(Vector2 n) const { return c[0] + n.x * (c[3] - c[0]) + n.y * (c[1] - c[0]); }
};

// Where a ray from a point of the unit square leaves it.
Vector2 ExitPoint(Vector2 from, float degrees) {
    Vector2 d(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    float t = INFINITY;
    for (int i = 0; i < 2; ++i) {
        // Each axis the ray really moves along limits t by the side ahead, and the nearer side
        // wins. From (0.5, 0.5) at 0 degrees only x counts: t is 0.5 and the exit (1, 0.5).
        if (d[i] > kEps) t = std::min(t, (1 - from[i]) / d[i]);
        if (d[i] < -kEps) t = std::min(t, -from[i] / d[i]);
    }
    if (!std::isfinite(t)) t = 0;
    Vector2 p = from + d * t;
    return glm::clamp(p, Vector2(0, 0), Vector2(1, 1));
}

// The part of the unit square swept from centre between two angles (degrees, counter-clockwise
// from +x), as a fan around the centre.
std::vector<Vector2> Wedge(Vector2 centre, float from, float to) {
    std::vector<Vector2> pts{centre, ExitPoint(centre, from)};
    std::vector<std::pair<float, Vector2>> inner;
    const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vector2 k : square) {
        Vector2 d = k - centre;
        // A corner that is the centre itself has no angle and already starts the fan.
        if (glm::length(d) < kEps) continue;
        float phi = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 gives at least -180 and from reaches at most 540, so adding 720 keeps the argument
        // of fmod from going negative.
        float rel = std::fmod(phi - from + 720.0f, 360.0f);
        // Corners strictly inside the sweep are needed, or the fan would cut them off: 0 to 90
        // degrees from the middle must pass (1, 1). Those at either end are already exit points.
        if (rel > kEps && rel < to - from - kEps) inner.emplace_back(rel, k);
    }
    std::sort(inner.begin(), inner.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& e : inner) pts.push_back(e.second);
    pts.push_back(ExitPoint(centre, to));
    return pts;
}

// The filled share of an image in normalised coordinates, as a fan (first point shared).
std::vector<Vector2> FillPolygon(const Image& img) {
    float a = img.fillAmount();
    using M = Image::FillMethod;
    auto quad = [](float u0, float v0, float u1, float v1) {
        return std::vector<Vector2>{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    };
    // A full image takes the plain quad, so Wedge is never asked for a whole turn, where both exit
    // points would coincide.
    if (img.type != Image::Type::Filled || a >= 1) return quad(0, 0, 1, 1);
    int origin = img.fillOrigin;
    switch (img.fillMethod) {
        // Origin 1 fills from the far side: an amount of 0.25 covers x from 0.75 to 1.
        case M::Horizontal: return origin == 1 ? quad(1 - a, 0, 1, 1) : quad(0, 0, a, 1);
        case M::Vertical: return origin == 1 ? quad(0, 1 - a, 1, 1) : quad(0, 0, 1, a);
        default: break;
    }
    Vector2 centre(0.5f, 0.5f);
    float lo = 0, span = 360;
    // Wraps any origin into 0 to 3, negative ones too (-1 becomes 3), as it indexes the tables
    // below.
    origin = ((origin % 4) + 4) % 4;
    if (img.fillMethod == M::Radial360) {
        const float starts[4] = {-90, 0, 90, 180};
        lo = starts[origin];
    } else if (img.fillMethod == M::Radial180) {
        // The centre is the middle of an edge, and each start angle makes the half turn from there
        // cover the square.
        const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float starts[4] = {0, -90, 180, 90};
        centre = centres[origin];
        lo = starts[origin];
        span = 180;
    } else {
        const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float starts[4] = {0, -90, 180, 90};
        centre = centres[origin];
        lo = starts[origin];
        span = 90;
    }
    float sweep = a * span;
    // Wedge runs counter-clockwise, so a clockwise fill keeps the end angle and moves the start
    // back. Radial360 with origin 2 and amount 0.25 sweeps 360 to 450, the upper right quarter.
    return img.fillClockwise ? Wedge(centre, lo + span - sweep, lo + span) : Wedge(centre, lo, lo + sweep);
}

void AddFan(DrawItem& item, const Frame& frame, const std::vector<Vector2>& pts, Vector2 uvMin, Vector2 uvSize,
            Vector2 drawMin, Vector2 drawSize) {
    int base = static_cast<int>(item.vertices.size());
    for (Vector2 p : pts) {
        // The texture coordinates follow p, not the fitted box, so a partial fill cuts the picture
        // instead of squeezing it.
        item.vertices.push_back({frame.At(drawMin + p * drawSize), uvMin + p * uvSize});
    }
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
        item.indices.insert(item.indices.end(), {base, base + i, base + i + 1});
    }
}

Color Multiply(const Color& a, const Color& b, float alpha) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}

}  // namespace

float DrawItem::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position, c = vertices[indices[i + 2]].position;
        // Half the cross product; the absolute value lets mirrored triangles count as well.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Rect DrawItem::Bounds() const {
    // Uses the rectangle's corners, not the vertices, so a partly filled image still reports its
    // whole rectangle.
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Rect::MinMax(lo, hi);
}

const DrawItem* DrawList::Find(const std::string& objectName) const {
    for (const auto& item : items) {
        // The first match in draw order wins. The pointer leads into items and lasts only as long
        // as that storage.
        if (item.objectName == objectName) return &item;
    }
    return nullptr;
}

DrawList UIDrawList::Build() {
    DrawList list;
    list.screenWidth = Input::screenWidth();
    list.screenHeight = Input::screenHeight();
    UISystem::Get().ForEachGraphic([&](Graphic& g, const UIWalkState& state) {
        RectTransform* rt = g.rectTransform();
        if (!rt) return;
        float alpha = state.group.alpha;
        Color color = Multiply(g.color(), g.tint(), alpha);
        if (color.a <= 0) return;
        if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;
        DrawItem item;
        item.objectName = g.gameObject().name();
        item.object = &g.gameObject();
        item.color = color;
        item.clip = state.clip;
        if (const auto* button = g.gameObject().GetComponent<Button>()) item.button = button->IsInteractable() && state.group.blocksRaycasts;
        auto world = rt->GetWorldCorners();
        float scale = state.canvas->scaleFactor();
        for (int i = 0; i < 4; ++i) item.corners[i] = Vector2(world[i].x, world[i].y) * scale;
        Frame frame{item.corners};

        if (auto* text = g.As<Text>()) {
            if (text->text().empty()) return;
            Rect r = rt->rect();
            // Pixels per unit measured along the left edge, so the transform's own scale reaches
            // the font: a height of 100 spanning 200 pixels turns size 30 into 60. Without a
            // height the canvas factor stands in.
            float ppu = r.height > 0 ? glm::length(item.corners[1] - item.corners[0]) / r.height : scale;
            item.kind = DrawItem::Kind::Text;
            item.text = text->text();
            item.fontPixels = static_cast<float>(text->fontSize) * ppu;
            item.alignment = text->alignment;
            item.bestFit = text->bestFit;
            item.minFontPixels = static_cast<float>(text->resizeTextMinSize) * ppu;
            item.maxFontPixels = static_cast<float>(text->resizeTextMaxSize) * ppu;
            item.lineSpacing = text->lineSpacing;
            item.wrap = text->wrap;
            list.items.push_back(std::move(item));
            return;
        }
        if (auto* raw = g.As<RawImage>()) {
            item.sprite = raw->texture();
            item.renderTexture = raw->renderTexture();
            AddFan(item, frame, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, raw->uvRect.min(), raw->uvRect.size(), {0, 0}, {1, 1});
            list.items.push_back(std::move(item));
            return;
        }
        auto* img = g.As<Image>();
        if (!img) return;
        // Must come before FillPolygon, which would return a fan without area for an amount of 0.
        if (img->type == Image::Type::Filled && img->fillAmount() <= 0) return;
        item.sprite = img->sprite();
        Vector2 drawMin(0, 0), drawSize(1, 1);
        Rect r = rt->rect();
        if (img->preserveAspect && img->sprite() && img->sprite()->height > 0 && r.width > 0 && r.height > 0) {
            float spriteAspect = static_cast<float>(img->sprite()->width) / static_cast<float>(img->sprite()->height);
            float rectAspect = r.width / r.height;
            if (rectAspect > spriteAspect) {
                // A square sprite in a 200 x 100 rectangle gets width 1 / 2 = 0.5 and starts at
                // 0.25, centred.
                drawSize.x = spriteAspect / rectAspect;
                drawMin.x = (1 - drawSize.x) * 0.5f;
            } else {
                drawSize.y = rectAspect / spriteAspect;
                drawMin.y = (1 - drawSize.y) * 0.5f;
            }
        }
        AddFan(item, frame, FillPolygon(*img), {0, 0}, {1, 1}, drawMin, drawSize);
        list.items.push_back(std::move(item));
    });
    return list;
}

}  // namespace platform
