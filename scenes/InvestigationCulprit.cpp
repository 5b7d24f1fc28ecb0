/*
 * Builds the closing question's popup as a tree of widgets and then hands pointers to them to the
 * frame component that drives it. The layout comes from the constants below, measured from the
 * panel's centre with up as positive. Texts that depend on the case start empty and are the
 * frame's to fill. Where widgets overlap, the one behind is created first, and the frame's fields
 * are set last, once the whole tree stands.
 */
#include "scenes/InvestigationCulprit.h"

#include <string>

#include "investigation/play/FrameCulprit.h"
#include "investigation/story/InfoSuspects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Anchors.h"
#include "scenes/InvestigationArt.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationWidgets.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::GameObject;
using platform::Vector2;

namespace {

// The rows have to stay within 780 units of the centre, half this height. The lowest, the continue
// button at -670 and 120 tall, ends at -730.
constexpr float kPanelHeight = 1560;
// Top to bottom: the title (the shell's), the question, the suspects' cards, the case note that
// shows the prompt and then the verdict, the bonus and the way on.
constexpr float kQuestionY = 530;
constexpr Vector2 kCard{280, 480};
// Matches the 14 units by which the brass frame outgrows a card, so frames of neighbouring cards
// would meet (294 wide, 294 apart) without overlapping.
constexpr float kCardGap = 14;
constexpr float kCardsY = 215;
constexpr Vector2 kPortrait{248, 310};
constexpr Vector2 kNote{860, 460};
constexpr float kNoteY = -285;
constexpr float kClueSide = 160;
constexpr float kBonusY = -550;
constexpr float kContinueY = -670;

// Breaks lines and picks a font size between the two limits so that text of varying length fits
// its box. Returns the same text, so a label can be wrapped in the expression that creates it.
platform::Text& Wrapped(platform::Text& text, int largest, int smallest) {
    text.bestFit = true;
    text.wrap = true;
    text.resizeTextMinSize = smallest;
    text.resizeTextMaxSize = largest;
    return text;
}

investigation::FrameCulprit::Card BuildCard(platform::Transform& panel, int index) {
    // Centres the row on the panel: with three cards the step is 280 + 14 = 294, giving x = -294,
    // 0 and 294. The float divisor keeps the half step that an even count needs.
    const float x = (static_cast<float>(index) - (investigation::InfoSuspects::kShown - 1) / 2.0f) * (kCard.x + kCardGap);
    // A brass frame behind the card, so only its edge shows round it.
    const Vector2 markSize{kCard.x + 14, kCard.y + 14};
    GameObject& mark = CreateWidget(panel, "Mark" + std::to_string(index + 1), {kCentre, {x, kCardsY}, markSize});
    AddImage(mark, InvHighlightSprite(markSize), platform::Color::White(), false);
    mark.SetActive(false);
    // A photograph's mount: the portrait above, the suspect's name in ink below it.
    platform::Button& button = CreateButton(panel, "Suspect" + std::to_string(index + 1), {kCentre, {x, kCardsY}, kCard},
                                            InvChapterCardSprite(kCard));
    // Leaves 22 units of mount above the portrait: 240 - 22 - 155 = 63.
    const float top = kCard.y / 2 - 22 - kPortrait.y / 2;
    platform::Image& portrait = AddPicture(button.transform(), "ImagePortrait", {kCentre, {-2, top}, kPortrait});
    // The middle of the strip under the portrait: from -92 down to -240, so -166. That strip is
    // 148 tall and the label 130.
    const float nameY = (top - kPortrait.y / 2 - kCard.y / 2) / 2;
    platform::Text& name = Wrapped(
        AddLabel(button.transform(), "TextName", {kCentre, {-2, nameY}, {250, 130}}, "", 34, kInvInk), 34, 24);
    return {&button, &portrait, &name, &mark};
}

}  // namespace

investigation::FrameCulprit& BuildCulpritPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameCulprit", "Who did it?", kPanelHeight);
    platform::Transform& panel = shell.panel;
    platform::Text& question =
        Wrapped(AddLabel(panel, "TextQuestion", {kCentre, {0, kQuestionY}, {820, 100}}, "", 44), 44, 28);

    std::vector<investigation::FrameCulprit::Card> cards;
    for (int i = 0; i < investigation::InfoSuspects::kShown; ++i) cards.push_back(BuildCard(panel, i));

    // The case note: the prompt until a name is chosen, then the verdict, beside the clue that
    // speaks against a wrong name or across the whole note for the solution.
    GameObject& note = CreateWidget(panel, "Note", {kCentre, {0, kNoteY}, kNote});
    AddImage(note, InvPaperCardSprite(kNote), platform::Color::White(), false);
    platform::Text& prompt = Wrapped(
        AddLabel(panel, "TextPrompt", {kCentre, {0, kNoteY}, {720, 200}}, "Weigh the clues, then tap the one who did it.",
                 44, kInvLook.woodDark),
        44, 28);
    const float clueX = -kNote.x / 2 + 30 + kClueSide / 2;
    platform::Image& clue = AddPicture(panel, "ImageClue", {kCentre, {clueX, kNoteY}, {kClueSide, kClueSide}});
    // The verdict takes what the clue leaves of the note: clueX is -320, so the text runs from
    // -222 to 404, 626 wide and centred on 91.
    const float verdictLeft = clueX + kClueSide / 2 + 18, verdictRight = kNote.x / 2 - 26;
    platform::Text& verdict = Wrapped(AddLabel(panel, "TextVerdict",
                                               {kCentre, {(verdictLeft + verdictRight) / 2, kNoteY},
                                                {verdictRight - verdictLeft, kNote.y - 64}},
                                               "", 40),
                                      40, 24);
    platform::Text& bonus = AddLabel(panel, "TextBonus", {kCentre, {0, kBonusY}, {800, 70}}, "", 44, kInvLook.woodDark);
    platform::Text& bonusCoins = AddCoinAmount(panel, "TextBonusCoins", {kCentre, {20, kBonusY}, {240, 70}}, "", 52);
    platform::Button& next = AddButton(panel, "ButtonContinue", {0, kContinueY}, {520, 120}, "Continue");

    auto& frame = FinishPopup<investigation::FrameCulprit>(shell);
    frame.cards = std::move(cards);
    frame.textQuestion = &question;
    frame.textPrompt = &prompt;
    frame.textVerdict = &verdict;
    frame.imageClue = &clue;
    frame.textBonus = &bonus;
    frame.textBonusCoins = &bonusCoins;
    frame.buttonContinue = &next;
    return frame;
}

}  // namespace scenes
