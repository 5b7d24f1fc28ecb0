/*
 * Turns the state of the running ad into a flat list of coloured quads, text and one picture, and
 * decides what a press does while that ad is up. Build and HandlePress both take the close
 * button's place from CloseButton, so they need the same width and height for the visible button
 * and the pressed area to agree. Coordinates start at the bottom left, with y growing upwards.
 * Sizes derive from the window or from the card inside it, and what is advertised comes from the
 * shared static creative_.
 */
#include "platform/sdl/SdlAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/AdMediationSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Corners run bottom left, top left, top right, bottom right. The two triangles share the diagonal
// from corner 0 to corner 2, and Picture relies on this order for its texture coordinates.
DrawItem Quad(const std::string& name, Rect r, Color c) {
    DrawItem item;
    item.kind = DrawItem::Kind::Mesh;
    item.objectName = name;
    item.color = c;
    item.corners = {Vector2{r.x, r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.y}};
    for (const Vector2& p : item.corners) item.vertices.push_back({p, {0, 0}});
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

// Starts from a quad to get the name, colour and corners, then drops the triangles: the corners
// stay as the box for the centred text.
DrawItem Label(const std::string& name, Rect r, const std::string& text, float pixels, Color c) {
    DrawItem item = Quad(name, r, c);
    item.kind = DrawItem::Kind::Text;
    item.vertices.clear();
    item.indices.clear();
    item.text = text;
    item.fontPixels = pixels;
    item.alignment = TextAnchor::MiddleCenter;
    return item;
}

// The sprite over r, whole.
DrawItem Picture(const std::string& name, Rect r, const SpritePtr& sprite) {
    // White as the item's colour, so that no colour of the overlay's own is asked for on the
    // picture.
    DrawItem item = Quad(name, r, Color::White());
    item.sprite = sprite;
    // One entry per vertex in Quad's corner order. Changing the order in one place alone would
    // turn or mirror the picture.
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < item.vertices.size(); ++i) item.vertices[i].uv = uv[i];
    return item;
}

// The largest rectangle of the sprite's proportions centred in area.
Rect Fit(Rect area, const Sprite& sprite) {
    // A sprite without a size has no proportions, and dividing by its height would fail, so it
    // takes the whole area.
    if (sprite.width <= 0 || sprite.height <= 0) return area;
    const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    // Tries the full width first and falls back to the full height if that is too tall. A square
    // sprite in a 200 x 100 area gives 200 x 200, is cut to 100 x 100, and lands 50 in from the
    // left.
    float w = area.width, h = area.width / aspect;
    if (h > area.height) {
        h = area.height;
        w = h * aspect;
    }
    return {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}

// A line of text in r no taller than the rectangle lets it be.
DrawItem Line(const std::string& name, Rect r, const std::string& text, float pixels, Color c) {
    // The cap is 80% of the height: a rectangle 20 high holds text of at most 16 pixels, whatever
    // size was asked for.
    return Label(name, r, text, std::min(pixels, r.height * 0.8f), c);
}

}  // namespace

// The side is 12% of the shorter window side, with a gap of a quarter of the button to the top and
// right edges. At 1080 x 1920 the side is 129.6, so x is 1080 - 162 = 918 and y is 1920 - 162 =
// 1758.
Rect SdlAdOverlay::CloseButton(int width, int height) {
    float s = static_cast<float>(std::min(width, height)) * 0.12f;
    return {static_cast<float>(width) - s * 1.25f, static_cast<float>(height) - s * 1.25f, s, s};
}

