/*
 * Builds the investigation game's play screen as a tree of objects and returns the FrameGame
 * component that holds links to its parts. RegisterGameScreenArt registers sprites under paths,
 * and the builders ask for them by the same paths, so registration belongs before BuildGameScreen.
 * BuildGameScreen makes the two pictures, the notice, the top bar with its clock, the found list,
 * the templates and the tap mask, storing a pointer to each in the frame or in one of its views.
 * Siblings created later are drawn over earlier ones, so the order of the calls is part of the
 * layout. Pieces that play brings up later start inactive, as does the screen itself.
 */
#include "scenes/InvestigationGameScreen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/AniMove.h"
#include "investigation/play/AniNight.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/AniTime.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/GameFoundView.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameTimeView.h"
#include "investigation/services/ComClickTrigger.h"
#include "investigation/art/LevelArt.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/InvestigationArt.h"
#include "scenes/InvestigationLook.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/PixelArt.h"

namespace scenes {

using investigation::LevelArt;
using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// A picture is shown 1000 canvas units wide; its own units stay picture pixels, so a patch at its
// native size lines up with the picture beneath it.
constexpr float kPictureScale = 1000.0f / static_cast<float>(LevelArt::kPictureWidth);
// Heights of the picture centres, measured from the middle of the screen with y upwards. They sit
// off balance, 400 against -375, between the top bar and the found list.
constexpr float kTopPictureY = 400;
constexpr float kBottomPictureY = -375;
// Slots stand 100 units apart from x = -400, so the eighth is at 300. A ninth would land at 400,
// on top of the count at 405.
constexpr int kStarSlots = 8;

const Color kGood{0.35f, 0.85f, 0.45f, 1};
const Color kBad{0.92f, 0.25f, 0.22f, 1};
const Color kLight{1.0f, 0.93f, 0.55f, 1};

std::vector<uint8_t> StarPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        // Maps the unit square, whose v runs downwards, to -1..1 with y upwards: the top middle
        // (0.5, 0) becomes (0, 1). The pixels are plain white so that one painter serves both the
        // gold and the grey star.
        return InStar(2 * (u - 0.5f), 2 * (0.5f - v)) ? Color::White() : kClearPixel;
    });
}

std::vector<uint8_t> CrossPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        // A pixel is on an arm when it lies within 0.13 of either diagonal, measured along u or v.
        // The circle then trims the arms' ends: (0.1, 0.1) is 0.57 from the centre and stays
        // clear, while (0.2, 0.2) is 0.42 away and is painted.
        const bool onDiagonal = std::fabs(u - v) < 0.13f || std::fabs(u + v - 1) < 0.13f;
        const bool inside = std::hypot(u - 0.5f, v - 0.5f) < 0.48f;
        return onDiagonal && inside ? Color::White() : kClearPixel;
    });
}

// Black everywhere but a soft round light in the middle: moved about over a picture, it leaves
// one spot of the scene to see. The light's shape is the night view's own, so what the story check
// counts as lit is what a player sees.
std::vector<uint8_t> NightPixels(int w, int h) {
    using investigation::AniNight;
    return PaintPixels(w, h, [](float u, float v) {
        // Distance is taken in the night view's units, not in pixels, because the sprite is
        // stretched to that view. A pixel at u = 0.75, v = 0.5 is a quarter of kViewWidth from the
        // light's centre whatever the sprite's resolution.
        const float d = std::hypot((u - 0.5f) * AniNight::kViewWidth, (v - 0.5f) * AniNight::kViewHeight);
        return Color{0.02f, 0.03f, 0.08f, AniNight::Darkness(d)};
    });
}

// A hand of a clock: a bar from the centre upwards, drawn on a square so it turns about its middle.
std::vector<uint8_t> HandPixels(int side, float length, float width) {
    // Length is a share of half the side and width a share of the whole side. With 0.85 and 0.06
    // the bar covers v from 0.075 to 0.5 and u from 0.47 to 0.53, about 54 by 8 pixels on a side
    // of 128.
    return PaintPixels(side, side, [length, width](float u, float v) {
        return std::fabs(u - 0.5f) <= width / 2 && v <= 0.5f && v >= 0.5f - length / 2 ? Color::White() : kClearPixel;
    });
}

