/*
 * Fills the resource registry with the knife screens' sprites. RegisterKnifeArt runs three groups
 * (game, shop, menu), and each builds a SpriteRecipe per path and hands it to RegisterSprite. A
 * recipe's painter is only stored at registration and runs when the pixels are first read, after
 * the registering function has returned. Painters therefore capture numbers by value and look
 * tables by pointer or reference to static storage; a captured local would dangle. A path already
 * in the registry keeps its sprite, so registering again changes nothing.
 */
#include "scenes/KnifeArt.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "scenes/KnifePalette.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/KnifeTemplates.h"
#include "scenes/PixelArt.h"
#include "platform/assets/Resources.h"

namespace scenes {

using platform::Color;

namespace {

using palette::kInk;
// The recipe's size and the painter's arguments both come from these two, because the painted
// buffer has to match the sprite's width x height.
constexpr int kSettingRowWidth = 740;
constexpr int kSettingRowHeight = 150;

// RegisterGameUI reads indices 0..3 for Tip/1 to Tip/4, so its loop bound has to follow the number
// of words here.
constexpr const char* kPraiseWords[] = {"Great!", "Cool!", "Perfect!", "Amazing!"};


// The tier digits in a 5 x 7 grid, one row a string.
constexpr const char* kDigits[6][7] = {
    {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
};

// A white digit with a one-cell margin, 8 pixels a cell; the image's colour tints it.
std::vector<uint8_t> DigitPixels(int digit) {
    return PaintPixels(56, 72, [digit](float u, float v) {
        // The image is 7 x 9 cells, and taking 1 off moves the 5 x 7 grid inside the margin. At u
        // = v = 0.5 this gives int(3.5) - 1 = 2 and int(4.5) - 1 = 3, the digit's centre cell.
        // Margin cells come out as -1, 5 or 7, so the range tests must run before the table
        // lookup.
        int col = static_cast<int>(u * 7) - 1, row = static_cast<int>(v * 9) - 1;
        bool on = col >= 0 && col < 5 && row >= 0 && row < 7 && kDigits[digit][row][col] == '1';
        return on ? Color::White() : kClearPixel;
    });
}

// An annulus between the inner and outer radius (fractions of half the side).

// A cog of eight teeth around a hole.
std::vector<uint8_t> GearPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        float dx = u - 0.5f, dy = v - 0.5f;
        // Doubled, so r is 1 at the middle of each side; the corners, up to about 1.41, stay
        // clear.
        float r = std::hypot(dx, dy) * 2;
        // The cosine is positive over eight arcs of 22.5 degrees, which become the teeth, and the
        // equal arcs between them stop at 0.78.
        float outer = std::cos(8 * std::atan2(dy, dx)) > 0 ? 1.0f : 0.78f;
        return r <= outer && r >= 0.32f ? Color::White() : kClearPixel;
    });
}

// The settings button: a white cog on a round raised button in the settings banner's blue, the
// cog casting a faint shadow down onto the face.
std::vector<uint8_t> GearButtonPixels(int side) {
    std::vector<uint8_t> px = KnifeScreenPixels::Disc(KnifeLook::Screens().title, side);
    // For a side of 120 the cog is 72 wide, x0 is 24 and y0 is 24 - 4 = 20, so the cog sits
    // slightly above the middle.
    const int cog = side * 3 / 5;
    const std::vector<uint8_t> gear = GearPixels(cog);
    const int x0 = (side - cog) / 2, y0 = (side - cog) / 2 - side / 30;
    // Mixes one colour (0..1 channels) into the disc through the cog's alpha, shifted by dx, dy.
    // With strength 0.35 and a target of 0.1, a channel of 200 becomes 200 + (25.5 - 200) * 0.35,
    // rounded to 139.
    const auto blend = [&](int dx, int dy, float r, float g, float b, float strength) {
        for (int y = 0; y < cog; ++y) {
            for (int x = 0; x < cog; ++x) {
                const float a = gear[(static_cast<size_t>(y) * static_cast<size_t>(cog) + static_cast<size_t>(x)) * 4 + 3] / 255.0f * strength;
                const int tx = x0 + x + dx, ty = y0 + y + dy;
                if (a <= 0 || tx < 0 || ty < 0 || tx >= side || ty >= side) continue;
                uint8_t* p = &px[(static_cast<size_t>(ty) * static_cast<size_t>(side) + static_cast<size_t>(tx)) * 4];
                // Clear pixels outside the disc are left alone, and alpha is never written, so the
                // button keeps its round outline.
                if (p[3] == 0) continue;
                p[0] = static_cast<uint8_t>(std::lround(p[0] + (r * 255 - p[0]) * a));
                p[1] = static_cast<uint8_t>(std::lround(p[1] + (g * 255 - p[1]) * a));
                p[2] = static_cast<uint8_t>(std::lround(p[2] + (b * 255 - p[2]) * a));
            }
        }
    };
    // The shadow goes first so the white cog covers all of it but the part that sticks out below,
    // 4 pixels down for a side of 120.
    blend(0, side / 40 + 1, 0.1f, 0.05f, 0.2f, 0.35f);
    blend(0, 0, 1, 1, 1, 1);
    return px;
}

