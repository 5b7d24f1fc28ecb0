/*
 * Builds the main menu, the settings window and the HUD as trees of named widgets. Each builder
 * creates a panel under the given parent, adds the screen's component to it, stores pointers to
 * the finished widgets in that component's fields and returns the panel. Labels and pictures start
 * with a first value here, and the components hold the pointers through which they can be changed.
 * Some later steps find a button's "Caption" child by name, so a button must be complete before
 * its caption is moved or recoloured.
 */
#include "scenes/KnifeMenuPanels.h"

#include <string>
#include <vector>

#include "knife/GameData.h"
#include "knife/screens/FirstRunHint.h"
#include "knife/screens/GameUI.h"
#include "knife/screens/MainUI.h"
#include "knife/screens/SetUI.h"
#include "knife/screens/UIAnimation.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/GameSwitch.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeResultPanels.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/TierDigitLabel.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kTopRight{1, 1};
constexpr Color kMenuGold{1.0f, 0.85f, 0.3f, 1};
constexpr Color kMenuInk{0.15f, 0.15f, 0.2f, 1};
// One word for each "Tip_" picture, in the same order. BuildGamePanel reads entries 0 to 3, so
// this list and that loop must change together.
constexpr const char* kMenuPraiseWords[] = {"GREAT!", "COOL!", "PERFECT!", "AMAZING!"};

platform::SpritePtr MenuSprite(const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); }

// One target: a slot whose "fruit_fill" ring grows around the "fruit" icon.
platform::Image& BuildTarget(platform::Transform& row, int index) {
    // `index` counts from 1, as in the widget's name. The three slots land at x = -220, 0 and 220.
    GameObject& slot = CreateWidget(row, "Target_" + std::to_string(index),
                                    {kTop, {-220.0f + 220.0f * static_cast<float>(index - 1), -380}, {130, 130}});
    // The row stays above the horizon line, where the finish board's checkered band rides on its
    // whole approach.
    AddImage(slot, "GameUI/slot", Color::White(), false);
    auto& fill = AddImage(CreateStretched(slot.transform(), "fruit_fill"), "GameUI/ring", kMenuGold, false);
    // The fill amount has an effect only on an image of the Filled type. This one opens from the
    // top around the circle, and 0 leaves the ring empty at the start.
    fill.type = platform::Image::Type::Filled;
    fill.fillMethod = platform::Image::FillMethod::Radial360;
    fill.fillOrigin = platform::Image::Top360;
    fill.fillAmount(0);
    // The result is the fruit icon, not the slot or the ring. The ring is not handed out, so code
    // that holds only the icon has to reach "fruit_fill" through the tree.
    return AddImage(CreateWidget(slot.transform(), "fruit", {{0.5f, 0.5f}, {0, 0}, {84, 84}}), "GameUI/Fruit/fruit_1",
                    Color::White(), false);
}

// What a shop sells, on the upper face of its menu button, with the caption under it.
void AddShopIcon(platform::Button& button, const std::string& picture, Vector2 size) {
    AddImage(CreateWidget(button.transform(), "Icon", {{0.5f, 0.5f}, {0, 46}, size}), picture, Color::White(), false);
    // The button must already have a child named "Caption", since the result of Find is used
    // without a test.
    platform::RectTransform& caption = platform::UI::RectOf(button.transform().Find("Caption")->gameObject());
    // Brings the caption's top edge down 96 units from its upper anchor and leaves the space above
    // to the icon.
    caption.offsetMax({0, -96});
}

}  // namespace

