// The game screen through the real scene and taps: found and wrong marks, clue points holding their
// stars, time up over a clue, hints with and without the ad, the night opening, and the result.
//
// Sections: the fixture; points and wrong taps; clue points and their stars; the result (win,
// giving up); hints with the ad, without it and with a stray reward; the night opening; leaving the
// screen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameFoundView.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/PlayerModel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;
using State = GameModel::State;

// Each test starts a play with Play, then acts on it mostly through taps at screen positions and
// reads the result from the game model, the found view and the popups. Screens and play are
// fetched anew on each call, because a new play replaces the model that game() returns.
class FrameGameTest : public ::testing::Test {
protected:
    // The ads argument is handed on to the harness, so a derived fixture can run the same helpers
    // with ads that never come.
    explicit FrameGameTest(const char* ads = "always") {
        harness::OpenInvestigation(h, {.ads = ads});
        h.RunFor(1);
    }

    FrameGame& screen() { return MgrFrame::Get<FrameGame>(); }
    // Valid only between Play and leaving the screen; outside that time there is no model to refer
    // to.
    GameModel& game() { return *MgrGame::ins->gameModel; }

    // Takes indexes from 0, so Play(0, 0, 2) is the third level of the first chapter. The
    // selection has to be set before the transition, which starts the play from it. Calling it
    // again while the game screen is up restarts from that screen instead of home, which the tests
    // that loop over cases rely on.
    void Play(int book, int chapter, int level) {
        MgrGame::ins->selectBookIndex = book;
        MgrGame::ins->selectChapterIndex = chapter;
        MgrGame::ins->selectLevelIndex = level;
        // The cast gives both branches the common type FrameBase; FrameGame and FrameHome alone
        // have none, and the conditional would not compile.
        FrameBase& from = screen().gameObject().activeSelf() ? static_cast<FrameBase&>(screen())
                                                              : MgrFrame::Get<FrameHome>();
        MgrFrame::Transition(from, screen(), 0, 0);
        h.Step(3);
        ASSERT_TRUE(MgrGame::ins->gameModel);
    }

    // Uses at(), so a wrong index, such as the -1 that PointWithClue returns when it finds
    // nothing, throws instead of reading outside the list.
    platform::GameObject& PointButton(int index, bool topArea = true) {
        return (topArea ? *screen().top : *screen().bottom).pointList.at(index)->gameObject();
    }
    // Taps the screen position and not the button object, so whatever lies on top takes the tap,
    // as it would for a player. The night level's test depends on this.
    void TapPoint(int index, bool topArea = true) { h.Tap(platform::UI::ScreenCenterOf(PointButton(index, topArea))); }
    // A spot of the top picture far from every point.
    void TapBeside() {
        const auto& rect = platform::UI::RectOf(screen().top->image->gameObject());
        // Tries nine spots, three by three, and taps the first one that is clear of all points; if
        // none is, the test fails.
        for (float u : {0.05f, 0.5f, 0.95f}) {
            for (float v : {0.05f, 0.5f, 0.95f}) {
                const platform::Vector2 pos = GameImageArea::TexUVToRect({u, v}, rect);
                bool clear = true;
                for (const auto& b : screen().top->pointList) {
                    const platform::Vector2 p = platform::UI::RectOf(b->gameObject()).anchoredPosition();
                    // A spot is too close only when both distances are under 130, which makes a
                    // square around each point. One that is 140 to the side at the same height
                    // counts as clear.
                    if (std::fabs(p.x - pos.x) < 130 && std::fabs(p.y - pos.y) < 130) clear = false;
                }
                if (!clear) continue;
                const auto world = rect.transform().TransformPoint({pos.x, pos.y, 0});
                h.Tap(platform::RectTransformUtility::WorldToScreenPoint(rect, world));
                return;
            }
        }
        FAIL() << "no spot away from the points";
    }
    // Counts the marks in the top picture alone, by the name a copy of the template gets. A mark
    // that has been removed no longer counts, so this also shows when marks go away.
    int Marks(const char* templateName) {
        int n = 0;
        platform::Transform& items = *screen().top->items;
        for (int i = 0; i < items.childCount(); ++i) {
            if (items.GetChild(i).gameObject().name() == std::string(templateName) + "(Clone)") ++n;
        }
        return n;
    }
    // Returns the lowest index that carries a clue, or -1 if the level has none, so callers check
    // the result before tapping.
    int PointWithClue() {
        for (int i = 0; i < static_cast<int>(game().level->pointList.size()); ++i) {
            if (game().GetImportClue(i) >= 0) return i;
        }
        return -1;
    }
    // Looks at the clue rows as they are now. A test that adds a row must call this first and keep
    // the index, or it would get a different point afterwards.
    int PointWithoutClue() {
        for (int i = 0; i < static_cast<int>(game().level->pointList.size()); ++i) {
            if (game().GetImportClue(i) < 0) return i;
        }
        return -1;
    }
    bool Shows(const FrameBase& f) { return f.gameObject().activeInHierarchy(); }
    PlayerModel& player() { return *MgrGame::ins->playerModel; }
    // Holds the ends of all plays in the test so far, so a test with several plays compares sizes
    // before and after. The events are copied and stay valid while new ones are recorded.
    std::vector<platform::AppEvent> LevelEnds() {
        std::vector<platform::AppEvent> ends;
        for (const auto& e : h.appEvents().events()) {
            if (e.name == "level_end") ends.push_back(e);
        }
        return ends;
    }

