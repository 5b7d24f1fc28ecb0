// The in-game popups through the real investigation scene: pausing and leaving (free or for a life,
// cancelling resumes), the sound and music switches, time running out with its purchases and
// giving up, the hint-ad question and the found-clue popup.
#include <string>
#include <variant>

#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/UISwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/investigation/play/InGamePopupsFixture.h"

namespace {

using investigation::FrameFindClue;
using investigation::FrameHome;
using investigation::FrameLevelList;
using investigation::FramePause;
using investigation::FrameQuitLevel;
using investigation::FrameTimeIsUp;
using investigation::FrameUnlockHint;
using investigation::GameModel;
using investigation::MgrFrame;
using State = GameModel::State;

// Takes a player's way through the popups: a level starts on the game screen, a popup opens over
// it, a button is tapped, and the slide is waited out. Checks stand both right after the tap and
// after the slide, because some effects, such as a purchase or a stored setting, come at once,
// while others, such as the hint ad or the change of screen, wait until the popup has gone. Tap
// presses a button as the player would; invoking onClick reaches the handler directly and stands
// for a press that comes too late or on a disabled button. A popup keeps its instance between
// openings, so references to it are reused.
class InGamePopupsTest : public popups_test::InGamePopupsFixture {
protected:
    // As the pause button does: the level stands, then the popup opens.
    FramePause& Pause(GameModel& game) {
        game.Pause();
        return Open<FramePause>();
    }

    // Wrong taps run the clock out; the game screen then opens the time-up popup.
    FrameTimeIsUp& RunOutOfTime(GameModel& game) {
        // A pass costs 30 seconds and a frame: four passes empty a fresh clock of 120, two empty a
        // bought minute. The step is needed because the state changes there and not in FindError.
        while (game.state == State::Play) {
            game.FindError();
            h.Step(1);
        }
        EXPECT_EQ(game.state, State::TimeUp);
        h.RunFor(popups_test::kSlide);
        EXPECT_TRUE(Shown<FrameTimeIsUp>());
        return MgrFrame::Get<FrameTimeIsUp>();
    }

    // Missing parameters, a missing key and a value that is not an int come back as -1, so the
    // comparison fails with a readable number and nothing throws.
    static int IntParameter(const platform::AppEvent& e, const std::string& key) {
        if (!e.parameters || !e.parameters->count(key)) return -1;
        const auto* value = std::get_if<int>(&e.parameters->at(key));
        return value ? *value : -1;
    }

