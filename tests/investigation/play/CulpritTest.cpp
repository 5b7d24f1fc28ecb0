// The question that closes a book, through the real scene and taps: it opens from the book's last
// win ending in place of going on, a wrong name shows the clue against it and lets the player choose
// again, the right one shows the solution, pays the bonus once per book and stores the answer, and
// the way on leads where the win ending's button would have.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameCulprit.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/assets/XmlDocument.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AppEventsSdk.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;

// Seconds the tests give the win ending to come in, and again for what follows once it is left.
constexpr float kSlide = 0.7f;

class CulpritTest : public ::testing::Test {
protected:
    // Every test starts from the home frame alone, which WinAndLeave needs because it enters the
    // game by a transition from there.
    CulpritTest() {
        harness::OpenInvestigation(h);
        h.RunFor(1);
        harness::ShowOnlyHome();
    }

    MgrGame& mgr() { return *MgrGame::ins; }
    PlayerModel& player() { return *mgr().playerModel; }
    FrameCulprit& culprit() { return MgrFrame::Get<FrameCulprit>(); }
    // Books are counted from zero here. This is the loaded record itself, so a change made through
    // mgr().books shows in it.
    const InfoSuspects& suspects(int book) { return mgr().books[book]->game.suspects; }
    template <class F>
    static bool Shows() {
        return MgrFrame::Get<F>().gameObject().activeInHierarchy();
    }
    // Overload for a part of a frame. An empty reference counts as not shown, so the tests can ask
    // about optional parts without checking them first.
    template <class C>
    static bool Shows(const platform::Ref<C>& c) {
        return c && c->gameObject().activeInHierarchy();
    }

    // Wins the level (its award taken) and leaves its win ending by Next (or Levels).
    void WinAndLeave(int book, int chapter, int level, bool next = true) {
        // The selection must be complete before the transition, since the game frame opens
        // whichever level is selected.
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
        MgrFrame::Transition(MgrFrame::Get<FrameHome>(), MgrFrame::Get<FrameGame>(), 0, 0);
        h.Step(3);
        GameModel& game = *mgr().gameModel;
        ASSERT_TRUE(h.RunUntil([&] { return game.state == GameModel::State::Play; }, 8));
        // Every point is marked as found directly in the model, so the win does not depend on
        // where the differences lie in the picture. This has to wait for the Play state above.
        for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) game.AddPoint(i);
        h.Step(2);
        auto& win = MgrFrame::Get<FrameEndingWin>();
        win.Open();
        h.RunFor(kSlide);
        // A first clear pays its award before the way on shows.
        if (!Shows(win.buttons)) h.Tap(win.buttonCoin);
        // A failure here returns from this helper only. The tests therefore check afterwards which
        // frame is showing before they use it.
        ASSERT_TRUE(h.RunUntil([&] { return Shows(win.buttons); }, 3));
        h.Tap(next ? win.buttonNext : win.buttonList);
        h.RunFor(kSlide);
    }

    // The culprit_choose events logged so far, as (suspect, right, tries).
    std::vector<std::string> Choices() {
        std::vector<std::string> out;
        for (const platform::AppEvent& e : h.appEvents().events()) {
            if (e.name != "culprit_choose" || !e.parameters) continue;
            const auto& p = *e.parameters;
            out.push_back(std::to_string(std::get<int>(p.at("book"))) + " " + std::get<std::string>(p.at("suspect")) +
                          " " + std::to_string(std::get<int>(p.at("right"))) + " " +
                          std::to_string(std::get<int>(p.at("tries"))));
        }
        return out;
    }

    // Waits for pending writes and then reads the file through a second store, so the answer is
    // proved to be on disk and not only in memory. A key never written gives "(none)".
    std::string StoredAnswer(int book) {
        h.prefs().WaitForWrites();
        platform::PrefStore onDisk(h.prefs().File());
        return onDisk.GetString(FrameCulprit::StoreKey(book), "(none)");
    }

    harness::Harness h;
};

