#include "scenes/InvestigationStory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "investigation/play/AniMove.h"
#include "investigation/play/AniStarBurst.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/ComRotZ.h"
#include "investigation/play/EndingClue.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameReport.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/CoinIcon.h"
#include "scenes/InvestigationEconomy.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationWidgets.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;

namespace {

constexpr const char* kBurstStarSprite = "Investigation/Story/burst_star";
constexpr const char* kRaysSprite = "Investigation/Story/rays";
// As many as the longest chapter has level clues; a shorter chapter's spare ones stay hidden.
constexpr int kClueSlots = 3;
constexpr float kClueSide = 190;
// Worked out from the same constants the game rules expose, so the badge on the video button
// follows when either factor changes.
constexpr int kAdAward = investigation::PlayerModel::AwardUnLockLevel * investigation::FrameEndingWin::AdAwardFactor;

// At an opacity of 0.92 the cover leaves just 8 percent of the clue picture visible through it.
const Color kCover{0.12f, 0.10f, 0.14f, 0.92f};

GameObject& Group(platform::Transform& parent, const std::string& name) { return CreateStretched(parent, name); }

// Twelve soft wedges of light round the middle, fading outwards: a sunburst to turn behind a winner.
std::vector<uint8_t> RaysPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::hypot(dx, dy) * 2;
        if (r > 1) return kClearPixel;
        const float wedge = std::cos(12 * std::atan2(dy, dx));
        const float a = std::clamp((wedge - 0.2f) * 2.5f, 0.0f, 1.0f) * (1 - r) * (1 - r);
        return Color{1, 1, 1, a};
    });
}

std::vector<uint8_t> BurstStarPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        return InStar(2.1f * (u - 0.5f), 2.1f * (0.5f - v)) ? Color::White() : kClearPixel;
    });
}

// The stars of a won case: from behind the actor, twelve in brass, gold, red and blue, over a
// turning sunburst.
void BuildStarBurst(platform::Transform& panel, Vector2 at) {
    GameObject& obj = CreateWidget(panel, "StarBurst", {kCentre, at, {0, 0}});
    // First on the panel, so every picture, text and button of it draws over the stars.
    obj.transform().SetAsFirstSibling();
    platform::Image& rays = AddImage(CreateWidget(obj.transform(), "Rays", {kCentre, {0, 0}, {720, 720}}), kRaysSprite,
                                     kInvBrass, false);
    rays.gameObject().SetActive(false);
    platform::Image& star =
        AddImage(CreateWidget(obj.transform(), "Star", {kCentre, {0, 0}, {96, 96}}), kBurstStarSprite, Color::White(), false);
    auto& burst = obj.AddComponent<investigation::AniStarBurst>();
    burst.starTemplate = &star;
    burst.imageRays = &rays;
    burst.count = 12;
    burst.radius = 400;
    burst.maxScale = 1.4f;
    burst.colours = {kInvBrass, Color{1.0f, 0.86f, 0.32f, 1}, Color{0.90f, 0.32f, 0.30f, 1}, Color{0.35f, 0.62f, 0.85f, 1}};
}

investigation::EndingClue& BuildClueSlot(platform::Transform& parent, int index, float x, float y) {
    GameObject& obj =
        CreateWidget(parent, "EndingClue" + std::to_string(index + 1), {kCentre, {x, y}, {kClueSide, kClueSide}});
    // A paper mount for the clue's picture; a clue not found yet is a dark card with a brass "?".
    AddImage(obj, InvChapterCardSprite({kClueSide, kClueSide}), Color::White(), false);
    platform::Image& picture =
        AddPicture(obj.transform(), "ImageClue", {kCentre, {0, 0}, {kClueSide - 24, kClueSide - 24}});
    GameObject& cover = CreateStretched(obj.transform(), "ImageBlack");
    platform::Image& black = AddImage(cover, InvChapterCardSprite({kClueSide, kClueSide}), kCover, false);
    AddLabel(cover.transform(), "Mark", {kCentre, {0, 0}, {kClueSide, kClueSide}}, "?", 110, kInvBrass);
    auto& slot = obj.AddComponent<investigation::EndingClue>();
    slot.imageClue = &picture;
    slot.imageBlack = &black;
    obj.SetActive(false);
    return slot;
}

}  // namespace

void RegisterStoryArt() {
    RegisterSprite(kBurstStarSprite, {"star", Color::White(), "star", 96, 96, {}, [] { return BurstStarPixels(96); }});
    RegisterSprite(kRaysSprite, {"rays", Color::White(), "rays", 256, 256, {}, [] { return RaysPixels(256); }});
}