platform::SpritePtr ScreenSprite(const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); }

// Switches the object off so that the pattern itself is not seen, and returns the same object so
// that the call can wrap its creation. Images and components are added to it afterwards, while it
// is inactive.
GameObject& Template(GameObject& obj) {
    obj.SetActive(false);
    return obj;
}

investigation::GameImageArea& BuildArea(platform::Transform& parent, const std::string& name, bool isTop, float y) {
    GameObject& obj = CreateWidget(parent, name,
                                   {kCentre, {0, y}, {LevelArt::kPictureWidth, LevelArt::kPictureHeight}});
    // Everything below this object is laid out in picture pixels and scaled together, so sizes and
    // positions given to its children are not canvas units.
    obj.transform().localScale({kPictureScale, kPictureScale, 1});
    // Cuts off whatever reaches beyond the picture's edge, such as the night sheet as its light
    // moves about, so that it cannot cover the rest of the screen.
    obj.AddComponent<platform::RectMask>();
    auto& area = obj.AddComponent<investigation::GameImageArea>();
    area.isTop = isTop;

    GameObject& picture = CreateStretched(obj.transform(), "Picture");
    area.image = &AddImage(picture, {}, Color::White());
    picture.AddComponent<investigation::ComClickTrigger>();

    GameObject& items = CreateStretched(obj.transform(), "Items");
    area.items = &items.transform();

    // Created after the items, so points placed beside the template lie over them. The side is
    // kTapSize picture pixels, which the parent's scale turns into kTapSize * kPictureScale canvas
    // units.
    GameObject& point = Template(CreateWidget(obj.transform(), "PointTemplate",
                                              {kCentre, {0, 0}, {LevelArt::kTapSize, LevelArt::kTapSize}}));
    area.pImagePoint = &AddImage(point, {}, Color::White());
    point.AddComponent<platform::Button>().targetGraphic = area.pImagePoint.get();

    // Only the top area gets a night view and an opening. On the bottom area both fields keep
    // their defaults, so code that uses them has to know which area it holds.
    if (isTop) {
        // The dark with one light that sweeps the picture; the opening that comes before it.
        GameObject& night = CreateWidget(obj.transform(), "Night",
                                         {kCentre, {0, 0}, {investigation::AniNight::kViewWidth, investigation::AniNight::kViewHeight}});
        auto& nightImage = AddImage(night, "Investigation/night", Color::White(), false);
        // The sheet lies over the picture and the points, so it must let taps through to them.
        nightImage.raycastTarget = false;
        area.nightView = &night.AddComponent<investigation::AniNight>();
        night.SetActive(false);

        GameObject& opening = CreateStretched(obj.transform(), "NightOpening");
        area.nightOpening = &opening.AddComponent<investigation::AniSystem>();
        GameObject& moon = CreateWidget(opening.transform(), "Moon", {kCentre, {-330, 520}, {150, 150}});
        AddImage(moon, InvMoonSprite(150), Color::White(), false);
        auto& moonTime = moon.AddComponent<investigation::AniTime>();
        // Each AniTime is paired with an AniMove on the same object. The moon takes 0.8 and the
        // caption 0.3 + 0.6 = 0.9, so the caption settles last.
        moonTime.duration = 0.8f;
        moon.AddComponent<investigation::AniMove>().end = {-330, 220};
        GameObject& caption = CreateWidget(opening.transform(), "Caption", {kCentre, {0, -560}, {900, 110}});
        AddText(caption, "Night falls. Follow the light.", 52, platform::TextAnchor::MiddleCenter, kInvPaper);
        auto& captionTime = caption.AddComponent<investigation::AniTime>();
        captionTime.duration = 0.6f;
        captionTime.inDelay = 0.3f;
        caption.AddComponent<investigation::AniMove>().end = {0, -250};
        opening.SetActive(false);
    }
    return area;
}