    // Expects numbers counted from one, while StartLevel takes indices from zero: StartLevel(0, 1,
    // 1) is logged as 1, 2, 2.
    void ExpectLevelParameters(const platform::AppEvent& e, int book, int chapter, int level) {
        EXPECT_EQ(e.valueToSum, 1.0f);
        EXPECT_EQ(IntParameter(e, "book"), book);
        EXPECT_EQ(IntParameter(e, "chapter"), chapter);
        EXPECT_EQ(IntParameter(e, "level"), level);
    }
};

TEST_F(InGamePopupsTest, LeavingIsFreeEarlyOnAndOtherwiseAsksAndCostsALifeOnlyWhenConfirmed) {
    // The values index the answers array below, so both have to keep the same order.
    enum class Answer { None, Quit, Cancel, Close };
    struct Case {
        const char* what;
        int wrongTaps;  // 30 s of used time each
        bool toHome;
        Answer answer;
        int livesLost;
        bool leaves;
    };
    const Case cases[] = {
        {"free, to the level list", 0, false, Answer::None, 0, true},
        {"free, home", 0, true, Answer::None, 0, true},
        {"costly, quit to the level list", 2, false, Answer::Quit, 1, true},
        {"costly, quit home", 2, true, Answer::Quit, 1, true},
        {"costly, cancel", 2, false, Answer::Cancel, 0, false},
        {"costly, close", 2, true, Answer::Close, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held as a Ref because leaving destroys the play; the handle then reads null, where a
        // plain reference would dangle. Chapter index 1 also lets the level list show that it took
        // over the chapter and did not just start at 0.
        const platform::Ref<GameModel> game = StartLevel(0, 1, 0);
        ASSERT_TRUE(game);
        for (int i = 0; i < c.wrongTaps; ++i) game->FindError();
        h.Step(1);
        // Lives carry over between the passes, and two of them cost one, so the loss is measured
        // from here.
        const int lives = player().live;
        FramePause& pause = Pause(*game);
        h.Tap(c.toHome ? pause.buttonHome : pause.buttonList);

        auto& confirm = MgrFrame::Get<FrameQuitLevel>();
        if (c.answer != Answer::None) {
            // The question must have slid in before its buttons can be tapped.
            h.RunFor(popups_test::kSlide);
            ASSERT_TRUE(Shown<FrameQuitLevel>());
            EXPECT_FALSE(Shown<FramePause>());
            EXPECT_FALSE(confirm.isQuit);
            // The first slot stays empty for Answer::None, which does not get here.
            const platform::Ref<platform::Button> answers[] = {{}, confirm.buttonQuit, confirm.buttonCancel,
                                                               confirm.buttonClose};
            h.Tap(answers[static_cast<int>(c.answer)]);
            // Another tap while the popup slides out changes nothing.
            answers[static_cast<int>(c.answer)]->onClick.Invoke();
            // The answer counts at the tap: the play is quit or running again while the popup
            // still slides.
            EXPECT_EQ(game->state, c.answer == Answer::Quit ? State::Quit : State::Play);
        } else {
            EXPECT_FALSE(Shown<FrameQuitLevel>());
        }
        h.RunFor(popups_test::kSlide + 1.3f);  // the slide out, then the fade out and in

        EXPECT_FALSE(Shown<FramePause>());
        EXPECT_FALSE(Shown<FrameQuitLevel>());
        EXPECT_FALSE(confirm.OnClosed) << "the callback clears itself";
        EXPECT_EQ(player().live, lives - c.livesLost);
        EXPECT_EQ(Shown<FrameLevelList>(), c.leaves && !c.toHome);
        EXPECT_EQ(Shown<FrameHome>(), c.leaves && c.toHome);
        if (c.leaves && !c.toHome) {
            EXPECT_EQ(MgrFrame::Get<FrameLevelList>().chapterIndex, 1);
        }
        // Leaving hides the game screen, which throws the play away.
        EXPECT_EQ(!game, c.leaves);
        if (!c.leaves) {
            // Staying means playing: the clock runs and finding the last point decides the level.
            ASSERT_TRUE(game);
            EXPECT_EQ(game->state, State::Play);
            const float before = game->timeRemaining;
            h.Step(5);
            EXPECT_LT(game->timeRemaining, before);
            // Shows that a cancelled exit leaves nothing behind that would block a win.
            for (int i = 0; i < static_cast<int>(game->level->pointList.size()); ++i) game->AddPoint(i);
            h.Step(1);
            EXPECT_EQ(game->state, State::End);
            EXPECT_TRUE(game->isWin);
        }
        // Hides whichever screen this pass ended on. Left open, it would make the next pass see a
        // list or home screen that its own exit had not opened.
        MgrFrame::Get<FrameLevelList>().gameObject().SetActive(false);
        MgrFrame::Get<FrameHome>().gameObject().SetActive(false);
    }
}

TEST_F(InGamePopupsTest, BothResumeButtonsCloseThePopupAndRunTheClock) {
    for (bool corner : {true, false}) {
        SCOPED_TRACE(corner ? "buttonClose" : "ButtonResume");
        GameModel& game = *StartLevel();
        const float stood = game.timeRemaining;
        FramePause& pause = Pause(game);
        // An exact comparison although the popup took 0.7 seconds to slide in: a paused clock must
        // not lose even a frame.
        EXPECT_EQ(game.timeRemaining, stood) << "the clock stands while paused";
        h.Tap(corner ? pause.buttonClose : pause.ButtonResume);
        // Play resumes with the tap, so the slide out already runs on the clock and the time left
        // is lower after it.
        EXPECT_EQ(game.state, State::Play);
        h.RunFor(popups_test::kSlide);
        EXPECT_FALSE(Shown<FramePause>());
        EXPECT_LT(game.timeRemaining, stood);
    }
}

TEST_F(InGamePopupsTest, TheReportScreenOpensOverThePausePopup) {
    GameModel& game = *StartLevel();
    h.Tap(Pause(game).buttonReport);
    h.RunFor(popups_test::kSlide);
    EXPECT_TRUE(Shown<investigation::FrameReport>());
    // The report does not replace the pause popup, and the level stays paused beneath both.
    EXPECT_TRUE(Shown<FramePause>());
    EXPECT_EQ(game.state, State::Pause);
}

TEST_F(InGamePopupsTest, SwitchesShowTheSettingsAndStoreAChangeAtOnce) {
    player().isOnSound = false;
    // Set before the popup opens, so the switch has to take its position from the player and not
    // from a default of on.
    player().Save();
    GameModel& game = *StartLevel();
    FramePause& pause = Pause(game);
    EXPECT_FALSE(pause.switchSound->isOn);
    EXPECT_FALSE(pause.switchSound->goOn->activeSelf());
    EXPECT_TRUE(pause.switchSound->goOff->activeSelf());
    EXPECT_TRUE(pause.switchMusic->isOn);

    h.Tap(pause.switchMusic->button);
    EXPECT_EQ(StoredInt("IsOnMusic"), 0);
    // Storing the music setting must keep the sound setting at the value saved above; the check
    // after the sound switch tests the reverse.
    EXPECT_EQ(StoredInt("IsOnSound"), 0);
    EXPECT_FALSE(player().isOnMusic);
    EXPECT_TRUE(investigation::MgrSound::ins->aSourceMusic->mute);

    h.Tap(pause.switchSound->button);
    EXPECT_EQ(StoredInt("IsOnSound"), 1);
    EXPECT_EQ(StoredInt("IsOnMusic"), 0);

    // Shown again after a change made elsewhere, the switches follow the stored settings.
    h.Tap(pause.ButtonResume);
    h.RunFor(popups_test::kSlide);
    player().isOnMusic = true;
    player().Save();
    // Opens the same popup instance again, so the reference taken earlier shows the refreshed
    // switches.
    Pause(game);
    EXPECT_TRUE(pause.switchMusic->isOn);
    EXPECT_TRUE(pause.switchSound->isOn);
}

TEST_F(InGamePopupsTest, BuyingTimeLeavesSixtySecondsAndTheSecondPurchaseNeedsThreeHundredCoins) {
    player().coin = 450;
    player().Save();
    GameModel& game = *StartLevel(0, 1, 1);
    FrameTimeIsUp& popup = RunOutOfTime(game);
    EXPECT_EQ(popup.textCoin->text(), "200");
    EXPECT_TRUE(popup.buttonBuy->interactable());
    ASSERT_EQ(h.Events("timeup_open").size(), 1u);
    ExpectLevelParameters(h.Events("timeup_open")[0], 1, 2, 2);

    h.Tap(popup.buttonBuy);
    // 450 - 200 = 250, which pays for this purchase and falls short of the 300 asked for the next.
    EXPECT_EQ(player().coin, 250);
    EXPECT_EQ(game.state, State::Play);
    EXPECT_NEAR(game.timeRemaining, 60, 2 * harness::kFrame);
    EXPECT_FALSE(popup.buttonBuy->interactable()) << "no second purchase while sliding out";
    ASSERT_EQ(h.Events("timeup_click_addtime").size(), 1u);
    ExpectLevelParameters(h.Events("timeup_click_addtime")[0], 1, 2, 2);
    h.RunFor(popups_test::kSlide);
    EXPECT_FALSE(Shown<FrameTimeIsUp>());

    // The second time up in this play: 300 coins are asked and 250 cannot pay.
    RunOutOfTime(game);
    EXPECT_EQ(popup.textCoin->text(), "300");
    EXPECT_FALSE(popup.buttonBuy->interactable());
    EXPECT_EQ(h.Events("timeup_open").size(), 2u);
    // Invoking goes past the disabled button, so the handler must check the price itself. A
    // refusal takes no coins, keeps the popup open and logs no click.
    popup.buttonBuy->onClick.Invoke();  // pressed anyway
    EXPECT_EQ(player().coin, 250);
    EXPECT_EQ(game.state, State::TimeUp);
    EXPECT_TRUE(Shown<FrameTimeIsUp>());
    EXPECT_EQ(h.Events("timeup_click_addtime").size(), 1u);
}

TEST_F(InGamePopupsTest, GivingUpLosesTheLevelAndOneLifeEvenWhenPressedTwice) {
    GameModel& game = *StartLevel();
    const int lives = player().live;
    FrameTimeIsUp& popup = RunOutOfTime(game);
    popup.buttonClose->onClick.Invoke();
    popup.buttonClose->onClick.Invoke();  // a second tap while the popup slides out
    // The first press settles the play. The later ones must neither take a second life, log a
    // second level_end nor buy time for a level already lost, which the purchase count of 0
    // confirms.
    popup.buttonBuy->onClick.Invoke();
    EXPECT_EQ(game.state, State::End);
    EXPECT_FALSE(game.isWin);
    EXPECT_EQ(player().live, lives - 1);
    EXPECT_EQ(h.Events("level_end").size(), 1u);
    EXPECT_EQ(game.buyTimeCount, 0);
    h.RunFor(popups_test::kSlide);
    EXPECT_FALSE(Shown<FrameTimeIsUp>());
    // The failure screen follows once the time-up popup has slid away.
    EXPECT_TRUE(Shown<investigation::FrameEndingFail>());
}

TEST_F(InGamePopupsTest, TheHintAdQuestionHoldsTheLevelAndStartsTheAdOnlyAfterSlidingOut) {
    // Declining first: it must leave the question to be asked again.
    for (bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "agree" : "decline");
        GameModel& game = *StartLevel();
        // Events add up over both passes, so the ad is counted from here.
        const size_t adsBefore = h.Events("level_unlock_hint").size();
        // Nothing pauses the play beforehand, unlike with the pause button: opening this popup
        // does it.
        FrameUnlockHint& popup = Open<FrameUnlockHint>();
        EXPECT_EQ(game.state, State::Pause);
        EXPECT_FALSE(popup.isPlayAd);

        h.Tap(agree ? popup.buttonPlay : popup.buttonClose);
        // Agreeing is remembered at the tap, while the ad itself waits for the slide; declining
        // must leave the flag unset.
        EXPECT_EQ(investigation::PlayerModel::IsPlayAdUnlockHint(), agree);
        if (agree) {
            EXPECT_EQ(StoredInt("IsPlayAdUnlockHint"), 1) << "on disk at once";
        }
        EXPECT_EQ(h.Events("level_unlock_hint").size(), adsBefore) << "not before the popup has slid out";
        EXPECT_FALSE(game.unlockHint);
        EXPECT_EQ(game.state, State::Pause);

        h.RunFor(popups_test::kSlide);
        EXPECT_FALSE(Shown<FrameUnlockHint>());
        EXPECT_EQ(h.Events("level_unlock_hint").size(), adsBefore + (agree ? 1 : 0));
        EXPECT_EQ(game.unlockHint, agree);
        // Play goes on after either answer; only agreeing logs the event and sets unlockHint.
        EXPECT_EQ(game.state, State::Play);
    }
}

TEST_F(InGamePopupsTest, TheCluePopupShowsTheClueAndLeavesTheClockRunning) {
    GameModel& game = *StartLevel(0, 1, 0);
    const auto& clues = game.chapter->infoClueList;
    // The loop shows clues 0 and 2, so at least three are needed.
    ASSERT_GE(clues.size(), 3u);
    auto& popup = MgrFrame::Get<FrameFindClue>();
    for (int clueIndex : {0, 2}) {
        SCOPED_TRACE(clueIndex);
        // The popup reads these three when it opens, so they have to be set before Open and must
        // name the chapter that clues was taken from.
        popup.bookIndex = 0;
        popup.chapterIndex = 1;
        popup.clueIndex = clueIndex;
        const float before = game.timeRemaining;
        Open<FrameFindClue>();
        EXPECT_EQ(popup.textClue->text(), clues[clueIndex].description);
        ASSERT_TRUE(popup.imageClue->sprite());
        EXPECT_EQ(popup.imageClue->sprite()->name, clues[clueIndex].name);
        ASSERT_TRUE(popup.imageActor->sprite());
        EXPECT_EQ(popup.imageActor->sprite()->name, "find_clue");
        EXPECT_EQ(game.state, State::Play);
        // The slide's 0.7 seconds come off the clock, since this popup, unlike the hint question,
        // does not pause the play.
        EXPECT_NEAR(game.timeRemaining, before - popups_test::kSlide, 0.1f);
        h.Tap(popup.buttonContinue);
        h.RunFor(popups_test::kSlide);
        EXPECT_FALSE(Shown<FrameFindClue>());
    }

    // A clue the chapter does not have: logged, and nothing of the previous clue stays on show.
    popup.clueIndex = static_cast<int>(clues.size());
    Open<FrameFindClue>();
    EXPECT_TRUE(h.log().Contains("FrameFindClue: no clue"));
    EXPECT_EQ(popup.textClue->text(), "");
    EXPECT_FALSE(popup.imageClue->sprite());
}

TEST_F(InGamePopupsTest, LeavingToTheLevelListShowsTheLevelsOwnBookAndChapter) {
    // Book 1 and chapter 2 differ from each other and from 0, so neither swapped nor default
    // indices could pass.
    const platform::Ref<GameModel> game = StartLevel(1, 2, 0);
    ASSERT_TRUE(game);
    auto& pause = Open<FramePause>();
    // Under a second has been played, so leaving is free and the list opens without the question
    // about a life.
    h.Tap(pause.buttonList);
    h.RunFor(popups_test::kSlide + 1.3f);
    ASSERT_TRUE(Shown<FrameLevelList>());
    EXPECT_EQ(MgrFrame::Get<FrameLevelList>().bookIndex, 1);
    EXPECT_EQ(MgrFrame::Get<FrameLevelList>().chapterIndex, 2);
}

}  // namespace
