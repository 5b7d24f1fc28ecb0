#include "scenes/KnifeArt.h"

#include <array>
#include <memory>

#include "knife/LevelConfigure.h"
#include "platform/assets/Resources.h"

namespace scenes {

using platform::Color;

namespace {

constexpr Color kGold{1.0f, 0.78f, 0.16f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};
constexpr Color kPanel{0.12f, 0.14f, 0.22f, 0.92f};
constexpr Color kButton{0.27f, 0.55f, 0.95f, 1};
constexpr Color kPlay{0.3f, 0.8f, 0.35f, 1};
constexpr Color kOff{0.55f, 0.55f, 0.58f, 1};

// One colour per knife skin, so the shop, the reward boxes and the knife tell them apart.
constexpr std::array<Color, 9> kKnifeTints{{
    {0.8f, 0.82f, 0.86f, 1},
    {0.95f, 0.3f, 0.3f, 1},
    {0.3f, 0.6f, 0.95f, 1},
    {0.35f, 0.85f, 0.4f, 1},
    {0.95f, 0.75f, 0.2f, 1},
    {0.7f, 0.4f, 0.9f, 1},
    {0.2f, 0.85f, 0.85f, 1},
    {0.95f, 0.5f, 0.75f, 1},
    {0.2f, 0.2f, 0.22f, 1},
}};

constexpr const char* kPraiseWords[] = {"Great!", "Cool!", "Perfect!", "Amazing!"};

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RegisterGameUI() {
    for (const auto& [objectName, color] : knife::LevelConfigure::fruit_Color()) {
        // The colour table is keyed by scene-object name; the sprite carries the template name.
        std::string fruit = objectName.substr(0, objectName.find("(Clone)"));
        RegisterSprite("GameUI/Fruit/" + fruit, {"circle", color, "", 96, 96});
    }
    RegisterSprite("GameUI/Fruit/bullion", {"rounded", kGold, "", 120, 72});
    for (int tier = 0; tier <= 5; ++tier) {
        RegisterSprite("GameUI/Num/" + std::to_string(tier), {"rect", Color::White(), std::to_string(tier), 72, 72});
    }
    for (int skin = 1; skin <= 9; ++skin) {
        RegisterSprite("GameUI/Kinef/" + std::to_string(skin), {"knife", kKnifeTints[skin - 1], "", 96, 192});
    }
    RegisterSprite("GameUI/bar", {"bar", Color::White(), "", 640, 48});
    RegisterSprite("GameUI/barBg", {"bar", Color::Gray(0.25f, 0.8f), "", 640, 48});
    RegisterSprite("GameUI/ring", {"ring", Color::White(), "", 140, 140});
    RegisterSprite("GameUI/slot", {"circle", Color::Gray(1, 0.85f), "", 140, 140});
    for (int i = 0; i < 4; ++i) {
        RegisterSprite("GameUI/Tip/" + std::to_string(i + 1), {"rounded", kGold, kPraiseWords[i], 420, 140});
    }
}

void RegisterShopUI() {
    RegisterSprite("ShopUI/BuyBtn/500gray", {"rounded", kOff, "500", 360, 140});
    RegisterSprite("ShopUI/BuyBtn/500green", {"rounded", kPlay, "500", 360, 140});
    RegisterSprite("ShopUI/Progress/bluepoint", {"circle", kButton, "", 32, 32});
    RegisterSprite("ShopUI/Progress/graypoint", {"circle", kOff, "", 32, 32});
}

void RegisterMenuUI() {
    RegisterSprite("MainUI/title", {"rounded", kGold, "FRUIT KNIFE", 800, 220});
    RegisterSprite("MainUI/play", {"rounded", kPlay, "PLAY", 520, 180});
    RegisterSprite("MainUI/set", {"gear", Color::White(), "", 120, 120});
    RegisterSprite("MainUI/kinefs", {"knife", kButton, "KNIVES", 260, 200});
    RegisterSprite("MainUI/fruit", {"circle", kPlay, "FRUITS", 260, 200});
    RegisterSprite("SetUI/panel", {"rounded", kPanel, "SETTINGS", 820, 900});
    RegisterSprite("SetUI/voice_off", {"speaker", kOff, "SOUND OFF", 520, 160});
    RegisterSprite("SetUI/voice_on", {"speaker", kButton, "SOUND ON", 520, 160});
    RegisterSprite("SetUI/vibration_off", {"phone", kOff, "VIBRATION OFF", 520, 160});
    RegisterSprite("SetUI/vibration_on", {"phone", kButton, "VIBRATION ON", 520, 160});
    RegisterSprite("SetUI/back", {"back", Color::White(), "BACK", 300, 120});
    RegisterSprite("Common/shade", {"rect", Color{0, 0, 0, 0.6f}, "", 16, 16});
    RegisterSprite("Common/bannerBg", {"rect", kInk, "", 1080, 170});
}

}  // namespace

platform::SpritePtr RegisterSprite(const std::string& path, const SpriteRecipe& recipe) {
    auto& registry = platform::Resources::Registry();
    if (registry.Contains(path)) return registry.Load<platform::Sprite>(path);
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = LastSegment(path);
    sprite->width = recipe.width;
    sprite->height = recipe.height;
    sprite->tint = recipe.tint;
    sprite->shape = recipe.shape;
    sprite->label = recipe.label;
    registry.Register<platform::Sprite>(path, sprite);
    return sprite;
}

void RegisterKnifeArt() {
    RegisterGameUI();
    RegisterShopUI();
    RegisterMenuUI();
}

}  // namespace scenes
