#include "platform/sdl/SdlAdOverlay.h"

#include <cmath>
#include <string>

#include "platform/services/AdMediationSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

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

}  // namespace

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
    const float unit = std::min(w, h) / 20.0f;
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
    Rect tag{unit * 0.8f, close.y + (close.height - unit * 1.6f) / 2, unit * 3.0f, unit * 1.6f};
    list.items.push_back(Quad("AdTag", tag, {1, 0.82f, 0.2f, 1}));
    list.items.push_back(Label("AdTagText", tag, "Ad", unit * 1.1f, {0.1f, 0.1f, 0.1f, 1}));
    Rect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
    list.items.push_back(Quad("AdCard", card, rewarded ? Color{0.2f, 0.45f, 0.85f, 1} : Color{0.85f, 0.4f, 0.2f, 1}));
    list.items.push_back(Label("AdTitle", {card.x, card.y + card.height * 0.5f, card.width, card.height * 0.35f},
                               rewarded ? "Watch to the end" : "Sponsored", unit * 1.4f, Color::White()));
    int left = static_cast<int>(std::ceil(std::max(0.0f, running->secondsLeft)));
    std::string status = "Closes in " + std::to_string(left) + " s";
    if (rewarded && running->rewardAt) {
        int toReward = static_cast<int>(std::ceil(std::max(0.0f, *running->rewardAt - running->elapsed)));
        status = running->rewardGiven ? "Reward earned!" : "Reward in " + std::to_string(toReward) + " s";
    }
    list.items.push_back(Label("AdCountdown", {card.x, card.y + card.height * 0.15f, card.width, card.height * 0.3f},
                               status, unit * 1.2f, rewarded && running->rewardGiven ? Color{1, 0.9f, 0.2f, 1}
                                                                                      : Color::White()));
    // Progress bar along the bottom of the card.
    float share = running->duration > 0 ? std::clamp(running->elapsed / running->duration, 0.0f, 1.0f) : 1.0f;
    list.items.push_back(Quad("AdProgress", {card.x, card.y, card.width * share, unit * 0.4f}, {1, 1, 1, 0.9f}));
    list.items.push_back(Label("AdPlacement", {0, unit * 0.5f, w, unit * 1.0f}, running->placement, unit * 0.55f,
                               {1, 1, 1, 0.45f}));
    list.items.push_back(Quad("AdClose", close, {0.9f, 0.9f, 0.9f, 1}));
    list.items.push_back(Label("AdCloseText", close, "X", close.height * 0.6f, {0.1f, 0.1f, 0.1f, 1}));
    return list;
}

bool SdlAdOverlay::HandlePress(AdMediationSdk& sdk, Vector2 at, int width, int height) const {
    if (!sdk.Running()) return false;
    if (CloseButton(width, height).Contains(at)) sdk.CloseRunning();
    return true;
}

}  // namespace platform