TEST_F(CulpritTest, TheBooksLastWinAsksWhoDidItThenAWrongNameIsAnsweredByItsClue) {
    WinAndLeave(0, 2, 4);
    ASSERT_TRUE(Shows<FrameCulprit>()) << "the question opens in place of going on";
    EXPECT_FALSE(Shows<FrameAnimation>());
    EXPECT_FALSE(Shows<FrameLevelLoading>());
    FrameCulprit& q = culprit();
    const InfoSuspects& book = suspects(0);
    EXPECT_EQ(q.textQuestion->text(), book.question);
    ASSERT_EQ(q.cards.size(), 3u);
    // Cards follow the order of the suspects in the record, so one index serves both; the choice
    // of a wrong card below relies on that.
    for (size_t i = 0; i < q.cards.size(); ++i) {
        EXPECT_EQ(q.cards[i].name->text(), book.suspects[i].title);
        ASSERT_TRUE(q.cards[i].portrait->sprite());
        EXPECT_EQ(q.cards[i].portrait->sprite()->name, book.suspects[i].name);
        EXPECT_EQ(q.cards[i].portrait->sprite(), MgrSprite::ins->GetSuspect(0, book.suspects[i].name))
            << "from the book's portrait atlas";
    }
    EXPECT_FALSE(Shows(q.textVerdict));
    EXPECT_FALSE(Shows(q.buttonContinue));
    EXPECT_TRUE(Shows(q.textPrompt)) << "what to do, until a name is chosen";

    const int coins = player().coin;
    const int right = q.culpritCard();
    // The first card, unless that is the culprit's, and then the second. The test holds whichever
    // suspect the book makes guilty.
    const int wrong = right == 0 ? 1 : 0;
    const InfoSuspect& named = book.suspects[static_cast<size_t>(wrong)];
    h.Tap(q.cards[static_cast<size_t>(wrong)].button);
    EXPECT_EQ(q.textVerdict->text(), named.againstText);
    EXPECT_FALSE(Shows(q.textPrompt)) << "the verdict takes the prompt's place";
    ASSERT_TRUE(Shows(q.imageClue)) << "the clue that speaks against the name is shown";
    EXPECT_EQ(q.imageClue->sprite()->name, named.againstClue);
    EXPECT_FALSE(q.cards[static_cast<size_t>(wrong)].button->interactable()) << "a cleared suspect is not named twice";
    EXPECT_TRUE(q.cards[static_cast<size_t>(right)].button->interactable());
    EXPECT_FALSE(Shows(q.buttonContinue));
    EXPECT_EQ(player().coin, coins);
    EXPECT_EQ(StoredAnswer(0), "(none)") << "a wrong name is not the stored answer";
    // Exactly one event: right is 0 for a wrong name, and the count of tries already includes this
    // one.
    EXPECT_EQ(Choices(), std::vector<std::string>{"1 " + named.name + " 0 1"});
}

TEST_F(CulpritTest, TheRightNameShowsTheSolutionPaysOnceAndGoesOnToTheNextBook) {
    WinAndLeave(0, 2, 4);
    ASSERT_TRUE(Shows<FrameCulprit>());
    FrameCulprit& q = culprit();
    // Read after the win ending was left, so the level's own award is already in it and the bonus
    // is the only change to expect.
    const int coins = player().coin;
    const int bonus = InvestigationTuning::Current().culpritBonus;
    h.Tap(q.cards[static_cast<size_t>(q.culpritCard())].button);
    EXPECT_TRUE(q.solved());
    EXPECT_EQ(q.textVerdict->text(), suspects(0).solution);
    EXPECT_FALSE(Shows(q.imageClue));
    EXPECT_EQ(q.textBonusCoins->text(), "+" + std::to_string(bonus));
    EXPECT_TRUE(Shows(q.textBonusCoins));
    EXPECT_FALSE(Shows(q.textBonus));
    EXPECT_EQ(player().coin, coins + bonus);
    EXPECT_EQ(StoredAnswer(0), suspects(0).culprit);
    for (size_t i = 0; i < q.cards.size(); ++i) {
        const bool isCulprit = static_cast<int>(i) == q.culpritCard();
        EXPECT_EQ(q.cards[i].mark->activeInHierarchy(), isCulprit) << "the culprit's card is framed";
        // The culprit's own button stays enabled after the solution, so the second tap below does
        // reach it. That the bonus is not paid again must come from the solved state and not from
        // a disabled button.
        EXPECT_EQ(q.cards[i].button->interactable(), isCulprit);
    }
    h.Tap(q.cards[0].button);
    h.Tap(q.cards[static_cast<size_t>(q.culpritCard())].button);
    EXPECT_EQ(player().coin, coins + bonus) << "naming again after the solution changes nothing";
    // The two extra taps have logged nothing either: the list still holds the single right choice,
    // made on the first try.
    EXPECT_EQ(Choices(), std::vector<std::string>{"1 " + suspects(0).culprit + " 1 1"});

    h.Tap(q.buttonContinue);
    // The question stood between the win ending's Next and where it leads, and the choice of
    // button survived it. The replay below leaves by Levels and must come out at the level list.
    ASSERT_TRUE(h.RunUntil([] { return Shows<FrameAnimation>(); }, 4)) << "Next led on to the next book's story";
    EXPECT_FALSE(Shows<FrameCulprit>());
    EXPECT_EQ(mgr().selectBookIndex, 1);

    // Winning the finale again asks again, but the bonus was paid.
    WinAndLeave(0, 2, 4, false);
    ASSERT_TRUE(Shows<FrameCulprit>());
    h.Tap(culprit().cards[static_cast<size_t>(culprit().culpritCard())].button);
    // The total is the same as before the replay, so neither the question nor the level won a
    // second time has paid anything.
    EXPECT_EQ(player().coin, coins + bonus);
    EXPECT_EQ(culprit().textBonus->text(), "Solved before: no bonus this time");
    EXPECT_TRUE(Shows(culprit().textBonus));
    EXPECT_FALSE(Shows(culprit().textBonusCoins)) << "no coin is shown where none is paid";
    h.Tap(culprit().buttonContinue);
    EXPECT_TRUE(h.RunUntil([] { return Shows<FrameLevelList>(); }, 4)) << "Levels led to the level list";
}

