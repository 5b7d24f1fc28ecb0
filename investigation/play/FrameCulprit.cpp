/*
 * Asks the player to name the culprit of one book and takes the screen from question to verdict.
 * Asks tells whether a book can put the question; Ask stores the book and what follows, resets the
 * screen through Show and opens it. Choose judges each tapped card: a wrong one is disabled and
 * answered with what speaks against it, the right one ends the questioning, pays a bonus once per
 * book and reveals the continue button. Continue then hands over to FrameEndingWin. Card i stands
 * for suspect i throughout.
 */
#include "investigation/play/FrameCulprit.h"

#include <algorithm>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/art/SuspectArt.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UI.h"

namespace investigation {

namespace {

template <class C>
void SetShown(const platform::Ref<C>& c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

}  // namespace

// Book index 0 gives "CULPRIT_BOOK1". The key's presence marks the book as solved, so changing its
// form would make solved books pay their bonus again.
std::string FrameCulprit::StoreKey(int bookIndex) { return "CULPRIT_BOOK" + std::to_string(bookIndex + 1); }

bool FrameCulprit::Asks(int bookIndex) {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr || bookIndex < 0 || bookIndex >= mgr->BookCount() || !mgr->books[bookIndex]) return false;
    const InfoGame& game = mgr->books[bookIndex]->game;
    // A book without suspects is a normal case and is passed over silently; one whose suspects
    // cannot be asked is logged with the reason. Both return false.
    if (!game.hasSuspects) return false;
    const std::string why = game.suspects.WhyNotPlayable();
    if (why.empty()) return true;
    platform::Debug::LogError("FrameCulprit: book " + std::to_string(bookIndex + 1) +
                              " asks no culprit, since its <Suspects> cannot be asked: " + why);
    return false;
}

// Points into the book held by MgrGame, so callers fetch it afresh instead of keeping it. Null
// when there is no manager or no such book.
const InfoSuspects* FrameCulprit::Suspects() const {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr || bookIndex_ < 0 || bookIndex_ >= mgr->BookCount() || !mgr->books[bookIndex_]) return nullptr;
    return &mgr->books[bookIndex_]->game.suspects;
}

platform::SpritePtr FrameCulprit::PortraitOf(const InfoSuspect& suspect) const {
    platform::SpritePtr portrait = MgrSprite::ins ? MgrSprite::ins->GetSuspect(bookIndex_, suspect.name) : nullptr;
    if (portrait) return portrait;
    // An artist's folder without this suspect, or no atlas at all: the card still shows a face.
    platform::Debug::LogWarning("FrameCulprit: no portrait of \"" + suspect.name + "\" in " +
                                SuspectArt::AtlasPath(bookIndex_) + "; it is painted");
    return SuspectArt::Portrait(bookIndex_, suspect);
}

int FrameCulprit::culpritCard() const {
    const InfoSuspects* suspects = Suspects();
    return suspects ? suspects->CulpritIndex() : -1;
}

void FrameCulprit::Start() {
    for (size_t i = 0; i < cards.size(); ++i) {
        // The index is captured by value, so each handler keeps the number of its own card after
        // the loop has moved on.
        if (cards[i].button) cards[i].button->onClick.Add([this, i] { Choose(static_cast<int>(i)); });
    }
    if (buttonContinue) buttonContinue->onClick.Add([this] { Continue(); });
}

void FrameCulprit::Ask(int bookIndex, Then then) {
    // Set before Show, which reads the suspects and their portraits through bookIndex_. Show in
    // turn runs before Open, so the screen opens with the new question already in place.
    bookIndex_ = bookIndex;
    then_ = then;
    Show();
    Open();
}

void FrameCulprit::Show() {
    solved_ = false;
    leaving_ = false;
    wrong_.clear();
    const InfoSuspects* suspects = Suspects();
    if (textQuestion) textQuestion->text(suspects ? suspects->question : std::string());
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        // With four cards and three suspects, card 3 gets null and its button is hidden.
        const InfoSuspect* suspect =
            suspects && i < suspects->suspects.size() ? &suspects->suspects[i] : nullptr;
        if (card.button) {
            card.button->gameObject().SetActive(suspect != nullptr);
            // An earlier questioning may have disabled this card, as a wrong answer or when the
            // culprit was found.
            card.button->interactable(true);
        }
        if (card.mark) card.mark->SetActive(false);
        if (!suspect) continue;
        if (card.portrait) card.portrait->sprite(PortraitOf(*suspect));
        if (card.name) card.name->text(suspect->title);
    }
    SetShown(textPrompt, true);
    SetShown(textVerdict, false);
    SetShown(imageClue, false);
    SetShown(textBonus, false);
    SetShown(textBonusCoins, false);
    SetShown(buttonContinue, false);
}

