/*
 * Paints the coin, heart and waiting ring, and builds the coin and lives counters and the shop,
 * lives, daily gift and settings popups. Each popup follows one path: create the shell, put
 * widgets on its panel, finish it into a frame component, then point the frame's fields at the
 * widgets. The shop and the daily gift each carry their own coin counter and tell it where its
 * flying coins start. The pictures are drawn from formulas and shared by name through the
 * registered sprites.
 */
#include "scenes/InvestigationEconomy.h"

#include <cmath>
#include <numbers>
#include <string>

#include "investigation/play/ButtonLive.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/ComRotZ.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/PlayerModel.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/InvestigationArt.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationWidgets.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/PixelArt.h"

namespace scenes {

using investigation::PlayerModel;
using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;

namespace {


// Two of these stand side by side in the lives popup at x = -215 and 215, which leaves 40 units
// between them.
constexpr Vector2 kOfferButton{390, 190};

const Color kCoinGold{0.98f, 0.78f, 0.22f, 1};
const Color kGoldDark{0.78f, 0.52f, 0.10f, 1};
const Color kGoldLight{1.0f, 0.92f, 0.55f, 1};
const Color kHeartRed{0.88f, 0.20f, 0.26f, 1};
const Color kHeartLight{1.0f, 0.55f, 0.58f, 1};

// A gold disc: a dark rim, a face and a lighter inner ring, so it reads as a coin at any size.
std::vector<uint8_t> CoinPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        // Distance from the centre, doubled so that 1 touches the edge of the square. The tests
        // run from the outside in, so the rim is settled before the ring and the face.
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        if (r > 1) return kClearPixel;
        if (r > 0.84f) return kGoldDark;
        if (r > 0.62f && r < 0.70f) return kGoldLight;
        // Light from the upper left.
        return u + v < 0.7f ? kGoldLight : kCoinGold;
    });
}

// A heart from its implicit curve (x² + y² − 1)³ − x²y³ ≤ 0, with a shine on its left lobe.
std::vector<uint8_t> HeartPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const float x = (u - 0.5f) * 2.6f;
        // v grows downwards while the curve's y grows upwards, hence the subtraction. The scale of
        // 2.6 makes x run from -1.3 to 1.3, wide enough for both lobes.
        const float y = (0.45f - v) * 2.6f;
        const float a = x * x + y * y - 1;
        // Positive means outside. At u = 0.5, v = 0.05 we get x = 0, y = 1.04 and a = 0.08, so the
        // pixel is clear: that is the notch between the lobes. At v = 0.45 a is -1, well inside.
        if (a * a * a - x * x * y * y * y > 0) return kClearPixel;
        return std::hypot(x + 0.55f, y - 0.55f) < 0.22f ? kHeartLight : kHeartRed;
    });
}

// Three quarters of a ring: turning, it reads as "waiting".
std::vector<uint8_t> SpinnerPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
        // Measured anticlockwise from the right with v flipped, so angles between 0 and a quarter
        // turn are the upper right, the part left open.
        const float angle = std::atan2(0.5f - v, u - 0.5f);
        const bool inGap = angle > 0 && angle < std::numbers::pi_v<float> / 2;
        // Painted white so that the image's colour alone decides how the ring looks; AddSpinner
        // tints it with the ink.
        return r <= 1 && r >= 0.7f && !inGap ? Color::White() : kClearPixel;
    });
}

// An unstretched picture: its sprite keeps its proportions even if the box given in place is not
// square.
platform::Image& AddDecoration(platform::Transform& parent, const std::string& name, const Place& place,
                               const std::string& sprite) {
    platform::Image& image = AddImage(CreateWidget(parent, name, place), sprite, Color::White(), false);
    image.preserveAspect = true;
    return image;
}

// A turning ring over the right end of a button, shown while its video is not ready.
platform::Image& AddSpinner(platform::Transform& button, Vector2 buttonSize) {
    // Sized from the button's height, so it suits any button. For the 390 by 190 offer the side is
    // 104.5 and the centre lies at 195 - 73.15 = 121.85, which leaves a fifth of the side free at
    // the right edge.
    const float side = buttonSize.y * 0.55f;
    platform::Image& image = AddDecoration(button, "ImageLoading", {kCentre, {buttonSize.x / 2 - side * 0.7f, 0},
                                                                    {side, side}}, kSpinnerSprite);
    image.color(kInvInk);
    image.gameObject().AddComponent<investigation::ComRotZ>().speed = -240;
    return image;
}