GameObject& BuildMainPanel(platform::Transform& parent) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "Main", true);
    auto& menu = panel.AddComponent<knife::MainUI>();
    // What the player has and where they are, before they choose.
    GameObject& coins = CreateWidget(panel.transform(), "CoinBar", {kTopLeft, {230, -110}, {380, 110}});
    AddImage(CreateWidget(coins.transform(), "Pill", {{0.5f, 0.5f}, {5, 0}, {290, 76}}), "Common/coinPill",
             Color::White(), false);
    // The pill is 290 wide and centred at 5, so its left end is at -140. The coin is centred on
    // that same x and covers the pill's end.
    AddImage(CreateWidget(coins.transform(), "CoinIcon", {{0.5f, 0.5f}, {-140, 0}, {80, 80}}), "ShopUI/coin",
             Color::White(), false);
    // The label is built with the current money, so it shows a true figure before anything
    // refreshes it; the HUD's labels start with placeholders instead.
    menu.money = &AddText(CreateWidget(coins.transform(), "MoneyText", {{0.5f, 0.5f}, {50, 0}, {280, 100}}),
                          std::to_string(knife::GameData::getCurrentMoney()), 64, platform::TextAnchor::MiddleLeft);
    // The level sits over the road's fruit: a dark pill keeps it readable on any of them.
    GameObject& levelPill = CreateWidget(panel.transform(), "LevelPill", {kTop, {0, -600}, {420, 110}});
    AddImage(levelPill, "MainUI/levelPill", Color::White(), false);
    // The text is a sibling of the pill, not its child. Both use the same anchor and offset, so
    // moving one means moving the other.
    menu.level = &AddText(CreateWidget(panel.transform(), "LevelText", {kTop, {0, -600}, {600, 100}}),
                          "LEVEL " + std::to_string(knife::GameData::getCurrentLevel()), 72,
                          platform::TextAnchor::MiddleCenter, Color::White());
    GameObject& title = CreateWidget(panel.transform(), "Title", {kTop, {0, -420}, {800, 220}});
    AddImage(title, "MainUI/title", Color::White(), false);
    GameObject& logo = CreateStretched(title.transform(), "Caption");
    AddText(logo, "FRUIT KNIFE", 110, platform::TextAnchor::MiddleCenter, kMenuInk);
    // 220 repeats the height of the "Title" widget above; change the two together or the words
    // leave the middle of the face.
    LiftOntoFace(logo, 220);
    menu.play = &CreateRaisedButton(panel.transform(), "PlayButton", {{0.5f, 0.5f}, {0, -260}, {520, 180}}, "MainUI/play",
                              "PLAY", 80);
    // Offsets count from the anchor, here the top right corner, so both are negative to bring the
    // button into the panel.
    menu.set = &CreateButton(panel.transform(), "SetButton", {kTopRight, {-110, -110}, {120, 120}}, "MainUI/set");
    // The two shop buttons mirror each other at x = -220 and 220. Each is 260 wide, which leaves
    // 180 units free between them.
    menu.kinefs = &CreateRaisedButton(panel.transform(), "KnivesButton", {kBottom, {-220, 200}, {260, 200}}, "MainUI/kinefs",
                                "KNIVES", 48);
    // Must follow the assignment above, because it goes through the `kinefs` field to reach the
    // new button.
    AddShopIcon(*menu.kinefs, "GameUI/Kinef/1", {50, 100});
    menu.fruit = &CreateRaisedButton(panel.transform(), "FruitButton", {kBottom, {220, 200}, {260, 200}}, "MainUI/fruit",
                               "FRUITS", 48);
    AddShopIcon(*menu.fruit, "GameUI/Fruit/fruit_3", {96, 96});
    // The way into the other game; its home screen has the way back.
    platform::Button& other = CreateRaisedButton(panel.transform(), "InvestigationButton", {{0.5f, 0.5f}, {0, -465}, {520, 130}},
                                           "MainUI/investigation", "DETECTIVE", 56);
    // The other buttons are handed to MainUI through its fields; this one gets its click action
    // here. The lambda captures nothing, so it does not depend on the panel's lifetime.
    other.onClick.Add([] { OpenGame(Game::Investigation); });
    return panel;
}