void FrameCulprit::Choose(int card) {
    const InfoSuspects* suspects = Suspects();
    // The card is checked against both lists because their lengths may differ, and both are
    // indexed below. Once the book is solved, further taps change nothing.
    if (solved_ || !suspects || card < 0 || card >= static_cast<int>(suspects->suspects.size()) ||
        card >= static_cast<int>(cards.size())) {
        return;
    }
    const InfoSuspect& named = suspects->suspects[static_cast<size_t>(card)];
    // The culprit is matched by name, so the order of the suspects does not affect the answer.
    const bool right = named.name == suspects->culprit;
    // Tries counts the different wrong cards so far plus this one: after two wrong cards, the
    // right answer reports 3. It is logged before a wrong card joins wrong_, so the first mistake
    // reports 1.
    ads::SdkNetAn::LogEvent(ads::AnEventName::CulpritChoose, 1.0f,
                            {{ads::AnEventParameterName::Book, bookIndex_ + 1},
                             {ads::AnEventParameterName::Suspect, named.name},
                             {ads::AnEventParameterName::Right, right ? 1 : 0},
                             {ads::AnEventParameterName::Tries, static_cast<int>(wrong_.size()) + 1}});
    MgrSound* sound = MgrSound::ins.get();
    if (!right) {
        if (std::find(wrong_.begin(), wrong_.end(), card) == wrong_.end()) wrong_.push_back(card);
        if (cards[static_cast<size_t>(card)].button) cards[static_cast<size_t>(card)].button->interactable(false);
        if (sound) sound->PlayWrong();
        platform::SpritePtr clue;
        MgrGame* mgr = MgrGame::ins.get();
        // Suspects() returned a list above, which already proves that the manager and this book
        // exist; a missing manager still gives -1. Clue pictures are looked up by chapter, so
        // without one the verdict appears as text alone.
        const int chapter = mgr ? mgr->books[bookIndex_]->ChapterOfClue(named.againstClue) : -1;
        if (chapter >= 0 && MgrSprite::ins) clue = MgrSprite::ins->GetClue(bookIndex_, chapter, named.againstClue);
        ShowVerdict(named.againstText, std::move(clue));
        return;
    }
    solved_ = true;
    // The others fade; the culprit's card stays as it was, framed.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (static_cast<int>(i) != card && cards[i].button) cards[i].button->interactable(false);
    }
    if (cards[static_cast<size_t>(card)].mark) cards[static_cast<size_t>(card)].mark->SetActive(true);
    if (sound) sound->PlayFinish();
    ShowVerdict(suspects->solution, nullptr);
    // The bonus is paid once per book: the key is written with the first right answer.
    const std::string key = StoreKey(bookIndex_);
    // Read before the key is written below; afterwards every answer would look like a repeated
    // one.
    const bool firstTime = !platform::PlayerPrefs::HasKey(key);
    const int bonus = InvestigationTuning::Current().culpritBonus;
    if (firstTime) {
        platform::PlayerPrefs::SetString(key, named.name);
        PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
        if (player) {
            // Held at the cap: a player 5 coins short of MaxCoin who earns 20 ends exactly at
            // MaxCoin.
            player->coin = std::min(PlayerModel::MaxCoin, player->coin + bonus);
            player->Save();
        } else {
            // With no player model to save, the new key is written out on its own.
            platform::PlayerPrefs::Save();
        }
    }
    if (firstTime && textBonusCoins) textBonusCoins->text("+" + std::to_string(bonus));
    if (!firstTime && textBonus) textBonus->text("Solved before: no bonus this time");
    SetShown(textBonusCoins, firstTime);
    SetShown(textBonus, !firstTime);
    SetShown(buttonContinue, true);
}

void FrameCulprit::ShowVerdict(const std::string& text, platform::SpritePtr clue) {
    SetShown(textPrompt, false);
    if (textVerdict) {
        textVerdict->text(text);
        textVerdict->gameObject().SetActive(true);
        // Beside the clue's picture as built; without one the text takes its place too.
        platform::RectTransform& rect = platform::UI::RectOf(textVerdict->gameObject());
        // The layout is measured on the first verdict only. Later verdicts may find the text
        // already widened, and measuring again would take that for the position beside the
        // picture.
        if (!verdictPlaced_) {
            verdictPlaced_ = true;
            besidePos_ = rect.anchoredPosition();
            besideSize_ = rect.sizeDelta();
            widePos_ = besidePos_;
            wideSize_ = besideSize_;
            if (imageClue) {
                const platform::RectTransform& picture = platform::UI::RectOf(imageClue->gameObject());
                // For a picture at x -200, 100 wide, left is -250; for a text at x 50, 300 wide,
                // right is 200. The wide text is then centred at -25 and is 450 wide. This holds
                // for centred pivots and shared, unstretched anchors.
                const float left = picture.anchoredPosition().x - picture.sizeDelta().x / 2;
                const float right = besidePos_.x + besideSize_.x / 2;
                widePos_.x = (left + right) / 2;
                wideSize_.x = right - left;
            }
        }
        // Both layouts are applied in full each time, so a verdict with a picture narrows the text
        // again after one without. Only x and width differ between them.
        rect.anchoredPosition(clue ? besidePos_ : widePos_);
        rect.sizeDelta(clue ? besideSize_ : wideSize_);
    }
    if (imageClue) {
        imageClue->sprite(clue);
        imageClue->gameObject().SetActive(clue != nullptr);
    }
}

void FrameCulprit::Continue() {
    // A second tap before the screen has closed would otherwise move the ending on twice.
    if (!solved_ || leaving_) return;
    leaving_ = true;
    FrameEndingWin::GoOn(then_ == Then::Next);
    Close();
}

}  // namespace investigation
