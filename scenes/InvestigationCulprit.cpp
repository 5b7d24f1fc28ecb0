#include "scenes/InvestigationCulprit.h"

#include <string>

#include "investigation/play/FrameCulprit.h"
#include "investigation/story/InfoSuspects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Anchors.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationWidgets.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr float kPanelHeight = 1560;
constexpr Vector2 kCard{270, 400};
constexpr float kCardGap = 20;
constexpr float kCardsY = 230;

platform::Text& Wrapped(platform::Text& text, int largest, int smallest) {
    text.bestFit = true;
    text.wrap = true;
    text.resizeTextMinSize = smallest;
    text.resizeTextMaxSize = largest;
    return text;
}

investigation::FrameCulprit::Card BuildCard(platform::Transform& panel, int index) {
    const float x = (static_cast<float>(index) - (investigation::InfoSuspects::kShown - 1) / 2.0f) * (kCard.x + kCardGap);
    // Behind the card, so only its edge shows round it.
    GameObject& mark = CreateWidget(panel, "Mark" + std::to_string(index + 1),
                                    {kCentre, {x, kCardsY}, {kCard.x + 16, kCard.y + 16}});
    AddImage(mark, kPanelSprite, kInvBrass, false);
    mark.SetActive(false);
    platform::Button& button =
        CreateButton(panel, "Suspect" + std::to_string(index + 1), {kCentre, {x, kCardsY}, kCard}, kPanelSprite);
    if (auto* back = button.gameObject().GetComponent<platform::Image>()) back->color(kInvDesk);
    platform::Image& portrait = AddPicture(button.transform(), "ImagePortrait", {kCentre, {0, 50}, {240, 290}});
    platform::Text& name = Wrapped(
        AddLabel(button.transform(), "TextName", {kCentre, {0, -150}, {250, 80}}, "", 34, kInvPaper), 34, 24);
    return {&button, &portrait, &name, &mark};
}

}  // namespace

investigation::FrameCulprit& BuildCulpritPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameCulprit", "Who did it?", kPanelHeight);
    platform::Transform& panel = shell.panel;
    platform::Text& question =
        Wrapped(AddLabel(panel, "TextQuestion", {kCentre, {0, 535}, {820, 110}}, "", 44), 44, 28);

    std::vector<investigation::FrameCulprit::Card> cards;
    for (int i = 0; i < investigation::InfoSuspects::kShown; ++i) cards.push_back(BuildCard(panel, i));

    // The verdict: beside the clue that speaks against a wrong name, or the whole width for the solution.
    platform::Image& clue = AddPicture(panel, "ImageClue", {kCentre, {-320, -190}, {170, 170}});
    platform::Text& verdict =
        Wrapped(AddLabel(panel, "TextVerdict", {kCentre, {90, -190}, {620, 400}}, "", 40), 40, 24);
    platform::Text& bonus = AddLabel(panel, "TextBonus", {kCentre, {0, -445}, {800, 70}}, "", 44, kInvBrass);
    platform::Text& bonusCoins = AddCoinAmount(panel, "TextBonusCoins", {kCentre, {20, -445}, {240, 70}}, "", 52);
    platform::Button& next = AddButton(panel, "ButtonContinue", {0, -620}, {560, 140}, "Continue");

    auto& frame = FinishPopup<investigation::FrameCulprit>(shell);
    frame.cards = std::move(cards);
    frame.textQuestion = &question;
    frame.textVerdict = &verdict;
    frame.imageClue = &clue;
    frame.textBonus = &bonus;
    frame.textBonusCoins = &bonusCoins;
    frame.buttonContinue = &next;
    return frame;
}

}  // namespace scenes