investigation::FrameAnimation& BuildAnimationScreen(platform::Transform& screenRoot) {
    GameObject& screen = CreateStretched(screenRoot, "FrameAnimation");
    screen.SetActive(false);
    AddImage(screen, {}, kInvDusk);

    // The banner waits wholly below the screen (the banner ad's band included) and rises into place
    // once the story has come in.
    // A plaque of the look, the title in its paper-coloured letters, clear of the screws at its ends.
    GameObject& banner = CreateWidget(screen.transform(), "Title", {kCentre, {0, -1400}, {1000, 170}});
    AddImage(banner, InvPlaqueSprite({1000, 170}), Color::White(), false);
    platform::Text& title =
        AddLabel(banner.transform(), "TextTitle", {kCentre, {0, 4}, {860, 140}}, "", 64, kInvLook.plaqueText);
    title.bestFit = true;
    title.resizeTextMinSize = 40;
    title.resizeTextMaxSize = 64;
    auto& move = banner.AddComponent<investigation::AniMove>();
    move.end = {0, -470};

    // The story's text above the hint to skip, both clear of the banner's band.
    GameObject& dialog = CreateWidget(screen.transform(), "Dialog", {kCentre, {0, -700}, {1000, 250}});
    AddImage(dialog, InvPaperCardSprite({1000, 250}), Color::White(), false);
    platform::Text& desc = AddLabel(dialog.transform(), "TextDesc", {kCentre, {0, 0}, {900, 200}}, "", 42, kInvInk);
    desc.bestFit = true;
    desc.wrap = true;
    desc.resizeTextMinSize = 24;
    desc.resizeTextMaxSize = 42;
    dialog.transform().localScale({1, 0, 1});

    // The whole screen takes the tap that skips; it draws nothing but its hint.
    GameObject& skipObj = CreateStretched(screen.transform(), "ButtonSkip");
    platform::Image& catcher = AddImage(skipObj, {}, Color::Clear());
    auto& skip = skipObj.AddComponent<platform::Button>();
    skip.targetGraphic = &catcher;
    skip.transition = platform::Selectable::Transition::None;
    AddText(CreateWidget(skipObj.transform(), "Caption", {{0.5f, 0}, {0, 55}, {600, 70}}), "Tap to skip", 40,
            TextAnchor::MiddleCenter, Color{1, 1, 1, 0.7f});

    auto& frame = screen.AddComponent<investigation::FrameAnimation>();
    frame.buttonSkip = &skip;
    frame.textTitle = &title;
    frame.textDesc = &desc;
    frame.titleRect = &platform::UI::RectOf(banner);
    frame.dialogRect = &platform::UI::RectOf(dialog);
    frame.titleMove = &move;
    return frame;
}

investigation::FrameEndingWin& BuildEndingWinPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameEndingWin", "Case solved", 1560);
    platform::Transform& panel = shell.panel;
    // Round, inside the panel's rim at its top-left corner, as the other popups' close buttons.
    const float inset = kInvLook.shape.closeInset, side = kInvLook.shape.closeSide;
    platform::Button& back = AddRoundButton(panel, "ButtonBack", {{0, 1}, {inset, -inset}, {side, side}}, "<", 56);
    platform::Image& actor = AddPicture(panel, "ImageActor", {kCentre, {0, 250}, {320, 420}});
    BuildStarBurst(panel, {0, 250});

    AddLabel(panel, "CluesLabel", {kCentre, {0, 10}, {800, 60}}, "Clues of this chapter", 40);
    std::vector<platform::Ref<investigation::EndingClue>> slots;
    const float gap = kClueSide + 20;
    for (int i = 0; i < kClueSlots; ++i) {
        const float x = (static_cast<float>(i) - (kClueSlots - 1) / 2.0f) * gap;
        slots.emplace_back(&BuildClueSlot(panel, i, x, -120));
    }

    // The award: the coins on offer, taken as they are or five times over after a video.
    GameObject& award = Group(panel, "AwardCoin");
    platform::Text& addCoin = AddCoinAmount(award.transform(), "TextAddCoin", {kCentre, {30, -330}, {300, 110}}, "0", 84);
    platform::Button& take = AddButton(award.transform(), "ButtonCoin", {-210, -560}, kHalfButton, "Take");
    platform::Button& watch = AddButton(award.transform(), "ButtonAd", {210, -560}, kHalfButton, "Watch", 52);
    // While no video is ready a spinner turns on the button; once one is, the badge tells its worth.
    GameObject& adLoading = CreateWidget(watch.transform(), "AdLoading", {{1, 1}, {-30, -10}, {72, 72}});
    AddImage(adLoading, kSpinnerSprite, kInvPaper, false);
    adLoading.AddComponent<investigation::ComRotZ>().speed = -270;
    // A red ribbon with a brass edge on the button's corner.
    GameObject& adCoin = CreateWidget(watch.transform(), "AdCoin", {{1, 1}, {-60, 10}, {180, 64}});
    AddImage(adCoin, InvBadgeSprite({180, 64}), Color::White(), false);
    AddText(AddCoinIcon(adCoin, 44, {kCoinSprite}, "Text"), "+" + std::to_string(kAdAward), 38,
            TextAnchor::MiddleLeft, Color::White());

    GameObject& rest = Group(panel, "Buttons");
    auto& group = rest.AddComponent<platform::CanvasGroup>();
    platform::Button& list = AddButton(rest.transform(), "ButtonList", {-210, -560}, kHalfButton, "Levels");
    platform::Button& next = AddButton(rest.transform(), "ButtonNext", {210, -560}, kHalfButton, "Next");

    investigation::ButtonShop& counter = BuildCoinCounter(panel, {0.5f, 1}, {0, -240});
    counter.aniStartPos = &addCoin.transform();

    auto& frame = FinishPopup<investigation::FrameEndingWin>(shell);
    frame.buttonBack = &back;
    frame.buttonList = &list;
    frame.buttonNext = &next;
    frame.buttonAd = &watch;
    frame.buttonCoin = &take;
    frame.imageActor = &actor;
    frame.clueList = std::move(slots);
    frame.buttonShop = &counter;
    frame.buttons = &group;
    frame.goAwardCoin = &award;
    frame.goAdLoading = &adLoading;
    frame.goAdCoin = &adCoin;
    frame.textAddCoin = &addCoin;
    // A level's own title may be long: it keeps clear of the back button and shrinks to fit.
    if (platform::Transform* title = panel.Find("Title")) {
        platform::UI::RectOf(title->gameObject()).sizeDelta({620, 140});
        auto* text = title->gameObject().GetComponent<platform::Text>();
        text->bestFit = true;
        text->resizeTextMinSize = 44;
        text->resizeTextMaxSize = text->fontSize;
        frame.textTitle = text;
    }
    return frame;
}

