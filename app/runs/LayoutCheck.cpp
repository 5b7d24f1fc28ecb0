#include "app/runs/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/runs/ScreenTour.h"
#include "platform/core/Debug.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRenderer.h"

namespace app {
namespace {

using platform::DrawItem;
using platform::DrawList;
using platform::Rect;

// One item as the check sees it: where it shows, on which layer, and whether it hides what is under it.
struct Placed {
    const DrawItem* item = nullptr;
    Rect area;  // the glyphs of a text, the rectangle of anything else, cut to its clip
    int layer = 0;
    bool opaque = false;
    bool text = false;
    bool overlay = false;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float x2 = std::min(a.xMax(), b.xMax()), y2 = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, x2 - x), std::max(0.0f, y2 - y)};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// How far r reaches out of `inside` on its worst side, in pixels (0 when it stays in).
float Overhang(const Rect& r, const Rect& inside) {
    return std::max({inside.x - r.x, r.xMax() - inside.xMax(), inside.y - r.y, r.yMax() - inside.yMax(), 0.0f});
}

std::string Describe(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Text) {
        std::string shown = item.text.substr(0, item.text.find('\n'));
        if (shown.size() > 32) shown = shown.substr(0, 30) + "...";
        return "text \"" + shown + "\" (" + item.objectName + ")";
    }
    return (item.button ? "button " : "") + item.objectName;
}

// True when `item` is drawn for `owner` or for something inside it (a button's icon or badge).
bool Inside(const DrawItem& item, const DrawItem& owner) {
    const platform::GameObject* o = owner.object.get();
    if (!o) return false;
    for (const platform::Transform* t = item.object ? &item.object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == o) return true;
    }
    return false;
}

// Copies made while playing (coins in flight, a fruit's juice) are effects passing over the screen.
bool IsEffect(const DrawItem& item) {
    for (const platform::Transform* t = item.object ? &item.object->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject().name().ends_with("(Clone)")) return true;
    }
    return false;
}

// The band of a line where its letters' bodies are: the font's line box less the room kept above
// capitals and below descenders, so two lines set tight count as apart.
Rect Ink(const Rect& line) { return {line.x, line.y + line.height * 0.2f, line.width, line.height * 0.6f}; }

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " px"; }

// A full-screen backdrop (a screen's background, a popup's dimming) starts a new layer: what lies
// under it belongs to another screen, so only what shares a layer can cover or crowd each other.
bool StartsLayer(const DrawItem& item, const Rect& screen) {
    const Rect b = item.Bounds();
    return item.kind == DrawItem::Kind::Mesh && item.color.a >= 0.3f &&
           Intersection(b, screen).width * Intersection(b, screen).height >= 0.9f * screen.width * screen.height;
}

// The alpha of a panel's picture where a screen point falls on it (a stretched picture), or 1 when the
// picture has no pixels to read.
float PanelAlphaAt(const DrawItem& panel, platform::Vector2 p) {
    const platform::Sprite* sprite = panel.sprite.get();
    if (!sprite || !sprite->HasPixels() || sprite->width <= 0 || sprite->height <= 0) return 1;
    const std::vector<uint8_t>& pixels = sprite->Pixels();
    if (pixels.size() != static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4) return 1;
    const Rect b = panel.Bounds();
    const float u = (p.x - b.x) / b.width, v = (p.y - b.y) / b.height;
    if (u < 0 || u > 1 || v < 0 || v > 1) return 0;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(sprite->width)), 0, sprite->width - 1);
    // Pixel rows run top down; screen y runs up.
    const int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(sprite->height)), 0, sprite->height - 1);
    return static_cast<float>(pixels[(static_cast<size_t>(y) * static_cast<size_t>(sprite->width) + static_cast<size_t>(x)) * 4 + 3]) /
           255.0f;
}

class Checker {
public:
    Checker(const DrawList& canvases, const DrawList& overlay, const PlaceText& place, const LayoutRules& rules)
        : rules_(rules), screen_{0, 0, static_cast<float>(canvases.screenWidth), static_cast<float>(canvases.screenHeight)} {
        int layer = 0;
        for (const DrawItem& item : canvases.items) {
            if (StartsLayer(item, screen_)) ++layer;
            Add(item, layer, false, place);
        }
        for (const DrawItem& item : overlay.items) {
            Add(item, layer + 1, true, place);
            // A running ad's backdrop: the game under it is out of the player's sight.
            hidden_ = hidden_ || StartsLayer(item, screen_);
        }
    }

