// Placeholder art of the result, shop and reward panels, and the flying coin.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifePalette.h"
#include "scenes/KnifeResultPanels.h"
#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGray;
using palette::kGreen;
constexpr Color kDark{0.1f, 0.1f, 0.14f, 0.85f};
constexpr Color kBack{0.12f, 0.14f, 0.22f, 1};
constexpr Color kShopCard{0.86f, 0.88f, 0.93f, 1};
constexpr Color kRose{0.95f, 0.45f, 0.6f, 1};
constexpr Color kBox{0.62f, 0.4f, 0.22f, 1};
constexpr Color kShopCover{0.5f, 0.3f, 0.75f, 1};
constexpr Color kGoldDeep{0.72f, 0.5f, 0.12f, 1};

// A gold ribbon with forked tails behind its ends and a star either side of the words: an award
// shown, not a button to press.
std::vector<uint8_t> RibbonPixels(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return PaintPixels(w, h, [=](float u, float v) {
        const float x = u * fw, y = v * fh;
        const float bandTop = 0.1f * fh, bandBottom = 0.78f * fh, bandInset = 0.09f * fw;
        if (x >= bandInset && x <= fw - bandInset && y >= bandTop && y <= bandBottom) {
            const float fromLeft = x - bandInset, fromRight = fw - bandInset - x;
            const float edge = std::fmin(std::fmin(fromLeft, fromRight), std::fmin(y - bandTop, bandBottom - y));
            if (edge < 5) return kGoldDeep;
            const float starSide = 0.3f * fh;
            for (float cx : {0.19f * fw, 0.81f * fw}) {
                if (InStar((x - cx) / starSide, (0.44f * fh - y) / starSide)) return Color{1, 0.97f, 0.82f, 1};
            }
            const float light = 1.1f - 0.25f * (y - bandTop) / (bandBottom - bandTop);
            return Color{std::fmin(1.0f, kGold.r * light), std::fmin(1.0f, kGold.g * light), kGold.b * light, 1};
        }
        // The tails: lower than the band, each cut with a V at its outer end.
        const float tailTop = 0.3f * fh, tailBottom = 0.96f * fh, tailLength = 0.15f * fw;
        const float outer = std::fmin(x, fw - x);
        if (y < tailTop || y > tailBottom || outer > tailLength + bandInset * 0.4f) return kClearPixel;
        const float notch = 0.45f * tailLength * (1 - std::fabs(2 * (y - tailTop) / (tailBottom - tailTop) - 1));
        return outer >= notch ? kGoldDeep : kClearPixel;
    });
}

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

}  // namespace

void RegisterKnifeShopArt() {
    // The shared paths (buy buttons, page dots, knife and fruit pictures) come from the panel art.
    RegisterKnifeArt();

    RegisterSprite("ShopUI/coin", {"circle", kGold, "", 64, 64});
    RegisterSprite("ShopUI/bg", {"rect", kBack, "", 64, 64});
    RegisterSprite("ShopUI/back", {"rounded", kGray, "BACK", 200, 110});
    RegisterSprite("ShopUI/moneyBg", {"rounded", kGold, "+150", 200, 90});
    RegisterSprite("ShopUI/cell", {"rounded", kShopCard, "", 260, 260});
    RegisterSprite("ShopUI/select", {"rounded", kGreen, "", 286, 286});
    RegisterSprite("ShopUI/lock", {"rounded", kDark, "LOCKED", 260, 260});
    RegisterSprite("ShopUI/watchAd", {"rounded", kBlue, "AD +150", 360, 140});
    RegisterSprite("ShopUI/comingSoon", {"rounded", kGray, "COMING SOON", 700, 140});
    RegisterSprite("ShopUI/champion", {"ribbon", Color::White(), "CHAMPION", 700, 140, {}, [] { return RibbonPixels(700, 140); }});
    RegisterSprite("ShopUI/fruitCell", {"rounded", kShopCard, "", 260, 260});
    RegisterSprite("ShopUI/fruitLock", {"rounded", kDark, "?", 260, 260});
    RegisterSprite("ShopUI/view", {"rect", Color{1, 1, 1, 0.04f}, "", 64, 64});

    RegisterSprite("ResultUI/badge", {"rounded", kGold, "", 360, 150});
    RegisterSprite("ResultUI/markSlot", {"circle", Color::Gray(0.35f, 1), "", 120, 120});
    RegisterSprite("ResultUI/mark", {"circle", kGold, "", 100, 100});
    RegisterSprite("ResultUI/collect", {"rounded", kGreen, "COLLECT", 520, 170});
    RegisterSprite("ResultUI/countdown", {"circle", kBlue, "", 300, 300});
    RegisterSprite("ResultUI/revive", {"rounded", kBlue, "REVIVE", 520, 170});
    RegisterSprite("ResultUI/thanks", {"rounded", kGray, "NO THANKS", 420, 130});
    RegisterSprite("ResultUI/exit", {"rounded", kGray, "CONTINUE", 420, 130});

    RegisterSprite("RewardUI/box", {"rounded", kBox, "", 240, 240});
    RegisterSprite("RewardUI/cover", {"rounded", kShopCover, "?", 240, 240});
    RegisterSprite("RewardUI/badge", {"rounded", kGold, "", 180, 90});
    RegisterSprite("RewardUI/try", {"circle", kRose, "", 90, 90});
    RegisterSprite("RewardUI/ads", {"rounded", kBlue, "AD +3 TRIES", 520, 160});
    RegisterSprite("RewardUI/exit", {"rounded", kGray, "CONTINUE", 420, 130});

    RegisterCoinTemplate();
}

}  // namespace scenes