// A raised button of the look, painted on its first draw.
SpriteRecipe RaisedRecipe(const ButtonLook& look, const char* label, int w, int h) {
    // Keeps the address of the look, not a copy, so callers must pass one in static storage: an
    // entry of KnifeLook's tables or a static local. The label is not handed to the painter.
    return {"button", Color::White(), label, w, h, {}, [p = &look, w, h] { return KnifeScreenPixels::Button(*p, w, h); }};
}

// "GameUI/Num/3" gives "3"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RegisterGameUI() {
    // The HUD's targets, the album and the scene all show a fruit by its skin.
    auto fruitPicture = [](const FruitLook& look, int w, int h) {
        const FruitBody body = KnifeFruitBody(look.name);
        // Length over full thickness, worked out now and captured as a plain number, because body
        // is gone by the time the painter runs.
        const float aspect = body.length / (2 * body.radius * body.height);
        RegisterSprite("GameUI/Fruit/" + look.name,
                       {"fruit", Color::White(), "", w, h, {},
                        [&look, aspect, w, h] { return KnifeLookPixels::Fruit(look, aspect, w, h); }});
    };
    for (const FruitLook& look : KnifeLook::Fruits()) fruitPicture(look, 96, 96);
    fruitPicture(KnifeLook::GoldBar(), 120, 72);
    // The tiers must stay within the six rows of kDigits, since DigitPixels does not check its
    // digit.
    for (int tier = 0; tier <= 5; ++tier) {
        RegisterSprite("GameUI/Num/" + std::to_string(tier),
                       {"rect", Color::White(), std::to_string(tier), 56, 72, {}, [tier] { return DigitPixels(tier); }});
    }
    // Skin ids start at 1, as KnifeLook::Skin expects; the skin itself is looked up only when the
    // picture is painted.
    for (int skin = 1; skin <= 9; ++skin) {
        RegisterSprite("GameUI/Kinef/" + std::to_string(skin),
                       {"knife", Color::White(), "", 100, 200, {},
                        [skin] { return KnifeLookPixels::Knife(KnifeLook::Skin(skin), 100, 200); }});
    }
    // The fever bar is white, lit and raised, for the tier's colour to tint; it fills a dark track.
    const ScreenLook& look = KnifeLook::Screens();
    // These looks are static because the painters read them after this function returns.
    static const ButtonLook bar{Color::White(), Color::Gray(0.72f)};
    static const ButtonLook track{Color{look.ringTrack.r, look.ringTrack.g, look.ringTrack.b, 0.85f},
                                  Color{look.ringTrack.r * 0.6f, look.ringTrack.g * 0.6f, look.ringTrack.b * 0.6f, 0.85f}};
    static const ButtonLook slot{look.card, look.cardEdge};
    RegisterSprite("GameUI/bar", RaisedRecipe(bar, "", 640, 48));
    RegisterSprite("GameUI/barBg", RaisedRecipe(track, "", 640, 48));
    RegisterSprite("GameUI/hint", {"pill", Color::White(), "", 900, 130, {}, [] {
                                       return KnifeScreenPixels::Pill(Color{0.05f, 0.06f, 0.1f, 0.62f}, 900, 130);
                                   }});
    RegisterSprite("GameUI/ring", {"ring", Color::White(), "", 140, 140, {}, [] { return RingPixels(140, 0.78f); }});
    RegisterSprite("GameUI/slot", {"disc", Color::White(), "", 140, 140, {}, [] { return KnifeScreenPixels::Disc(slot, 140); }});
    for (int i = 0; i < 4; ++i) {
        RegisterSprite("GameUI/Tip/" + std::to_string(i + 1), RaisedRecipe(KnifeLook::Screens().gold, kPraiseWords[i], 420, 140));
    }
}