    harness::Harness h;
};

TEST_F(FrameGameTest, APointTapMarksBothPicturesAndSendsOneStar) {
    Play(0, 0, 0);
    ASSERT_EQ(game().state, State::Play);
    const int point = PointWithoutClue();
    TapPoint(point);
    EXPECT_EQ(game().findPoints, std::vector<int>{point});
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipRight), 1);
    ASSERT_EQ(Marks("MarkCorrect"), 1);
    // The mark fills over 0.3 s, then the star flies for 1 s.
    EXPECT_EQ(screen().foundView->starIndex, 0);
    h.RunFor(0.35f);
    // starIndex counts stars sent and putCount counts stars landed. At 0.35 s the 0.3 s fill is
    // over and the star has just left; 1.1 s later its 1 s flight is over too.
    EXPECT_EQ(screen().foundView->starIndex, 1);
    EXPECT_EQ(screen().foundView->putCount, 0);
    h.RunFor(1.1f);
    EXPECT_EQ(screen().foundView->putCount, 1);

    // A found point again: nothing.
    TapPoint(point, false);
    h.RunFor(1.5f);
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipRight), 1);
    EXPECT_EQ(screen().foundView->starIndex, 1);
    // Tapping a found point, here in the other picture, is not a wrong tap either: no time is
    // taken off.
    EXPECT_FLOAT_EQ(game().timeAdd, 0);
}

TEST_F(FrameGameTest, ATapBesideThePointsCostsThirtySecondsAndItsMarkGoesAfterASecond) {
    Play(0, 0, 0);
    h.RunFor(1);
    const float before = game().timeRemaining;
    TapBeside();
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipWrong), 1);
    EXPECT_EQ(Marks("MarkError"), 1);
    // One frame lets the clock take in the penalty; the tolerance of 0.2 covers the frames that
    // run with the tap.
    h.Step(1);
    EXPECT_NEAR(game().timeRemaining, before - 30, 0.2f);
    h.RunFor(1.1f);
    EXPECT_EQ(Marks("MarkError"), 0);
    EXPECT_TRUE(game().findPoints.empty());
}