GameObject& BuildSetPanel(platform::Transform& parent) {
    GameObject& panel = CreatePanel(parent, "Set", false);
    auto& settings = panel.AddComponent<knife::SetUI>();
    // The shade takes the taps that miss the window.
    AddImage(CreateStretched(panel.transform(), "Shade"), "Common/shade");
    // A card under a banner: the three switches as rows, back below them.
    GameObject& window = CreateWidget(panel.transform(), "Window", {{0.5f, 0.5f}, {0, -20}, {860, 900}});
    AddImage(window, "SetUI/panel");
    // The banner rides the card's upper edge.
    AddImage(CreateWidget(panel.transform(), "TitleBanner", {{0.5f, 0.5f}, {0, 435}, {960, 170}}), "SetUI/banner",
             Color::White(), false);
    // The window's centre is at -20 and its half-height 450, so its upper edge is at 430, which is
    // why the banner sits at 435. The title is a sibling placed 12 above the banner's centre; all
    // three move together or not at all.
    AddText(CreateWidget(panel.transform(), "Title", {{0.5f, 0.5f}, {0, 447}, {700, 110}}), "SETTINGS", 76);
    // Pairs of off and on, in the order sound, vibration, analytics. The list carries no names, so
    // position alone tells the pictures apart.
    settings.images = {MenuSprite("SetUI/voice_off"),     MenuSprite("SetUI/voice_on"),     MenuSprite("SetUI/vibration_off"),
                       MenuSprite("SetUI/vibration_on"), MenuSprite("SetUI/analytics_off"), MenuSprite("SetUI/analytics_on")};
    const Vector2 rowSize{740, 150};
    // The rows lie at 200, 25 and -150: steps of 175 for a height of 150, which leaves gaps of 25.
    settings.voice = &CreateRaisedButton(window.transform(), "VoiceButton", {{0.5f, 0.5f}, {0, 200}, rowSize},
                                         "SetUI/voice_on", "SOUND", 52);
    settings.vibration = &CreateRaisedButton(window.transform(), "VibrationButton", {{0.5f, 0.5f}, {0, 25}, rowSize},
                                             "SetUI/vibration_on", "VIBRATION", 52);
    settings.analytics = &CreateRaisedButton(window.transform(), "AnalyticsButton", {{0.5f, 0.5f}, {0, -150}, rowSize},
                                             "SetUI/analytics_on", "ANALYTICS", 52);
    // The caption runs from the icon's tile to the switch; the switch's state word sits in its
    // track, on the side the knob has left.
    const float faceLift = KnifeScreenPixels::CaptionLift(rowSize.y) / 2;
    // Despite its name, this is the distance from the button's right edge to the middle of the
    // switch: the margin plus half the switch's width.
    const float trackRight = KnifeScreenPixels::kSwitchMargin + KnifeScreenPixels::kSwitchWidth / 2;
    const float wordInset = 22;
    // Anchored to the middle of the button's right edge, so the words stay on the switches if the
    // row's width changes. Raising only the lower edge of a box by the caption lift moves its
    // middle by half as much, hence `faceLift`. The inset is taken off twice, once for each end of
    // the track.
    const Place state{{1, 0.5f},
                      {-trackRight, faceLift},
                      {KnifeScreenPixels::kSwitchWidth - 2 * wordInset, KnifeScreenPixels::kSwitchHeight}};
    std::vector<platform::Text*> words;
    // Reads the three fields set above, so it has to come after them. The order here is the order
    // of `words`, which the assignments after the loop rely on.
    for (platform::Button* button : {settings.voice.get(), settings.vibration.get(), settings.analytics.get()}) {
        GameObject& captionObj = button->transform().Find("Caption")->gameObject();
        platform::RectTransform& caption = platform::UI::RectOf(captionObj);
        // Only the left edge moves, to clear the icon's tile; the lower edge keeps the height the
        // button gave it.
        caption.offsetMin({150, caption.offsetMin().y});
        // The right edge stops 16 units before the switch, so a long caption cannot run under it.
        caption.offsetMax({-(KnifeScreenPixels::kSwitchMargin + KnifeScreenPixels::kSwitchWidth + 16), 0});
        if (auto* text = captionObj.GetComponent<platform::Text>()) {
            text->alignment = platform::TextAnchor::MiddleLeft;
            text->color(KnifeLook::Screens().cardInk);
        }
        // The word starts as "on" to agree with the "_on" pictures the three buttons were created
        // with.
        words.push_back(&AddText(CreateWidget(button->transform(), "State", state), knife::SetUI::kOn, 40));
    }
    settings.voiceState = words[0];
    settings.vibrationState = words[1];
    settings.analyticsState = words[2];
    // The button's upper edge is at -270 and the last row ends at -225, so 45 units separate them,
    // more than the 25 between rows.
    settings.exit = &CreateRaisedButton(window.transform(), "ExitButton", {{0.5f, 0.5f}, {0, -335}, {360, 130}},
                                        "SetUI/back", "BACK", 56);
    return panel;
}