void RegisterShopUI() {
    const ScreenLook& look = KnifeLook::Screens();
    RegisterSprite("ShopUI/BuyBtn/500gray", RaisedRecipe(look.broke, "500", 360, 140));
    RegisterSprite("ShopUI/BuyBtn/500green", RaisedRecipe(look.price, "500", 360, 140));
    RegisterSprite("ShopUI/Progress/bluepoint",
                   {"disc", Color::White(), "", 32, 32, {}, [] { return KnifeScreenPixels::Disc(KnifeLook::Screens().pageOn, 32); }});
    RegisterSprite("ShopUI/Progress/graypoint",
                   {"disc", Color::White(), "", 32, 32, {}, [] { return KnifeScreenPixels::Disc(KnifeLook::Screens().pageOff, 32); }});
    RegisterSprite("Common/coinPill", {"pill", Color::White(), "", 320, 76, {}, [] {
                                           return KnifeScreenPixels::Pill(KnifeLook::Screens().pill, 320, 76);
                                       }});
}

void RegisterMenuUI() {
    const ScreenLook& look = KnifeLook::Screens();
    RegisterSprite("MainUI/title", RaisedRecipe(look.gold, "FRUIT KNIFE", 800, 220));
    // With neither painter nor pixels, this sprite is drawn from its shape and tint alone, as are
    // Common/shade and Common/bannerBg below.
    RegisterSprite("MainUI/levelPill", {"rounded", Color{0.1f, 0.1f, 0.14f, 0.6f}, "", 420, 110});
    RegisterSprite("MainUI/play", RaisedRecipe(look.go, "PLAY", 520, 180));
    RegisterSprite("MainUI/set", {"gear", Color::White(), "", 120, 120, {}, [] { return GearButtonPixels(120); }});
    RegisterSprite("MainUI/kinefs", RaisedRecipe(look.knives, "KNIVES", 260, 200));
    RegisterSprite("MainUI/fruit", RaisedRecipe(look.fruits, "FRUITS", 260, 200));
    RegisterSprite("MainUI/investigation", RaisedRecipe(look.other, "DETECTIVE", 520, 130));
    static const ButtonLook card{look.card, look.cardEdge};
    RegisterSprite("SetUI/panel", {"card", Color::White(), "", 860, 900, {}, [] { return KnifeScreenPixels::Card(card, 860, 900); }});
    RegisterSprite("SetUI/banner", {"ribbon", Color::White(), "", 900, 170, {}, [] {
                                        return KnifeScreenPixels::Banner(KnifeLook::Screens().title, 900, 170);
                                    }});
    const std::pair<const char*, SettingIcon> rows[] = {
        {"voice", SettingIcon::Sound}, {"vibration", SettingIcon::Vibration}, {"analytics", SettingIcon::Analytics}};
    // Three settings in two states make six sprites, named like "SetUI/voice_on" and
    // "SetUI/voice_off".
    for (const auto& row : rows) {
        const char* name = row.first;
        const SettingIcon icon = row.second;  // a plain local: clang 14 cannot capture a binding
        for (bool on : {false, true}) {
            RegisterSprite(std::string("SetUI/") + name + (on ? "_on" : "_off"),
                           {"button", Color::White(), std::string(name) + (on ? " on" : " off"), kSettingRowWidth,
                            kSettingRowHeight, {}, [icon, on] {
                                return KnifeScreenPixels::SettingRow(icon, on, kSettingRowWidth, kSettingRowHeight);
                            }});
        }
    }
    RegisterSprite("SetUI/back", RaisedRecipe(look.quiet, "BACK", 360, 130));
    RegisterSprite("Common/shade", {"rect", Color{0, 0, 0, 0.6f}, "", 16, 16});
    RegisterSprite("Common/bannerBg", {"rect", kInk, "", 1080, 170});
}

}  // namespace

platform::SpritePtr RegisterSprite(const std::string& path, const SpriteRecipe& recipe) {
    auto& registry = platform::Resources::Registry();
    // The first registration wins: the recipe is dropped and the sprite that panels may already
    // hold is returned.
    if (registry.Contains(path)) return registry.Load<platform::Sprite>(path);
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = LastSegment(path);
    sprite->width = recipe.width;
    sprite->height = recipe.height;
    sprite->tint = recipe.tint;
    sprite->shape = recipe.shape;
    sprite->label = recipe.label;
    // A painter takes precedence, and any pixels in the same recipe are then ignored.
    if (recipe.paint) {
        sprite->PaintLazily(recipe.paint);
    } else {
        sprite->SetPixels(recipe.pixels);
    }
    registry.Register<platform::Sprite>(path, sprite);
    return sprite;
}

// The three groups share no paths, so their order does not matter.
void RegisterKnifeArt() {
    RegisterGameUI();
    RegisterShopUI();
    RegisterMenuUI();
}

}  // namespace scenes