// A whole object stretched over the panel, so its children anchor to the panel's edges.
GameObject& AddLayout(platform::Transform& panel, const std::string& name) {
    // Stretching matters where the panel changes height: a child anchored to the bottom of the
    // layout moves with the panel's bottom edge.
    GameObject& layout = CreateStretched(panel, name);
    return layout;
}

// Sideways swing of a flying coin: out to one side and back onto the counter.
platform::AnimationCurve CoinSwing() {
    // Keys are time, value, then the slopes in and out. The value is 0 at both ends, so the swing
    // adds nothing where the coin leaves and lands, and it peaks flat at 0.6 a little before half
    // time.
    platform::AnimationCurve curve;
    curve.AddKey({0, 0, 0, 2.5f});
    curve.AddKey({0.45f, 0.6f, 0, 0});
    curve.AddKey({1, 0, -1.5f, 0});
    return curve;
}

}  // namespace

// Each painter is called with the same 96 that its entry declares as width and height; change them
// together, or the pixels no longer match the stated size.
void RegisterEconomyArt() {
    RegisterSprite(kCoinSprite, {"circle", Color::White(), "coin", 96, 96, {}, [] { return CoinPixels(96); }});
    RegisterSprite(kHeartSprite, {"heart", Color::White(), "heart", 96, 96, {}, [] { return HeartPixels(96); }});
    RegisterSprite(kSpinnerSprite, {"ring", Color::White(), "spinner", 96, 96, {}, [] { return SpinnerPixels(96); }});
}

// The counter's aniStartPos is left for the caller to set, since the place the coins fly from
// differs by screen.
investigation::ButtonShop& BuildCoinCounter(platform::Transform& parent, Vector2 anchor, Vector2 position) {
    GameObject& obj = CreateWidget(parent, "ButtonShop", {anchor, position, kCoinCounterSize});
    // Wired while inactive, so the counter wakes with its fields set.
    const bool wasActive = obj.activeSelf();
    obj.SetActive(false);
    // Dark wood in a brass frame, the count in gold on it.
    auto& image = AddImage(obj, InvPillSprite(kCoinCounterSize), Color::White());
    auto& button = obj.AddComponent<platform::Button>();
    button.targetGraphic = &image;
    AddDecoration(obj.transform(), "Coin", {{0, 0.5f}, {60, 0}, {90, 90}}, kCoinSprite);
    platform::Text& count = AddText(CreateWidget(obj.transform(), "TextNum", {kCentre, {40, 0}, {220, 90}}), "0",
                                    60, TextAnchor::MiddleCenter, kGoldLight);
    // Created after the coin and the count, so it is drawn over them. It starts hidden and is
    // handed to the counter, which shows it for a flight.
    GameObject& flying = CreateWidget(obj.transform(), "FlyingCoin", {kCentre, {0, 0}, {80, 80}});
    flying.SetActive(false);
    platform::Image& flyingImage = AddImage(flying, kCoinSprite, Color::White(), false);

    auto& counter = obj.AddComponent<investigation::ButtonShop>();
    counter.textNum = &count;
    counter.button = &button;
    counter.imageAddCoin = &flyingImage;
    counter.curveX = CoinSwing();
    // Restores the earlier state instead of forcing the object on. This has to stay after the last
    // field is set.
    obj.SetActive(wasActive);
    return counter;
}

// Built in the same order as the coin counter: switched off first, component added and wired, then
// its earlier state restored, so the component does not wake with empty fields.
investigation::ButtonLive& BuildLiveCounter(platform::Transform& parent, Vector2 anchor, Vector2 position) {
    GameObject& obj = CreateWidget(parent, "ButtonLive", {anchor, position, kLiveCounterSize});
    const bool wasActive = obj.activeSelf();
    obj.SetActive(false);
    auto& image = AddImage(obj, InvPillSprite(kLiveCounterSize), Color::White());
    auto& button = obj.AddComponent<platform::Button>();
    button.targetGraphic = &image;
    GameObject& heart = CreateWidget(obj.transform(), "Heart", {{0, 0.5f}, {62, 0}, {100, 100}});
    AddImage(heart, kHeartSprite, Color::White(), false).preserveAspect = true;
    // A child stretched over the heart, so the number stays in its middle if the heart is moved or
    // resized.
    platform::Text& lives = AddText(CreateStretched(heart.transform(), "TextLive"), "5", 46);
    platform::Text& time = AddText(CreateWidget(obj.transform(), "TextTime", {kCentre, {55, 0}, {250, 90}}),
                                   investigation::ButtonLive::FullText, 52, TextAnchor::MiddleCenter, kInvPaper);

    auto& counter = obj.AddComponent<investigation::ButtonLive>();
    counter.button = &button;
    counter.textLive = &lives;
    counter.textTime = &time;
    obj.SetActive(wasActive);
    return counter;
}