TEST_F(FrameGameTest, AClueHoldsItsStarUntilThePopupCloses) {
    Play(0, 0, 0);
    const int point = PointWithClue();
    ASSERT_GE(point, 0);
    TapPoint(point);
    auto& clue = MgrFrame::Get<FrameFindClue>();
    h.RunFor(0.35f);
    EXPECT_TRUE(Shows(clue));
    EXPECT_EQ(clue.clueIndex, game().GetImportClue(point));
    h.RunFor(2);
    EXPECT_EQ(screen().foundView->starIndex, 0) << "the star waits for the popup";
    // The level starts at 120 s and 2.35 s have passed since the tap, so a running clock must be
    // under 118. Had the popup stopped it, about 119.6 would be left.
    EXPECT_LT(game().timeRemaining, 118) << "the clock runs while the clue shows";
    clue.Close();
    h.RunFor(0.7f);
    EXPECT_FALSE(Shows(clue));
    EXPECT_EQ(screen().foundView->starIndex, 1);
}

TEST_F(FrameGameTest, TimeUpOverAClueClosesItSendsTheStarAndOpensTheTimeUpPopup) {
    Play(0, 0, 0);
    TapPoint(PointWithClue());
    h.RunFor(1);
    ASSERT_TRUE(Shows(MgrFrame::Get<FrameFindClue>()));
    // Four wrong marks at 30 s each take 120 s, the whole time of a level, so the clock runs out
    // however little has passed. Calling the model directly saves finding four empty spots under
    // the popup. Later tests use the same loop to force a time-up.
    for (int i = 0; i < 4; ++i) game().FindError();
    h.RunFor(0.8f);
    EXPECT_EQ(game().state, State::TimeUp);
    EXPECT_FALSE(Shows(MgrFrame::Get<FrameFindClue>()));
    EXPECT_TRUE(Shows(MgrFrame::Get<FrameTimeIsUp>()));
    EXPECT_EQ(screen().foundView->starIndex, 1);
}

TEST_F(FrameGameTest, TwoCluePointsEachGetTheirPopupAndEachSendsOneStar) {
    Play(0, 0, 0);
    const int first = PointWithClue();
    ASSERT_GE(first, 0);
    // A second point carrying a clue: give one more point the same clue row for this play.
    const int second = PointWithoutClue();
    // The level number in a clue row counts from 1, while Play counts from 0, so 1 here is the
    // level just started. The row ties the point to the clue by their names.
    game().chapter->levelClueList.push_back({1, game().level->pointList[second].name,
                                             game().chapter->infoClueList[game().GetImportClue(first)].name});
    TapPoint(first);
    // Comes before the first mark has filled, so no popup is open yet to take the tap, and both
    // clues are waiting at once.
    TapPoint(second);
    h.RunFor(1);
    auto& clue = MgrFrame::Get<FrameFindClue>();
    ASSERT_TRUE(Shows(clue));
    clue.Close();
    h.RunFor(1);
    // Closing the first popup releases its own star only; the second stays back until its popup
    // has closed as well.
    EXPECT_EQ(screen().foundView->starIndex, 1);
    EXPECT_TRUE(Shows(clue)) << "the second clue opens after the first closed";
    clue.Close();
    h.RunFor(2);
    EXPECT_EQ(screen().foundView->starIndex, 2);
    EXPECT_EQ(screen().foundView->putCount, 2);
}

// A clue waiting for its popup when the clock runs out is dropped: it never opens over the time-up
// popup, and its star is still sent.
TEST_F(FrameGameTest, TimeUpDropsTheCluesStillWaitingForTheirPopup) {
    Play(0, 0, 0);
    const int first = PointWithClue();
    const int second = PointWithoutClue();
    ASSERT_GE(first, 0);
    game().chapter->levelClueList.push_back({1, game().level->pointList[second].name,
                                             game().chapter->infoClueList[game().GetImportClue(first)].name});
    TapPoint(first);
    TapPoint(second);
    h.RunFor(1);
    auto& clue = MgrFrame::Get<FrameFindClue>();
    ASSERT_TRUE(Shows(clue));
    for (int i = 0; i < 4; ++i) game().FindError();
    h.RunFor(3);
    EXPECT_EQ(game().state, State::TimeUp);
    EXPECT_TRUE(Shows(MgrFrame::Get<FrameTimeIsUp>()));
    EXPECT_FALSE(Shows(clue)) << "the queued clue does not reopen";
    // The open clue's star goes out when time-up closes its popup, and the dropped clue's star
    // goes without a popup ever showing. Otherwise a found point would be missing from the found
    // view.
    EXPECT_EQ(screen().foundView->starIndex, 2) << "both stars sent";
}