// Needs two parents: the dial, the time and the penalty text go into the bar, while the warning
// tint goes into the screen, since inside the bar it would be stretched over the bar alone.
investigation::GameTimeView& BuildClock(platform::Transform& bar, platform::Transform& screen) {
    GameObject& clockObj = CreateWidget(bar, "Clock", {kCentre, {-110, 0}, {150, 150}});
    auto& timeView = clockObj.AddComponent<investigation::GameTimeView>();
    timeView.clock = &clockObj.transform();
    // A paper dial in a brass bezel round the time's fill.
    auto& face = AddImage(clockObj, InvDialSprite(150), Color::White(), false);

    GameObject& glow = CreateWidget(clockObj.transform(), "Glow", {kCentre, {0, 0}, {210, 210}});
    auto& glowImage = AddImage(glow, "Investigation/ring", kLight, false);
    glow.SetActive(false);

    GameObject& fill = CreateWidget(clockObj.transform(), "Fill", {kCentre, {0, 0}, {128, 128}});
    auto& fillImage = AddImage(fill, "Investigation/fill", Color::White(), false);
    // The disc is shown as a pie slice measured from twelve o'clock, in line with the hands, which
    // are painted pointing up.
    fillImage.type = platform::Image::Type::Filled;
    fillImage.fillMethod = platform::Image::FillMethod::Radial360;
    fillImage.fillOrigin = platform::Image::Top360;
    timeView.imageProgess = &fillImage;
    // The order matters to whoever indexes the list: the blue fill is first and the red one
    // second.
    timeView.spProgess = {ScreenSprite("Investigation/fill"), ScreenSprite("Investigation/fill_red")};

    GameObject& total = CreateWidget(clockObj.transform(), "HandTotal", {kCentre, {0, 0}, {128, 128}});
    AddImage(total, "Investigation/hand_long", kInvInk, false);
    timeView.pointTotal = &total.transform();
    // Made after the long hand, so the red one passes over it.
    GameObject& tick = CreateWidget(clockObj.transform(), "HandTick", {kCentre, {0, 0}, {128, 128}});
    AddImage(tick, "Investigation/hand_short", kBad, false);
    timeView.pointTick = &tick.transform();

    auto& light = clockObj.AddComponent<investigation::AniHintLight>();
    light.imageIcon = &face;
    light.imageCircle = &glowImage;
    // The component is off and its glow inactive, so the clock starts without the hint effect.
    light.enabled(false);
    timeView.aniHintLight = &light;

    GameObject& text = CreateWidget(bar, "TimeText", {kCentre, {110, 0}, {260, 120}});
    timeView.textTime = &AddText(text, "02:00", 76, platform::TextAnchor::MiddleCenter, kInvPaper);

    GameObject& red = Template(CreateWidget(bar, "ClockRed", {kCentre, {110, -40}, {200, 90}}));
    timeView.pClockRed = &red.AddComponent<platform::CanvasGroup>();
    AddText(red, "-30s", 60, platform::TextAnchor::MiddleCenter, kBad);

    // The warning tint covers the whole screen and takes no taps.
    GameObject& warning = CreateStretched(screen, "Warning");
    timeView.imageWarning = &AddImage(warning, {}, Color{0.9f, 0.1f, 0.05f, 0.35f}, false);
    warning.SetActive(false);
    return timeView;
}