// The offer's amount is read from PlayerModel::ShopAdCoin, so the popup follows that constant
// without a change here.
investigation::FrameShop& BuildShopPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameShop", "Shop", 1000);
    platform::Button& close = AddCornerClose(shell.panel);
    investigation::ButtonShop& counter = BuildCoinCounter(shell.panel, kTop, {0, -250});
    AddDecoration(shell.panel, "CoinPile", {kCentre, {0, 60}, {220, 220}}, kCoinSprite);
    AddLabel(shell.panel, "Offer", {kCentre, {0, -95}, {800, 70}}, "Watch a video for", 52);
    AddCoinAmount(shell.panel, "OfferCoins", {kCentre, {30, -180}, {260, 80}}, std::to_string(PlayerModel::ShopAdCoin),
                  64);
    platform::Button& watch = AddFaceButton(shell.panel, "ButtonWatch", {kBottom, {0, 150}, kWideButton}, "Watch", 56);
    platform::Image& loading = AddSpinner(watch.transform(), kWideButton);
    // The coins leave from the offer and fly up into the shop's own counter.
    counter.aniStartPos = &watch.transform();

    auto& frame = FinishPopup<investigation::FrameShop>(shell);
    frame.buttonClose = &close;
    frame.buttonWatch = &watch;
    frame.imageLoading = &loading;
    frame.btnShop = &counter;
    return frame;
}

// One panel holds several stretched layouts on top of each other: some lives missing, none left,
// lives full, and the offers. The frame gets each as a separate object to show or hide. Texts that
// belong to one state must therefore be children of its layout, or they would stay visible in the
// others.
investigation::FrameLive& BuildLivePopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameLive", "Lives", investigation::FrameLive::DialogTallHeight);
    platform::Transform& panel = shell.panel;
    platform::Button& close = AddCornerClose(panel);
    GameObject& heart = CreateWidget(panel, "Heart", {kTop, {0, -290}, {200, 200}});
    AddImage(heart, kHeartSprite, Color::White(), false).preserveAspect = true;
    platform::Text& lives = AddText(CreateStretched(heart.transform(), "TextLive"), "", 84);

    GameObject& notFull = AddLayout(panel, "NotFull");
    platform::Text& next1 = AddLabel(notFull.transform(), "TextNextIn", {kCentre, {0, 20}, {800, 90}}, "", 52);
    GameObject& none = AddLayout(panel, "NoLives");
    AddLabel(none.transform(), "Message", {kCentre, {0, 120}, {800, 110}}, "Out of lives!", 64);
    platform::Text& next2 = AddLabel(none.transform(), "TextNextIn", {kCentre, {0, 10}, {800, 90}}, "", 52);
    GameObject& full = AddLayout(panel, "Full");
    AddLabel(full.transform(), "Message", {kCentre, {0, 60}, {800, 200}}, "Your lives are full.\nOn with the case!",
             56);
    // Stands in the same strip at the bottom as the two offers, so showing the full layout
    // together with the offers would stack their buttons.
    platform::Button& bigClose = AddFaceButton(full.transform(), "ButtonBigClose", {kBottom, {0, 160}, kWideButton}, "OK", 56);

    GameObject& offers = AddLayout(panel, "Offers");
    // The caption is empty because the face carries two rows of its own: the lives on top at 42,
    // the coin and its price below at -40.
    platform::Button& coin = AddFaceButton(offers.transform(), "ButtonCoin", {kBottom, {-215, 170}, kOfferButton}, {}, 56);
    const Color onFace = kInvLook.brass.caption;
    platform::Text& coinLive = AddLabel(coin.transform(), "TextCoinLive", {kCentre, {0, 42}, {360, 80}}, "", 56, onFace);
    AddDecoration(coin.transform(), "Coin", {kCentre, {-95, -40}, {64, 64}}, kCoinSprite);
    platform::Text& coinNum = AddLabel(coin.transform(), "TextCoinNum", {kCentre, {30, -40}, {200, 70}}, "", 48, onFace);
    platform::Button& free = AddFaceButton(offers.transform(), "ButtonFree", {kBottom, {215, 170}, kOfferButton}, {}, 56);
    // Both texts sit 30 units left of the middle to make room for the waiting ring at the right
    // end.
    AddLabel(free.transform(), "Caption", {kCentre, {-30, 42}, {300, 80}}, "+1", 56, onFace);
    AddLabel(free.transform(), "Hint", {kCentre, {-30, -40}, {300, 70}}, "Watch", 48, onFace);
    platform::Image& loading = AddSpinner(free.transform(), kOfferButton);

    auto& frame = FinishPopup<investigation::FrameLive>(shell);
    frame.buttonClose = &close;
    frame.buttonBigClose = &bigClose;
    frame.textLive = &lives;
    // The panel's own rectangle, through which the frame can change the popup's height. It is
    // built at the tall height.
    frame.dialogBox = &platform::UI::RectOf(panel.gameObject());
    frame.goNotFull = &notFull;
    frame.goFull = &full;
    // The field called goAdd takes the layout for no lives left, and textNextIn2 below is the
    // countdown inside it; textNextIn1 belongs to goNotFull.
    frame.goAdd = &none;
    frame.goOffers = &offers;
    frame.buttonCoin = &coin;
    // Passes a function and not a number, so the price is read from the current tuning whenever it
    // is asked for, not fixed when the popup is built.
    AddCoinRefusal(coin, [] { return investigation::InvestigationTuning::Current().livesRefillCoins; });
    frame.buttonFree = &free;
    frame.textNextIn1 = &next1;
    frame.textNextIn2 = &next2;
    frame.textCoinLive = &coinLive;
    frame.textCoinNum = &coinNum;
    frame.imageAdLoading = &loading;
    return frame;
}