GameObject& BuildGamePanel(platform::Transform& parent) {
    GameObject& panel = CreatePanel(parent, "Game", false);
    auto& hud = panel.AddComponent<knife::GameUI>();
    // "Level1" and the "0" below are placeholders that stand until something writes through the
    // `level` and `score` pointers.
    hud.level = &AddText(CreateWidget(panel.transform(), "LevelText", {kTop, {0, -70}, {600, 90}}), "Level1", 60);
    hud.score = &AddText(CreateWidget(panel.transform(), "ScoreText", {kTop, {0, -165}, {600, 110}}), "0", 90);

    // The bar reaches from x = -370 to 270 and the tier digit from 292 to 368, so the pair is
    // centred as a whole although neither part is.
    GameObject& bar = CreateWidget(panel.transform(), "FeverBar", {kTop, {-50, -265}, {640, 44}});
    AddImage(bar, "GameUI/barBg", Color::White(), false);
    auto& fill = AddImage(CreateStretched(bar.transform(), "TipProgress"), "GameUI/bar", Color::White(), false);
    // Fills from the left as the amount grows from 0 to 1, and starts empty.
    fill.type = platform::Image::Type::Filled;
    fill.fillMethod = platform::Image::FillMethod::Horizontal;
    fill.fillOrigin = platform::Image::Left;
    fill.fillAmount(0);
    hud.tipProgress = &fill;
    GameObject& numTip = CreateWidget(panel.transform(), "NumTip", {kTop, {330, -265}, {76, 76}});
    hud.numTip = &AddImage(numTip, "GameUI/Num/0", Color::White(), false);
    // The tier is read off the game's sprite and shown in the labels' font.
    hud.numTip->enabled(false);
    // Only the Image component was turned off. The object itself stays active because this
    // component and the digit's label live on it.
    auto& tier = numTip.AddComponent<TierDigitLabel>();
    tier.image = hud.numTip;
    tier.label = &AddText(CreateStretched(numTip.transform(), "Digit"), "0", 72);

    // The array counts from 0 and the targets from 1, so "Target_1" goes into fruitImages[0].
    for (int i = 0; i < 3; ++i) hud.fruitImages[i] = &BuildTarget(panel.transform(), i + 1);

    // Over the lower road, clear of the targets and the knife; the hint takes no taps.
    GameObject& hint = CreateWidget(panel.transform(), "FirstRunHint", {{0.5f, 0.5f}, {0, -600}, {900, 130}});
    AddImage(hint, "GameUI/hint", Color::White(), false);
    AddText(CreateStretched(hint.transform(), "Caption"), knife::FirstRunHint::kText, 60);
    hint.SetActive(false);
    // The component sits on the panel and not on the hint, so hiding the hint does not switch off
    // the component that holds it.
    panel.AddComponent<knife::FirstRunHint>().hint = &hint;

    for (int i = 0; i < 4; ++i) {
        // All four words share one place, 260 above the middle, and would cover each other if
        // shown together.
        GameObject& word =
            CreateWidget(panel.transform(), "Tip_" + std::to_string(i + 1), {{0.5f, 0.5f}, {0, 260}, {420, 140}});
        hud.textTips[i] = &AddImage(word, "GameUI/Tip/" + std::to_string(i + 1), Color::White(), false);
        GameObject& caption = CreateStretched(word.transform(), "Caption");
        AddText(caption, kMenuPraiseWords[i], 72, platform::TextAnchor::MiddleCenter, kMenuInk);
        // 140 repeats the word's height given above and has to follow it.
        LiftOntoFace(caption, 140);
        word.AddComponent<knife::UIAnimation>();
    }
    return panel;
}

}  // namespace scenes
