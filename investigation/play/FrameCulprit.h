// FrameCulprit: the question that closes a book: after its last level's win ending the player names
// who did it from the book's suspects. A wrong name shows the clue that speaks against it and the
// player chooses again; the right one shows the solution and, the first time, pays a bonus. Then the
// player goes on as the win ending's button would have taken them.
#pragma once

#include <string>
#include <vector>

#include "investigation/services/FrameBase.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/story/InfoSuspects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameCulprit : public FrameOf<FrameCulprit> {
public:
    // Where the win ending was going: the next level, or the level list.
    enum class Then { Next, List };

    // One suspect's card: the button that names them, their portrait and their name, and the frame
    // that marks the culprit once named.
    struct Card {
        platform::Ref<platform::Button> button;
        platform::Ref<platform::Image> portrait;
        platform::Ref<platform::Text> name;
        platform::Ref<platform::GameObject> mark;
    };
    std::vector<Card> cards;
    platform::Ref<platform::Text> textQuestion;
    // What to do, shown until a name is chosen; the verdict takes its place.
    platform::Ref<platform::Text> textPrompt;
    // What the last choice brought: the clue against a wrong name, or the solution.
    platform::Ref<platform::Text> textVerdict;
    // The clue against a wrong name, beside its text.
    platform::Ref<platform::Image> imageClue;
    // The bonus ("+100", beside its coin) once the right name pays it.
    platform::Ref<platform::Text> textBonusCoins;
    // "Solved before: no bonus this time" when the right name was given before.
    platform::Ref<platform::Text> textBonus;
    // Shown once the right suspect is named.
    platform::Ref<platform::Button> buttonContinue;

    // The store key that records the culprit a player named for a book (zero-based index): absent
    // until they named the right one, then that suspect's name. The bonus is paid while it is absent.
    static std::string StoreKey(int bookIndex);
    // Whether a book's win ending asks this question: it has <Suspects> the screen can ask. A book
    // whose record cannot be asked logs why and ends as one without the question.
    static bool Asks(int bookIndex);
    // Opens the question for a book that Asks; `then` is where Continue goes afterwards.
    void Ask(int bookIndex, Then then);
    // Names the suspect on that card, as its button does.
    void Choose(int card);

    int bookIndex() const { return bookIndex_; }
    bool solved() const { return solved_; }
    // The card of the culprit, or -1 before a question is asked.
    int culpritCard() const;
    // The wrong names given in this showing, in order.
    const std::vector<int>& wrongChoices() const { return wrong_; }

    void Start() override;

private:
    void Show();
    void ShowVerdict(const std::string& text, platform::SpritePtr clue);
    void Continue();
    const InfoSuspects* Suspects() const;
    // The suspect's portrait from the book's portrait atlas, painted here when the atlas has none.
    platform::SpritePtr PortraitOf(const InfoSuspect& suspect) const;

    int bookIndex_ = -1;
    Then then_ = Then::Next;
    bool solved_ = false;
    bool leaving_ = false;
    std::vector<int> wrong_;
    // The verdict's place beside the clue picture (as built) and across it.
    bool verdictPlaced_ = false;
    platform::Vector2 besidePos_, besideSize_, widePos_, wideSize_;
};

}  // namespace investigation