TEST_F(FrameGameTest, FindingEveryPointOpensTheWinScreenWithoutAnInterstitial) {
    Play(0, 0, 0);
    auto& interstitial = ads::SdkNetAd::GetAd(ads::SdkNetConst::InterstitialAdUnits.front());
    // The interstitial is checked as a difference from this number, so shows made before the play
    // do not matter.
    const int shownBefore = h.ads().counters().interstitialShows;
    for (int i = 0; i < static_cast<int>(game().level->pointList.size()); ++i) {
        TapPoint(i);
        h.RunFor(0.4f);
        // A clue popup lies over the pictures and would take the next tap, so it is closed and
        // slid away before the loop goes on.
        if (Shows(MgrFrame::Get<FrameFindClue>())) {
            MgrFrame::Get<FrameFindClue>().Close();
            h.RunFor(0.7f);
        }
    }
    h.RunFor(1.5f);
    EXPECT_EQ(game().state, State::End);
    EXPECT_TRUE(game().isWin);
    EXPECT_TRUE(Shows(MgrFrame::Get<FrameEndingWin>()));
    EXPECT_EQ(h.ads().counters().interstitialShows, shownBefore);
    (void)interstitial;
    bool logged = false;
    for (const auto& e : h.appEvents().events()) {
        // Overwritten by each level_end, so the last one decides the result.
        if (e.name == "level_end") logged = std::get<int>(e.parameters->at("win")) == 1;
    }
    EXPECT_TRUE(logged);
}

// The last point found in the step the clock runs out: the play is a time-up and only the time-up
// popup shows; giving up then loses it as any time-up, buying time wins it.
TEST_F(FrameGameTest, TheLastPointFoundAsTheClockRunsOutEndsAsATimeUp) {
    for (const bool giveUp : {true, false}) {
        SCOPED_TRACE(giveUp ? "give up" : "buy time");
        // The failure ending's interstitial holds the game while it shows.
        ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
        Play(0, 0, 1);
        // Set again for each case, since the one before may have spent coins or unlocked a level.
        // The coins are there to pay for more time, and unLockLevel 1 matches the second level
        // being played, so a win has something to raise.
        player().coin = 1000;
        player().unLockLevel = 1;
        player().Save();
        const int lives = player().live;
        const int points = static_cast<int>(game().level->pointList.size());
        for (int i = 0; i + 1 < points; ++i) {
            TapPoint(i);
            h.RunFor(0.4f);
            if (Shows(MgrFrame::Get<FrameFindClue>())) {
                MgrFrame::Get<FrameFindClue>().Close();
                h.RunFor(0.7f);
            }
        }
        // Lets the stars sent so far land, so that only the last point is still open when the
        // clock runs out.
        h.RunFor(1.2f);
        const size_t endsBefore = LevelEnds().size();
        // The press lands, then the clock runs out in the very step of the release that finds the point.
        h.PointerDown(platform::UI::ScreenCenterOf(PointButton(points - 1)));
        // A button is clicked on release, so the press is given a frame of its own first. The
        // penalties and the release then fall before the same step, and that step sees both the
        // last point found and the clock at zero.
        h.Step(1);
        for (int i = 0; i < 4; ++i) game().FindError();
        h.PointerUp();
        h.Step(1);
        EXPECT_EQ(game().state, State::TimeUp);
        h.RunFor(3);
        EXPECT_EQ(screen().foundView->putCount, points) << "every star landed";
        EXPECT_TRUE(Shows(MgrFrame::Get<FrameTimeIsUp>()));
        EXPECT_FALSE(Shows(MgrFrame::Get<FrameEndingWin>()));
        EXPECT_FALSE(Shows(MgrFrame::Get<FrameEndingFail>()));
        EXPECT_EQ(LevelEnds().size(), endsBefore) << "nothing is decided before the player chooses";

        auto& timeUp = MgrFrame::Get<FrameTimeIsUp>();
        h.Tap(platform::UI::ScreenCenterOf((giveUp ? timeUp.buttonClose : timeUp.buttonBuy)->gameObject()));
        h.RunFor(1.5f);
        // Must stop the test if no event came, because the next line reads the last one.
        ASSERT_EQ(LevelEnds().size(), endsBefore + 1) << "one level_end";
        EXPECT_EQ(std::get<int>(LevelEnds().back().parameters->at("win")), giveUp ? 0 : 1);
        EXPECT_EQ(Shows(MgrFrame::Get<FrameEndingFail>()), giveUp);
        EXPECT_EQ(Shows(MgrFrame::Get<FrameEndingWin>()), !giveUp);
        EXPECT_EQ(player().live, giveUp ? lives - 1 : lives);
        EXPECT_EQ(player().unLockLevel, giveUp ? 1 : 2) << "only a win unlocks the next level";
        // Hides whichever ending came up, so the next case starts with neither showing and its
        // checks cannot pass or fail on an old screen.
        for (FrameBase* f : std::initializer_list<FrameBase*>{&MgrFrame::Get<FrameEndingFail>(), &MgrFrame::Get<FrameEndingWin>()})
            f->gameObject().SetActive(false);
    }
}