    std::vector<std::string> Run() {
        if (hidden_) return {};
        for (size_t i = 0; i < placed_.size(); ++i) {
            const Placed& a = placed_[i];
            if (a.overlay) continue;
            if (a.text) CheckText(a);
            if (a.item->button && Overhang(a.area, screen_) > rules_.slack)
                Report(Describe(*a.item) + " reaches " + Pixels(Overhang(a.area, screen_)) + " off the screen, out of reach of a tap");
            if (a.item->button) CheckButtonsApart(i);
            CheckCovered(i);
            if (a.text || a.item->button) CheckPanelEdge(i);
        }
        return std::move(problems_);
    }

private:
    void Add(const DrawItem& item, int layer, bool overlay, const PlaceText& place) {
        Placed p;
        p.item = &item;
        p.layer = layer;
        p.overlay = overlay;
        p.text = item.kind == DrawItem::Kind::Text;
        // Scaled to nothing (a word about to pop in): not on the screen yet.
        if (item.Bounds().width < 1 || item.Bounds().height < 1) return;
        if (p.text) {
            TextPlacement at = place(item);
            if (at.lines.empty()) return;
            p.area = at.lines.front();
            for (const Rect& line : at.lines) p.area = Union(p.area, line);
            texts_.push_back({placed_.size(), at});
        } else {
            p.area = item.Bounds();
            p.opaque = item.color.a >= 0.9f;
        }
        if (item.clip) p.area = Intersection(p.area, *item.clip);
        if (p.area.width <= 0 || p.area.height <= 0) return;
        placed_.push_back(p);
    }

    const TextPlacement& PlacementOf(size_t index) const {
        for (const auto& [i, at] : texts_) {
            if (i == index) return at;
        }
        static const TextPlacement none;
        return none;
    }

    void CheckText(const Placed& t) {
        const size_t index = static_cast<size_t>(&t - placed_.data());
        const TextPlacement& at = PlacementOf(index);
        if (static_cast<float>(at.pixels) < rules_.readablePixels)
            Report(Describe(*t.item) + " is drawn at " + std::to_string(at.pixels) + " px, below the readable " +
                   Pixels(rules_.readablePixels));
        const Rect box = t.item->Bounds();
        float widest = 0;
        for (const Rect& line : at.lines) widest = std::max(widest, line.width);
        if (widest > box.width + rules_.slack)
            Report(Describe(*t.item) + " is " + Pixels(widest) + " wide in a box of " + Pixels(box.width));
        const float tall = at.lines.empty() ? 0 : at.lines.front().yMax() - at.lines.back().y;
        if (at.lines.size() > 1 && tall > box.height + rules_.slack)
            Report(Describe(*t.item) + " takes " + std::to_string(at.lines.size()) + " lines, " + Pixels(tall) +
                   ", in a box " + Pixels(box.height) + " high");
        // Wholly off the screen is not shown at all (a piece waiting to slide in); partly is cut.
        const Rect seen = Intersection(t.area, screen_);
        if (seen.width > 0 && seen.height > 0 && Overhang(t.area, screen_) > rules_.slack)
            Report(Describe(*t.item) + " runs " + Pixels(Overhang(t.area, screen_)) + " off the screen");
        // Two texts of one screen on top of each other.
        for (size_t j = index + 1; j < placed_.size(); ++j) {
            const Placed& o = placed_[j];
            if (!o.text || o.overlay || o.layer != t.layer) continue;
            const TextPlacement& other = PlacementOf(j);
            bool overlap = false;
            for (const Rect& a : at.lines) {
                for (const Rect& b : other.lines) {
                    const Rect both = Intersection(Ink(a), Ink(b));
                    overlap = overlap || (both.width > rules_.slack && both.height > rules_.slack);
                }
            }
            if (overlap) Report(Describe(*t.item) + " and " + Describe(*o.item) + " overlap");
        }
    }

    // Two buttons of one screen whose tap areas overlap: a tap between them lands on the wrong one.
    void CheckButtonsApart(size_t index) {
        const Placed& b = placed_[index];
        for (size_t j = index + 1; j < placed_.size(); ++j) {
            const Placed& o = placed_[j];
            if (!o.item->button || o.overlay || o.layer != b.layer || Inside(*o.item, *b.item)) continue;
            const Rect both = Intersection(b.area, o.area);
            if (both.width > rules_.slack && both.height > rules_.slack)
                Report(Describe(*b.item) + " and " + Describe(*o.item) + " overlap");
        }
    }