// Unlike the other popups here, this one gets no corner close; the collect button is the one
// handed to the frame as the way on.
investigation::FrameFirstOfDay& BuildFirstOfDayPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameFirstOfDay", "Daily gift", 950);
    investigation::ButtonShop& counter = BuildCoinCounter(shell.panel, kTop, {0, -250});
    platform::Image& gift = AddDecoration(shell.panel, "CoinPile", {kCentre, {0, 40}, {240, 240}}, kCoinSprite);
    AddCoinAmount(shell.panel, "OfferCoins", {kCentre, {30, -125}, {260, 80}},
                  "+" + std::to_string(PlayerModel::FistStartPerDayCoin), 64);
    AddLabel(shell.panel, "Offer", {kCentre, {0, -200}, {800, 60}}, "for today's visit", 48);
    platform::Button& receive =
        AddFaceButton(shell.panel, "ButtonReceive", {kBottom, {0, 150}, kWideButton}, "Collect", 56, InvFace::Green);
    // The coins leave from the pile in the middle, whereas in the shop they leave from the button.
    counter.aniStartPos = &gift.transform();

    auto& frame = FinishPopup<investigation::FrameFirstOfDay>(shell);
    frame.btnShop = &counter;
    frame.buttonReceive = &receive;
    return frame;
}

// The three switches step down evenly by 170 (120, -50, -220). A further row should keep that
// step, and the panel's height of 820 has to leave room for it.
investigation::FrameSettings& BuildSettingsPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameSettings", "Settings", 820);
    platform::Button& close = AddCornerClose(shell.panel);
    investigation::UISwitch& music = AddSwitch(shell.panel, "SwitchMusic", "Music", 120);
    investigation::UISwitch& sound = AddSwitch(shell.panel, "SwitchSound", "Sound", -50);
    investigation::UISwitch& analytics = AddSwitch(shell.panel, "SwitchAnalytics", "Analytics", -220);

    auto& frame = FinishPopup<investigation::FrameSettings>(shell);
    frame.buttonClose = &close;
    frame.switchMusic = &music;
    frame.switchSound = &sound;
    frame.switchAnalytics = &analytics;
    return frame;
}

}  // namespace scenes