DrawList SdlAdOverlay::Build(const AdMediationSdk& sdk, int width, int height) const {
    DrawList list;
    list.screenWidth = width;
    list.screenHeight = height;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Text and spacing scale with a twentieth of the shorter side, 54 pixels at 1080 x 1920, so
    // they keep their proportions in either orientation.
    const float unit = std::min(w, h) / 20.0f;
    // The banner does not depend on a running ad: it can be the whole list, or come ahead of the
    // full-screen backdrop.
    if (sdk.bannerVisible()) {
        Rect strip{0, 0, w, Canvas::BannerBandPixels(width, height)};
        list.items.push_back(Quad("AdBanner", strip, {0.15f, 0.15f, 0.2f, 0.95f}));
        list.items.push_back(Label("AdBannerText", strip, "Banner ad", unit * 0.9f, {1, 0.85f, 0.3f, 1}));
    }
    auto running = sdk.Running();
    if (!running) return list;
    const bool rewarded = running->kind == AdKind::Rewarded;
    list.items.push_back(Quad("AdBackdrop", {0, 0, w, h}, {0.05f, 0.05f, 0.08f, 0.96f}));
    // What a player sees of an ad: the "Ad" mark in the corner, the ad itself, the time left and the
    // close button; the placement's name is for the developer, small at the foot.
    Rect close = CloseButton(width, height);
    // Centred on the close button's height, so the mark and the button line up across the top.
    Rect tag{unit * 0.8f, close.y + (close.height - unit * 1.6f) / 2, unit * 3.0f, unit * 1.6f};
    list.items.push_back(Quad("AdTag", tag, {1, 0.82f, 0.2f, 1}));
    list.items.push_back(Label("AdTagText", tag, "Ad", unit * 1.1f, {0.1f, 0.1f, 0.1f, 1}));
    const AdCreative& creative = creative_;
    const bool advertised = creative.picture != nullptr;
    const Color cardColor = rewarded ? Color{0.2f, 0.45f, 0.85f, 1} : Color{0.85f, 0.4f, 0.2f, 1};
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears when the time is really over. A
    // negative rest counts as 0.
    int left = static_cast<int>(std::ceil(std::max(0.0f, running->secondsLeft)));
    std::string status = "Closes in " + std::to_string(left) + " s";
    // A rewarded ad without a reward time keeps the closing countdown. With one at 15 s and 12.3 s
    // elapsed, the 2.7 s to go reads 3.
    if (rewarded && running->rewardAt) {
        int toReward = static_cast<int>(std::ceil(std::max(0.0f, *running->rewardAt - running->elapsed)));
        status = running->rewardGiven ? "Reward earned!" : "Reward in " + std::to_string(toReward) + " s";
    }
    const Color statusColor = rewarded && running->rewardGiven ? Color{1, 0.9f, 0.2f, 1} : Color::White();
    const char* heading = rewarded ? "Watch to the end" : "Sponsored";
    Rect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
    // The card is replaced here rather than drawn beside the plain one, because the progress bar
    // further down is placed by whichever card was chosen.
    if (advertised) {
        // The advertised game's card: its picture, name and line, and a button to play it (a look:
        // the only press an ad takes is its close button's).
        card = {w * 0.08f, h * 0.17f, w * 0.84f, h * 0.64f};
        list.items.push_back(Quad("AdCard", card, {0.97f, 0.96f, 0.93f, 1}));
        const float pad = unit * 0.5f;
        Rect art{card.x + pad, card.y + card.height * 0.42f, card.width - 2 * pad, card.height * 0.58f - pad};
        list.items.push_back(Quad("AdArtBack", art, cardColor));
        list.items.push_back(Picture("AdArt", Fit(art, *creative.picture), creative.picture));
        const Color ink{0.12f, 0.11f, 0.14f, 1};
        // A game's name and line are as long as their writer made them: they shrink to the card's width.
        auto fitted = [&](DrawItem item) {
            // The size Line has already capped becomes the upper limit, so fitting can shrink the
            // text down to half a unit but not enlarge it.
            item.bestFit = true;
            item.maxFontPixels = item.fontPixels;
            item.minFontPixels = unit * 0.5f;
            return item;
        };
        list.items.push_back(fitted(Line("AdName", {card.x + pad, card.y + card.height * 0.29f, card.width - 2 * pad,
                                                    card.height * 0.11f},
                                         creative.name, unit * 1.5f, ink)));
        list.items.push_back(fitted(Line("AdLine", {card.x + pad, card.y + card.height * 0.2f, card.width - 2 * pad,
                                                    card.height * 0.08f},
                                         creative.line, unit * 0.85f, {0.3f, 0.3f, 0.34f, 1})));
        Rect play{card.x + card.width * 0.25f, card.y + card.height * 0.05f, card.width * 0.5f, card.height * 0.12f};
        list.items.push_back(Quad("AdPlay", play, {0.25f, 0.72f, 0.35f, 1}));
        list.items.push_back(Line("AdPlayText", play, "Play now", unit * 1.2f, Color::White()));
        list.items.push_back(Line("AdTitle", {0, card.yMax() + unit * 0.4f, w, unit * 1.4f}, heading, unit * 1.1f,
                                  {1, 1, 1, 0.8f}));
        list.items.push_back(Line("AdCountdown", {0, card.y - unit * 2.2f, w, unit * 1.6f}, status, unit * 1.2f,
                                  statusColor));
    } else {
        list.items.push_back(Quad("AdCard", card, cardColor));
        list.items.push_back(Label("AdTitle", {card.x, card.y + card.height * 0.5f, card.width, card.height * 0.35f},
                                   heading, unit * 1.4f, Color::White()));
        list.items.push_back(Label("AdCountdown",
                                   {card.x, card.y + card.height * 0.15f, card.width, card.height * 0.3f}, status,
                                   unit * 1.2f, statusColor));
    }
    // Progress bar along the bottom of the card.
    float share = running->duration > 0 ? std::clamp(running->elapsed / running->duration, 0.0f, 1.0f) : 1.0f;
    list.items.push_back(Quad("AdProgress", {card.x, card.y, card.width * share, unit * 0.4f},
                              advertised ? cardColor : Color{1, 1, 1, 0.9f}));
    list.items.push_back(Label("AdPlacement", {0, unit * 0.5f, w, unit * 1.0f}, running->placement, unit * 0.55f,
                               {1, 1, 1, 0.45f}));
    list.items.push_back(Quad("AdClose", close, {0.9f, 0.9f, 0.9f, 1}));
    list.items.push_back(Label("AdCloseText", close, "X", close.height * 0.6f, {0.1f, 0.1f, 0.1f, 1}));
    return list;
}

// The result says whether the press was used up, not whether the ad closed: a press beside the
// button still returns true, which keeps it from reaching the game underneath.
bool SdlAdOverlay::HandlePress(AdMediationSdk& sdk, Vector2 at, int width, int height) const {
    if (!sdk.Running()) return false;
    if (CloseButton(width, height).Contains(at)) sdk.CloseRunning();
    return true;
}

}  // namespace platform