    // A text with something opaque drawn later over it, on its own screen or from the overlay (the
    // banner); a button only by the banner (an icon or a padlock over a button is its decoration).
    void CheckCovered(size_t index) {
        const Placed& t = placed_[index];
        if (!t.text && !t.item->button) return;
        for (size_t j = index + 1; j < placed_.size(); ++j) {
            const Placed& o = placed_[j];
            if (!o.opaque || (!o.overlay && o.layer != t.layer)) continue;
            if (Inside(*o.item, *t.item) || IsEffect(*o.item)) continue;
            const Rect both = Intersection(t.area, o.area);
            if (both.width <= rules_.slack || both.height <= rules_.slack) continue;
            // A running ad covers the whole game on purpose; the banner does not.
            if (o.overlay && o.item->objectName != "AdBanner") continue;
            if (!t.text && !o.overlay) continue;
            Report(Describe(*t.item) + " is covered by " + (o.overlay ? std::string("the banner") : Describe(*o.item)));
            return;
        }
    }

    // A text or button of a popup's panel that reaches over the panel's edge or its rounded corners.
    void CheckPanelEdge(size_t index) {
        const Placed& t = placed_[index];
        const Placed* panel = nullptr;
        for (size_t j = index; j-- > 0;) {
            const Placed& p = placed_[j];
            if (p.layer != t.layer) break;
            if (p.text || !p.opaque || !p.item->sprite) continue;
            const float share = (p.area.width * p.area.height) / (screen_.width * screen_.height);
            if (share >= 0.2f && share < 0.9f && Inside(*t.item, *p.item)) {
                panel = &p;
                break;
            }
        }
        if (!panel) return;
        const float out = Overhang(t.area, panel->area);
        if (out > rules_.slack) {
            Report(Describe(*t.item) + " sticks " + Pixels(out) + " out of " + panel->item->objectName);
            return;
        }
        const Rect a = t.area;
        const float in = rules_.slack;
        for (platform::Vector2 corner : {platform::Vector2{a.x + in, a.y + in}, platform::Vector2{a.x + in, a.yMax() - in},
                                         platform::Vector2{a.xMax() - in, a.yMax() - in}, platform::Vector2{a.xMax() - in, a.y + in}}) {
            if (PanelAlphaAt(*panel->item, corner) < 0.5f) {
                Report(Describe(*t.item) + " lies over the rounded corner of " + panel->item->objectName);
                return;
            }
        }
    }

    void Report(std::string line) {
        if (std::find(problems_.begin(), problems_.end(), line) == problems_.end()) problems_.push_back(std::move(line));
    }

    LayoutRules rules_;
    Rect screen_;
    // A full-screen ad runs over the game: nothing of the game is seen.
    bool hidden_ = false;
    std::vector<Placed> placed_;
    std::vector<std::pair<size_t, TextPlacement>> texts_;
    std::vector<std::string> problems_;
};

struct Shape {
    int width;
    int height;
};

}  // namespace

std::vector<std::string> FindLayoutProblems(const DrawList& canvases, const DrawList& overlay, const PlaceText& place,
                                            const LayoutRules& rules) {
    return Checker(canvases, overlay, place, rules).Run();
}

int RunLayoutCheck(const AppOptions& options) {
    const Shape shapes[] = {{540, 960}, {390, 844}, {1280, 720}};
    int problems = 0;
    int screens = 0;
    int failedTours = 0;
    for (const Shape& shape : shapes) {
        const std::string label = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        const int code = RunScreenTour(options, shape.width, shape.height, [&](const std::string& screen, platform::SdlRenderer& renderer) {
            renderer.DrawFrame();
            const DrawList canvases = platform::UIDrawList::Build();
            const platform::Letterbox& area = renderer.gameArea();
            const DrawList overlay = platform::SdlAdOverlay().Build(platform::AdMediationSdk::Current(), area.width, area.height);
            PlaceText place = [&](const DrawItem& item) {
                platform::SdlTextRenderer::Layout layout = renderer.text().LayOut(item);
                return TextPlacement{layout.pixels, std::move(layout.lines)};
            };
            ++screens;
            for (const std::string& line : FindLayoutProblems(canvases, overlay, place, LayoutRules{})) {
                std::printf("%s %s: %s\n", label.c_str(), screen.c_str(), line.c_str());
                ++problems;
            }
        });
        if (code != 0) ++failedTours;
    }
    std::printf("layout check: %d screens at 3 shapes, %d problems%s\n", screens, problems,
                failedTours ? ", and the tour did not reach every screen" : "");
    return problems == 0 && failedTours == 0 ? 0 : 1;
}

}  // namespace app