TEST_F(FrameGameTest, GivingUpShowsTheInterstitialBeforeTheFailureScreen) {
    Play(0, 0, 0);
    const int shownBefore = h.ads().counters().interstitialShows;
    for (int i = 0; i < 4; ++i) game().FindError();
    h.RunFor(1);
    ASSERT_TRUE(Shows(MgrFrame::Get<FrameTimeIsUp>()));
    // Stands in for the popup's own button: the play is ended first, and ShowEndFrame then picks
    // the ending from its result. With no win, that is the interstitial and the failure screen
    // together.
    game().End();
    screen().ShowEndFrame();
    h.Step(1);
    EXPECT_EQ(h.ads().counters().interstitialShows, shownBefore + 1);
    EXPECT_TRUE(Shows(MgrFrame::Get<FrameEndingFail>()));
}

TEST_F(FrameGameTest, HintsAfterTheAdStartedAreFreeAndNameTheSamePointUntilFound) {
    Play(0, 0, 0);
    PlayerModel::IsPlayAdUnlockHint(true);
    ASSERT_EQ(screen().hintAd->GetAdState(), ads::AdState::Loaded);
    h.Tap(platform::UI::ScreenCenterOf(screen().buttonHint->gameObject()));
    // Hints are unlocked as soon as the video starts, not when it pays; the reward only brings the
    // first hint itself.
    EXPECT_TRUE(game().unlockHint);
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipHint), 1);
    // The ad plays; once it pays, the hint light flies to the lowest unfound point.
    ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    h.RunFor(1.2f);
    // Counts active pointers over both pictures together, so one hint must give exactly 1 and not
    // one for each picture.
    auto pointers = [&] {
        int n = 0;
        for (GameImageArea* area : {screen().top.get(), screen().bottom.get()}) {
            for (auto* p : area->image->GetComponentsInChildren<AniHintPoint>(false)) n += p ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(pointers(), 1);
    // A second press gives a hint at once, without an ad.
    const int showsBefore = h.ads().counters().rewardedShows;
    h.Tap(platform::UI::ScreenCenterOf(screen().buttonHint->gameObject()));
    h.RunFor(1.2f);
    EXPECT_EQ(h.ads().counters().rewardedShows, showsBefore);
    // Nothing has been found yet, so the lowest open point is still the first, and the second hint
    // names the same one.
    EXPECT_EQ(game().GetHintPointIndex(), 0);
    h.RunFor(2.5f);
    EXPECT_EQ(pointers(), 0) << "each pointer goes after 2 seconds";
}

// The hint video's reward may come after its close: the hint is still given, once.
TEST_F(FrameGameTest, AHintVideoPayingAfterItsCloseStillGivesTheHint) {
    Play(0, 0, 0);
    PlayerModel::IsPlayAdUnlockHint(true);
    ASSERT_EQ(screen().hintAd->GetAdState(), ads::AdState::Loaded);
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 2.0f);
    h.ads().DuplicateNext(platform::AdCallback::RewardGiven);
    h.Tap(platform::UI::ScreenCenterOf(screen().buttonHint->gameObject()));
    ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    // Counts the flying lights and not the pointers, because a light is there as soon as the
    // reward arrives, while the pointer comes only after the flight.
    auto lights = [&] {
        int n = 0;
        for (GameImageArea* area : {screen().top.get(), screen().bottom.get()}) {
            for (int i = 0; i < area->items->childCount(); ++i) {
                n += area->items->GetChild(i).gameObject().name() == screen().pHintLight->gameObject().name() + "(Clone)";
            }
        }
        return n;
    };
    h.Step(2);
    EXPECT_EQ(lights(), 0) << "the reward has not come yet";
    ASSERT_TRUE(h.RunUntil([&] { return lights() > 0; }, 3));
    // Leaves a few frames for the doubled report to act. The first light is still flying then, so
    // a second hint would raise the count to 2.
    h.Step(3);
    EXPECT_EQ(lights(), 1) << "one reward, one hint";
}