investigation::GameFoundView& BuildFoundList(platform::Transform& screen) {
    // The stars on a plaque of dark wood framed in brass.
    GameObject& list = CreateWidget(screen, "FoundList", {kBottom, {0, 100}, {1040, 150}});
    AddImage(list, InvPlaqueSprite({1040, 150}), Color::White(), false);
    auto& found = list.AddComponent<investigation::GameFoundView>();
    found.spLight = ScreenSprite("Investigation/star_light");
    found.spDark = ScreenSprite("Investigation/star_dark");
    for (int i = 0; i < kStarSlots; ++i) {
        // List order is left to right: index 0 is Star_1 at x = -400 and index 7 is Star_8 at 300.
        // Each slot starts with the dark star.
        GameObject& slot = CreateWidget(list.transform(), "Star_" + std::to_string(i + 1),
                                        {kCentre, {-400.0f + 100.0f * static_cast<float>(i), 0}, {90, 90}});
        found.starList.push_back(&AddImage(slot, "Investigation/star_dark", Color::White(), false));
    }
    GameObject& count = CreateWidget(list.transform(), "Count", {kCentre, {405, 0}, {160, 90}});
    found.textNum = &AddText(count, "(0,0)", 48, platform::TextAnchor::MiddleCenter, kInvPaper);
    return found;
}

platform::Button& RoundButton(platform::Transform& bar, const std::string& name, float x, const std::string& caption) {
    return AddRoundButton(bar, name, {kCentre, {x, 0}, {140, 140}}, caption, 72);
}

}  // namespace

void RegisterGameScreenArt() {
    // In the painted entries the side given to the painter repeats the registered width and
    // height, so change them together. The paths are repeated as text in the builders and must
    // match.
    RegisterSprite("Investigation/disc", {"circle", Color::White(), "disc", 128, 128});
    RegisterSprite("Investigation/ring",
                   {"ring", Color::White(), "ring", 160, 160, {}, [] { return RingPixels(160, 0.8f); }});
    // The two fills carry their own colours because the clock's image stays white and only its
    // sprite differs. The hands are the opposite: registered white and tinted by their images.
    RegisterSprite("Investigation/fill", {"circle", Color{0.45f, 0.75f, 0.95f, 1}, "fill", 128, 128});
    RegisterSprite("Investigation/fill_red", {"circle", kBad, "fill", 128, 128});
    RegisterSprite("Investigation/hand_long",
                   {"hand", Color::White(), "hand", 128, 128, {}, [] { return HandPixels(128, 0.85f, 0.06f); }});
    RegisterSprite("Investigation/hand_short",
                   {"hand", Color::White(), "hand", 128, 128, {}, [] { return HandPixels(128, 0.6f, 0.04f); }});
    RegisterSprite("Investigation/star_light",
                   {"star", Color{1.0f, 0.82f, 0.2f, 1}, "star", 96, 96, {}, [] { return StarPixels(96); }});
    RegisterSprite("Investigation/star_dark",
                   {"star", Color::Gray(0.35f), "star", 96, 96, {}, [] { return StarPixels(96); }});
    RegisterSprite("Investigation/mark_ok",
                   {"ring", kGood, "found", 128, 128, {}, [] { return RingPixels(128, 0.78f); }});
    RegisterSprite("Investigation/mark_x", {"cross", kBad, "wrong", 96, 96, {}, [] { return CrossPixels(96); }});
    RegisterSprite("Investigation/night",
                   {"night", Color::White(), "night", 480, 360, {}, [] { return NightPixels(480, 360); }});
}

