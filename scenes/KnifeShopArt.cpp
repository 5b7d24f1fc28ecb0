// The art of the result, shop and reward panels, and the flying coin, painted from the look table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "scenes/KnifeResultPanels.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/KnifeTemplates.h"

namespace scenes {

using platform::Color;

namespace {

// A painted sprite of w x h drawn by `paint` on its first use.
void Painted(const std::string& path, const char* shape, int w, int h, std::function<std::vector<uint8_t>()> paint) {
    RegisterSprite(path, {shape, Color::White(), "", w, h, {}, std::move(paint)});
}

void RaisedButton(const std::string& path, const ButtonLook& look, const char* label, int w, int h) {
    RegisterSprite(path, {"button", Color::White(), label, w, h, {}, [p = &look, w, h] {
                              return KnifeScreenPixels::Button(*p, w, h);
                          }});
}

// Builds the flying coin once: when the registry already holds the path, a repeated call keeps the
// stored template and builds nothing.
void RegisterCoinTemplate() {
    if (platform::Resources::Registry().Contains(kCoinTemplatePath)) return;
    auto coin = platform::UI::CreateTemplate("Coin");
    platform::UI::RectOf(*coin).sizeDelta({64, 64});
    auto& image = coin->AddComponent<platform::Image>();
    image.sprite(platform::Resources::Load<platform::Sprite>("ShopUI/coin"));
    // Flying coins never take a tap meant for the buttons beneath them.
    image.raycastTarget = false;
    platform::Resources::RegisterTemplate(kCoinTemplatePath, std::move(coin));
}

// A locked cell of each knife and each fruit: the thing's own outline as a silhouette under a padlock.
void RegisterLocks() {
    constexpr int kSide = 260;
    for (int id = 1; id <= KnifeLook::kSkinCount; ++id) {
        Painted("ShopUI/lock/" + std::to_string(id), "locked", kSide, kSide, [id] {
            constexpr int w = 100, h = 200;
            return KnifeScreenPixels::Locked(KnifeLookPixels::Knife(KnifeLook::Skin(id), w, h), w, h, 0.85f, kSide,
                                             kSide);
        });
    }
    for (const FruitLook& look : KnifeLook::Fruits()) {
        Painted("ShopUI/fruitLock/" + look.name, "locked", kSide, kSide, [fruit = &look] {
            constexpr int side = 96;
            const FruitBody body = KnifeFruitBody(fruit->name);
            const float aspect = body.length / (2 * body.radius * body.height);
            return KnifeScreenPixels::Locked(KnifeLookPixels::Fruit(*fruit, aspect, side, side), side, side, 0.62f,
                                             kSide, kSide);
        });
    }
}

}  // namespace

void RegisterKnifeShopArt() {
    // The shared paths (buy buttons, page dots, knife and fruit pictures) come from the panel art.
    RegisterKnifeArt();
    const ScreenLook& look = KnifeLook::Screens();
    static const ButtonLook cell{look.cell, look.cellEdge};
    static const ButtonLook card{look.card, look.cardEdge};

    // One coin everywhere a coin amount shows: the balances, the prices, the badges and the flight.
    Painted("ShopUI/coin", "coin", 128, 128, [] { return KnifeScreenPixels::Coin(128); });
    // Stretched over the canvas: painted near the size it shows at, its light and bands soft.
    Painted("ShopUI/bg", "rect", 360, 640, [] { return KnifeScreenPixels::Backdrop(360, 640); });
    RaisedButton("ShopUI/back", look.quiet, "BACK", 200, 110);
    RaisedButton("ShopUI/moneyBg", look.gold, "+150", 240, 90);
    Painted("ShopUI/cell", "card", 260, 260, [] { return KnifeScreenPixels::Card(cell, 260, 260); });
    RegisterSprite("ShopUI/select", {"rounded", look.go.face, "", 286, 286});
    RaisedButton("ShopUI/watchAd", look.offer, "AD +150", 360, 140);
    RaisedButton("ShopUI/comingSoon", look.quiet, "COMING SOON", 700, 140);
    Painted("ShopUI/champion", "ribbon", 700, 140, [] { return KnifeScreenPixels::Banner(KnifeLook::Screens().won, 700, 140); });
    Painted("ShopUI/fruitCell", "card", 260, 260, [] { return KnifeScreenPixels::Card(cell, 260, 260); });
    RegisterLocks();
    Painted("ShopUI/view", "tray", 1000, 1000, [] { return KnifeScreenPixels::Tray(1000, 1000); });
    Painted("ShopUI/knivesTitle", "ribbon", 760, 150, [] { return KnifeScreenPixels::Banner(KnifeLook::Screens().knives, 760, 150); });
    Painted("ShopUI/fruitsTitle", "ribbon", 760, 150, [] { return KnifeScreenPixels::Banner(KnifeLook::Screens().fruits, 760, 150); });

    RegisterSprite("ResultUI/shade", {"rect", look.shade, "", 16, 16});
    Painted("ResultUI/won", "ribbon", 900, 170, [] { return KnifeScreenPixels::Banner(KnifeLook::Screens().won, 900, 170); });
    Painted("ResultUI/lost", "ribbon", 900, 170, [] { return KnifeScreenPixels::Banner(KnifeLook::Screens().lost, 900, 170); });
    Painted("ResultUI/card", "card", 860, 270, [] { return KnifeScreenPixels::Card(card, 860, 270); });
    Painted("ResultUI/reviveCard", "card", 760, 760, [] { return KnifeScreenPixels::Card(card, 760, 760); });
    RegisterSprite("ResultUI/keyRow", {"rounded", look.shade, "", 620, 150});
    RaisedButton("ResultUI/badge", look.gold, "", 360, 150);
    // The marks are keys: the third one won opens the chests, where each try takes one.
    Painted("ResultUI/markSlot", "socket", 120, 120, [] { return KnifeScreenPixels::KeySocket(120); });
    Painted("ResultUI/mark", "key", 100, 100, [] { return KnifeScreenPixels::Key(100); });
    Painted("ResultUI/chest", "chest", 120, 120, [] { return KnifeScreenPixels::Chest(120, false); });
    RaisedButton("ResultUI/collect", look.go, "COLLECT", 520, 170);
    Painted("ResultUI/countdown", "ring", 300, 300, [] { return KnifeScreenPixels::CountdownRing(300); });
    Painted("ResultUI/countdownFace", "ring", 300, 300, [] { return KnifeScreenPixels::CountdownFace(300); });
    RaisedButton("ResultUI/revive", look.offer, "REVIVE", 520, 170);
    RaisedButton("ResultUI/thanks", look.quiet, "NO THANKS", 420, 130);
    RaisedButton("ResultUI/exit", look.go, "CONTINUE", 420, 130);

    Painted("RewardUI/box", "chest", 240, 240, [] { return KnifeScreenPixels::Chest(240, true); });
    Painted("RewardUI/cover", "chest", 240, 240, [] { return KnifeScreenPixels::Chest(240, false); });
    RaisedButton("RewardUI/badge", look.gold, "", 180, 90);
    RaisedButton("RewardUI/ads", look.offer, "AD +3 TRIES", 520, 160);
    RaisedButton("RewardUI/exit", look.go, "CONTINUE", 420, 130);

    RegisterCoinTemplate();
}

}  // namespace scenes