// Under a full-screen ad the game stands still, as on a phone: the level's clock keeps its time
// through the whole hint video, while the video counts down and pays.
TEST_F(FrameGameTest, TheClockStandsStillUnderTheHintVideo) {
    Play(0, 0, 0);
    PlayerModel::IsPlayAdUnlockHint(true);
    h.RunFor(5);
    ASSERT_EQ(screen().hintAd->GetAdState(), ads::AdState::Loaded);
    h.Tap(platform::UI::ScreenCenterOf(screen().buttonHint->gameObject()));
    ASSERT_TRUE(h.ads().Running());
    // The clock shows the time of the step before, so it settles one frame after the ad began.
    h.Step(1);
    const float before = game().timeRemaining;
    const float adLeft = h.ads().Running()->secondsLeft;
    h.RunFor(3);
    EXPECT_LT(h.ads().Running()->secondsLeft, adLeft - 2.5f) << "the ad's own countdown goes on";
    // Compared as equal floats, not within a tolerance: over 3 s of video the clock must not move
    // at all.
    EXPECT_FLOAT_EQ(game().timeRemaining, before);
    ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    EXPECT_NEAR(game().timeRemaining, before, 0.1f);
    h.RunFor(2);
    EXPECT_NEAR(game().timeRemaining, before - 2, 0.2f) << "and runs again once the ad has closed";
}