TEST_F(CulpritTest, OnlyTheBooksLastLevelAsksAndABookWhoseQuestionCannotBeAskedGoesOn) {
    // The fourth level of the first chapter: its win leads on to a story animation, as the book's
    // last win does once its question is answered.
    WinAndLeave(0, 0, 3);
    EXPECT_FALSE(Shows<FrameCulprit>()) << "a chapter's last level that is not the book's";
    ASSERT_TRUE(h.RunUntil([] { return Shows<FrameAnimation>(); }, 4));

    // Changed in the loaded record, after the book was read, to a name no suspect has. The
    // question can then not be asked, and the win ending has to go on by itself.
    mgr().books[1]->game.suspects.culprit = "the conductor";
    const InfoChapter& last = mgr().books[1]->chapterList.back();
    // The last level is worked out from the record, so the test still reaches the book's end if
    // chapters or levels are added.
    WinAndLeave(1, static_cast<int>(mgr().books[1]->chapterList.size()) - 1, last.levelCount - 1);
    EXPECT_FALSE(Shows<FrameCulprit>());
    EXPECT_TRUE(h.log().Contains("book 2 asks no culprit, since its <Suspects> cannot be asked: the culprit \"the conductor\""));
}

// What keeps the screen from asking a book's question; the book still plays to its end.
TEST(CulpritRecord, WhatTheScreenNeedsToAsk) {
    // A complete record from which each case takes or changes one thing. The culprit needs no
    // <Against>; the other two do. The line breaks and indentation count, because the case that
    // leaves one suspect searches for text running over two lines.
    const char* const good = R"(<Suspects culprit="a">
        <Question>Who?</Question>
        <Suspect name="a" hat="cap"><Title>Ann</Title></Suspect>
        <Suspect name="b"><Title>Bo</Title><Against clue="clue_x">Not Bo.</Against></Suspect>
        <Suspect name="c"><Against clue="clue_y">Not C.</Against></Suspect>
        <Solution>Ann did it.</Solution>
      </Suspects>)";
    struct Case {
        const char* what;
        std::string find;
        std::string replace;
        const char* why;  // "" when it can be asked
    };
    const std::vector<Case> cases = {
        {"as written", "", "", ""},
        {"unknown culprit", "culprit=\"a\"", "culprit=\"d\"", "the culprit \"d\" is none of its suspects"},
        {"no solution", "<Solution>Ann did it.</Solution>", "", "it has no <Solution>"},
        {"an innocent without a clue", "<Against clue=\"clue_y\">Not C.</Against>", "",
         "the suspect \"c\" has no <Against"},
        {"one suspect", "<Suspect name=\"b\"><Title>Bo</Title><Against clue=\"clue_x\">Not Bo.</Against></Suspect>"
         "\n        <Suspect name=\"c\"><Against clue=\"clue_y\">Not C.</Against></Suspect>", "", "it names 1 suspects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        if (!c.find.empty()) {
            const size_t at = text.find(c.find);
            // A search text that no longer matches would leave the record whole and the case would
            // test nothing, so it stops here.
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.find.size(), c.replace);
        }
        std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text);
        ASSERT_TRUE(doc);
        InfoSuspects read;
        read.ReadXml(doc->Root());
        // An empty reason is found in any text, so for the record as written this line proves
        // nothing and the next one decides.
        EXPECT_NE(read.WhyNotPlayable().find(c.why), std::string::npos) << read.WhyNotPlayable();
        EXPECT_EQ(read.Playable(), !*c.why) << read.WhyNotPlayable();
    }
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(good);
    InfoSuspects read;
    read.ReadXml(doc->Root());
    // The third suspect is the one written without a <Title>.
    EXPECT_EQ(read.suspects[2].title, "c") << "a suspect without a title shows its name";
    EXPECT_EQ(read.suspects[1].againstClue, "clue_x");
    EXPECT_EQ(read.CulpritIndex(), 0);
}

}  // namespace