investigation::FrameEndingFail& BuildEndingFailPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameEndingFail", "The trail went cold", 1300);
    platform::Transform& panel = shell.panel;
    platform::Image& actor = AddPicture(panel, "ImageActor", {kCentre, {0, 260}, {300, 400}});
    platform::Text& fail = AddLabel(panel, "TextFail", {kCentre, {0, -60}, {800, 200}}, "", 44);
    fail.bestFit = true;
    fail.wrap = true;
    fail.resizeTextMinSize = 24;
    fail.resizeTextMaxSize = 44;

    // On a dark pill, so the white count that fades away reads against it.
    GameObject& lives = CreateWidget(panel, "Lives", {kCentre, {0, -250}, {300, 120}});
    AddImage(lives, InvPillSprite({300, 120}), Color::White(), false);
    AddImage(CreateWidget(lives.transform(), "Heart", {kCentre, {-70, 0}, {100, 100}}), kHeartSprite, Color::White(),
             false);
    platform::Text& live = AddLabel(lives.transform(), "TextLive", {kCentre, {50, 0}, {120, 110}}, "", 72, kInvPaper);
    // Drawn white over the count; it fades and drops as the life goes.
    platform::Text& liveFade =
        AddLabel(lives.transform(), "TextLiveFade", {kCentre, {50, 0}, {120, 110}}, "", 72, Color::White());
    liveFade.gameObject().SetActive(false);

    platform::Button& back = AddButton(panel, "ButtonBack", {-210, -480}, kHalfButton, "Levels", 52, InvFace::Paper);
    platform::Button& replay = AddButton(panel, "ButtonReplay", {210, -480}, kHalfButton, "Replay");

    auto& frame = FinishPopup<investigation::FrameEndingFail>(shell);
    frame.buttonBack = &back;
    frame.buttonReplay = &replay;
    frame.imageActor = &actor;
    frame.textFail = &fail;
    frame.textLive = &live;
    frame.textLiveFade = &liveFade;
    return frame;
}

investigation::FrameReport& BuildReportPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameReport", "How was it?", 800);
    platform::Transform& panel = shell.panel;
    platform::Button& close = AddCornerClose(panel);

    GameObject& question = Group(panel, "Question");
    AddLabel(question.transform(), "Ask", {kCentre, {0, 60}, {800, 140}}, "Did you enjoy this case?");
    platform::Button& like = AddButton(question.transform(), "ButtonLike", {-210, -170}, kHalfButton, "Like");
    platform::Button& dislike = AddButton(question.transform(), "ButtonDislike", {210, -170}, kHalfButton, "Dislike", 52,
                                          InvFace::Paper);

    platform::Text& thanks = AddLabel(panel, "TextThanks", {kCentre, {0, -40}, {800, 160}}, "Thank you!", 64);
    thanks.gameObject().SetActive(false);

    auto& frame = FinishPopup<investigation::FrameReport>(shell);
    frame.buttonClose = &close;
    frame.buttonLike = &like;
    frame.buttonDislike = &dislike;
    frame.goQuestion = &question;
    frame.textThanks = &thanks;
    return frame;
}

}  // namespace scenes