// Only the video the hint button started gives a hint: a stray reward report, or the reward of a
// video some other screen started on the same placement, gives none.
TEST_F(FrameGameTest, ARewardOfAVideoTheHintDidNotStartGivesNoHint) {
    // Each case brings its own way to raise a reward that the hint button did not ask for. The
    // lambdas capture nothing, so they convert to the plain function pointer and get the harness
    // and the ad as arguments.
    struct Case {
        const char* name;
        void (*reward)(harness::Harness&, ads::AdElement&);
    };
    const Case cases[] = {
        {"a report with no video shown",
         [](harness::Harness& run, ads::AdElement& ad) { run.ads().SendCallback(platform::AdCallback::RewardGiven, ad.id); }},
        {"another screen's video",
         [](harness::Harness& run, ads::AdElement& ad) {
             ad.Show();
             run.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(0, 0, 0);
        ads::AdElement& ad = *screen().hintAd;
        // The second case shows the video itself, so a loaded ad is awaited up to 10 s before each
        // reward.
        ASSERT_TRUE(h.RunUntil([&] { return ad.GetAdState() == ads::AdState::Loaded; }, 10));
        const int index = game().GetHintPointIndex();
        c.reward(h, ad);
        h.RunFor(1.2f);
        int pointers = 0;
        for (GameImageArea* area : {screen().top.get(), screen().bottom.get()}) {
            pointers += static_cast<int>(area->image->GetComponentsInChildren<AniHintPoint>(false).size());
        }
        EXPECT_EQ(pointers, 0);
        // The play must be untouched as well: the next hint would still name the same point.
        EXPECT_EQ(game().GetHintPointIndex(), index);
    }
}

class FrameGameWithoutAds : public FrameGameTest {
protected:
    FrameGameWithoutAds() : FrameGameTest("never") {}
};

TEST_F(FrameGameWithoutAds, AHintWithNoAdShowsTheTipForFourSeconds) {
    Play(0, 0, 0);
    h.Tap(platform::UI::ScreenCenterOf(screen().buttonHint->gameObject()));
    platform::GameObject& tip = *screen().goPlayAdTip;
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_EQ(tip.GetComponentInChildren<platform::Text>()->text(), "Ads is not available \r\n try again later");
    // No video started, so the hints stay locked and a failed try does not make later ones free.
    EXPECT_FALSE(game().unlockHint);
    h.RunFor(3.5f);
    EXPECT_TRUE(tip.activeSelf());
    // Brings the total to 4.2 s, just past the tip's four seconds; at 3.5 s it still had to be
    // there.
    h.RunFor(0.7f);
    EXPECT_FALSE(tip.activeSelf());
}

// The third level has mode 1, the night opening. Until it has played, the state stays None, the
// mask takes the taps and the clock keeps its full 120 s; when the state turns to Play, the mask
// goes and the same tap finds its point.
TEST_F(FrameGameTest, ANightLevelBlocksInputAndHoldsTheClockUntilItsOpeningHasPlayed) {
    Play(0, 0, 2);
    ASSERT_EQ(game().level->mode, 1);
    EXPECT_TRUE(screen().goActionMask->activeSelf());
    EXPECT_EQ(game().state, State::None);
    TapPoint(0);
    EXPECT_TRUE(game().findPoints.empty()) << "the blocker takes the tap";
    h.RunFor(1.5f);
    EXPECT_FLOAT_EQ(game().timeRemaining, 120);
    // The opening's pieces have come in over the picture.
    platform::Transform* moon = screen().top->nightOpening->transform().Find("Moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_TRUE(moon->gameObject().activeInHierarchy());
    EXPECT_NEAR(moon->localPosition().y, 220, 1);
    ASSERT_TRUE(h.RunUntil([&] { return game().state == State::Play; }, 6));
    EXPECT_FALSE(screen().goActionMask->activeSelf());
    TapPoint(0);
    EXPECT_EQ(game().findPoints, std::vector<int>{0});
}

TEST_F(FrameGameTest, LeavingTheScreenDeletesThePlay) {
    Play(0, 0, 0);
    // This reference does not keep the play alive. It reads as empty once the model is destroyed,
    // so it proves that the play was really deleted and not merely dropped by MgrGame.
    platform::Ref<GameModel> play = &game();
    MgrFrame::Transition(screen(), MgrFrame::Get<FrameHome>(), 0, 0);
    h.Step(3);
    EXPECT_FALSE(play);
    EXPECT_FALSE(MgrGame::ins->gameModel);
    // The marks hang on the screen and not on the play, so they are checked separately; any left
    // over would appear in the next level.
    EXPECT_EQ(screen().top->items->childCount(), 0);
}

}  // namespace