investigation::FrameGame& BuildGameScreen(platform::Transform& screenRoot) {
    GameObject& screen = CreateStretched(screenRoot, "FrameGame");
    AddImage(screen, {}, kInvDesk);
    auto& frame = screen.AddComponent<investigation::FrameGame>();

    frame.top = &BuildArea(screen.transform(), "TopArea", true, kTopPictureY);
    frame.bottom = &BuildArea(screen.transform(), "BottomArea", false, kBottomPictureY);

    // Over the pictures, under the top bar, whose pause button is the way out.
    GameObject& notice = CreateStretched(screen.transform(), "LevelNotice");
    AddImage(notice, {}, kInvDesk);
    GameObject& noticePanel = CreateWidget(notice.transform(), "Panel", {kCentre, {0, 0}, {960, 560}});
    AddImage(noticePanel, InvPlaqueSprite({960, 560}), Color::White(), false);
    GameObject& noticeText = CreateWidget(noticePanel.transform(), "Text", {kCentre, {0, 0}, {880, 500}});
    frame.textLevelNotice = &AddText(noticeText, "", 44, platform::TextAnchor::MiddleCenter, kInvPaper);
    // The message's length is not known here, so it wraps and is fitted to the 880 by 500 box,
    // which leaves 40 units at the sides of the panel and 30 above and below.
    frame.textLevelNotice->wrap = true;
    frame.textLevelNotice->bestFit = true;
    notice.SetActive(false);
    frame.goLevelNotice = &notice;

    GameObject& bar = CreateWidget(screen.transform(), "TopBar", {kTop, {0, -95}, {1080, 170}});
    frame.buttonPause = &RoundButton(bar.transform(), "ButtonPause", -440, "II");
    frame.buttonHint = &RoundButton(bar.transform(), "ButtonHint", 440, "?");
    // This also adds the warning tint to the screen. Coming after the bar and before the found
    // list, the tint covers the pictures, the notice and the bar but not the stars.
    frame.timeView = &BuildClock(bar.transform(), screen.transform());
    frame.foundView = &BuildFoundList(screen.transform());

    // Templates of what play adds: marks on the pictures, the hint's light and pointer, the stars.
    GameObject& correct = Template(CreateWidget(screen.transform(), "MarkCorrect", {kCentre, {0, 0}, {130, 130}}));
    frame.pImageCorrect = &AddImage(correct, "Investigation/mark_ok", Color::White(), false);
    // A radial fill lets the ring be drawn round by changing the fill amount, instead of appearing
    // whole.
    frame.pImageCorrect->type = platform::Image::Type::Filled;
    frame.pImageCorrect->fillMethod = platform::Image::FillMethod::Radial360;
    GameObject& error = Template(CreateWidget(screen.transform(), "MarkError", {kCentre, {0, 0}, {100, 100}}));
    frame.pImageError = &AddImage(error, "Investigation/mark_x", Color::White(), false);
    GameObject& light = Template(CreateWidget(screen.transform(), "HintLight", {kCentre, {0, 0}, {90, 90}}));
    frame.pHintLight = &AddImage(light, "Investigation/disc", kLight, false);
    GameObject& pointer = Template(CreateWidget(screen.transform(), "HintPoint", {kCentre, {0, 0}, {110, 110}}));
    AddImage(pointer, "Investigation/ring", kLight, false);
    frame.pHintPoint = &pointer.AddComponent<investigation::AniHintPoint>();

    // A layer of its own keeps flying stars above the found list and the marks, yet below the tip
    // and the mask. The link below goes through foundView, so the found list must already be
    // built.
    GameObject& starLayer = CreateStretched(screen.transform(), "StarLayer");
    GameObject& star = Template(CreateWidget(starLayer.transform(), "FlyingStar", {kCentre, {0, 0}, {90, 90}}));
    frame.foundView->fxMoveStar = &AddImage(star, "Investigation/star_light", Color::White(), false);

    GameObject& tip = CreateWidget(screen.transform(), "PlayAdTip", {kCentre, {0, 0}, {860, 220}});
    tip.AddComponent<platform::CanvasGroup>();
    AddImage(tip, InvPlaqueSprite({860, 220}), Color::White(), false);
    AddText(CreateStretched(tip.transform(), "Text"), "", 48, platform::TextAnchor::MiddleCenter, kInvPaper);
    tip.SetActive(false);
    frame.goPlayAdTip = &tip;

    // Drawn last so it takes every tap while a night level opens.
    GameObject& mask = CreateStretched(screen.transform(), "ActionMask");
    // At an alpha of 0.01 the black hardly shows: a full white beneath it drops only to 0.99.
    AddImage(mask, {}, Color{0, 0, 0, 0.01f});
    mask.SetActive(false);
    frame.goActionMask = &mask;

    // Done after the whole tree is linked, so the caller receives a complete screen and has to
    // activate it to show it.
    screen.SetActive(false);
    return frame;
}

}  // namespace scenes
