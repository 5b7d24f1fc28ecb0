// The story screens through the real scene and taps: the chapter's story before its first level,
// the win ending's clue slots, award and way on, the failure ending's lost life, and the report.
//
// Sections: the fixture; the story before a chapter's first level; the win ending; the failure
// ending; the report popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "investigation/play/AniMove.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/EndingClue.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/AniStarBurst.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;

// A popup's slide takes 0.6 s; a little more lets its last frame land.
constexpr float kSlide = 0.7f;

class StoryScreensTest : public ::testing::Test {
protected:
    StoryScreensTest() {
        harness::OpenInvestigation(h);
        h.RunFor(1);
        harness::ShowOnlyHome();
    }

    MgrGame& mgr() { return *MgrGame::ins; }
    PlayerModel& player() { return *mgr().playerModel; }
    // Usable only after a level has started, because it dereferences the model; Play asserts that
    // it exists.
    GameModel& game() { return *mgr().gameModel; }
    FrameGame& gameScreen() { return MgrFrame::Get<FrameGame>(); }
    template <class F>
    static bool Shows() {
        // Looks at the parents too, so a screen inside a hidden object counts as not shown.
        return MgrFrame::Get<F>().gameObject().activeInHierarchy();
    }
    // A null object counts as not shown, so a destroyed or unassigned one needs no separate check;
    // the overload for references below keeps the same rule.
    static bool Shows(const platform::GameObject* obj) { return obj && obj->activeInHierarchy(); }
    template <class C>
    static bool Shows(const platform::Ref<C>& c) {
        return c && c->gameObject().activeInHierarchy();
    }

    void Select(int book, int chapter, int level) {
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
    }

    // The game screen on the selected level, straight from the home screen.
    void Play(int book, int chapter, int level) {
        Select(book, chapter, level);
        // Goes straight to the game screen, so neither the story nor the loading screen delays the
        // level, even for level index 0.
        MgrFrame::Transition(MgrFrame::Get<FrameHome>(), gameScreen(), 0, 0);
        h.Step(3);
        ASSERT_TRUE(mgr().gameModel);
    }

    // Ends the level (every point found, or given up) and opens its ending as the game screen does.
    template <class Ending>
    Ending& EndLevel(bool win) {
        // Winning goes through the normal rule: each point of the level is added, and the model is
        // expected to reach its end within two frames. Losing calls End directly.
        if (win) {
            // A night level plays once its opening is over.
            EXPECT_TRUE(h.RunUntil([&] { return game().state == GameModel::State::Play; }, 8));
            for (int i = 0; i < static_cast<int>(game().level->pointList.size()); ++i) game().AddPoint(i);
            h.Step(2);
        } else {
            game().End();
        }
        // A non-fatal check, because the fatal kind cannot be used in a function that returns a
        // value.
        EXPECT_EQ(game().state, GameModel::State::End);
        Ending& ending = MgrFrame::Get<Ending>();
        ending.Open();
        // One frame only, so the ending is still sliding in on return; tests that tap its buttons
        // first run for kSlide.
        h.Step(1);
        return ending;
    }

    int StoredCoins() {
        h.prefs().WaitForWrites();  // Save hands off; the write lands on the writer thread
        // A second store opened on the same file sees only what reached the disk, so a change held
        // in memory alone does not pass. A missing entry reads as -1, which cannot be mistaken for
        // zero coins.
        platform::PrefStore onDisk(h.prefs().File());
        return onDisk.GetInt("Coin", -1);
    }

    harness::Harness h;
};

// ---- The story before a chapter's first level ----

std::vector<std::string> ChildNames(const platform::Transform& t) {
    // Direct children only, in sibling order, which is enough to tell whether a story was made
    // from a given template.
    std::vector<std::string> names;
    for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i).gameObject().name());
    return names;
}

TEST_F(StoryScreensTest, TheStoryOfTheSelectedBookPlaysThenLeavesByItselfForTheGame) {
    Select(1, 0, 0);
    mgr().ToFrameGame(MgrFrame::Get<FrameHome>());
    h.RunFor(0.7f);
    auto& story = MgrFrame::Get<FrameAnimation>();
    ASSERT_TRUE(Shows<FrameAnimation>());
    ASSERT_TRUE(story.storyAni);
    // The second book's template, drawn behind the banner and the dialog.
    const AniSystem* original = platform::Resources::Load<AniSystem>("book2/story/story1");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(ChildNames(story.storyAni->transform()), ChildNames(original->transform()));
    EXPECT_EQ(story.storyAni->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(story.textTitle->text(), mgr().books[1]->chapterList[0].title);
    EXPECT_EQ(story.textDesc->text(), mgr().books[1]->chapterList[0].description);

    // The story's own line of the title, which shows while the story plays.
    const platform::Text* sceneTitle = nullptr;
    for (const platform::Text* text : story.storyAni->GetComponentsInChildren<platform::Text>(true)) {
        if (text->text() == story.textTitle->text()) sceneTitle = text;
    }
    ASSERT_NE(sceneTitle, nullptr) << "the template writes the chapter's title";
    EXPECT_GT(sceneTitle->color().a, 0.9f);
    EXPECT_FALSE(story.dialogRect->gameObject().activeSelf()) << "folded, the dialog does not draw";

    // Until the story, the banner and the dialog are in, a tap does nothing.
    EXPECT_FALSE(story.buttonSkip->interactable());
    h.Tap(story.buttonSkip);
    ASSERT_TRUE(h.RunUntil([&] { return story.buttonSkip->interactable(); }, 20));
    EXPECT_TRUE(Shows<FrameAnimation>());
    EXPECT_NEAR(story.titleRect->anchoredPosition().y, story.titleMove->end.y, 0.5f);
    EXPECT_FLOAT_EQ(story.dialogRect->localScale().y, 1);
    // The banner has taken the title over: it shows once.
    EXPECT_FLOAT_EQ(sceneTitle->color().a, 0);
    for (const platform::Text* text : story.storyAni->GetComponentsInChildren<platform::Text>(true)) {
        if (text != sceneTitle) {
            EXPECT_GT(text->color().a, 0) << text->text() << " keeps its colour";
        }
    }

    // Ten seconds later it leaves by itself: out of the screen, then the game on the selected level.
    h.RunFor(9.8f);
    EXPECT_TRUE(story.buttonSkip->interactable()) << "still waiting";
    ASSERT_TRUE(h.RunUntil([&] { return Shows<FrameGame>() && !Shows<FrameAnimation>(); }, 10));
    h.Step(2);
    EXPECT_FALSE(story.storyAni) << "the story goes with the screen";
    EXPECT_NEAR(story.titleRect->anchoredPosition().y, story.titleMove->start.y, 0.5f) << "the banner hid again";
    EXPECT_FLOAT_EQ(story.dialogRect->localScale().y, 0);
    EXPECT_FALSE(story.dialogRect->gameObject().activeSelf());
    EXPECT_EQ(game().bookIndex, 1);
    EXPECT_EQ(game().chapterIndex, 0);
    EXPECT_EQ(game().levelIndex, 0);
}

TEST_F(StoryScreensTest, ATapSkipsTheStoryAndItLeavesOnlyOnce) {
    Select(0, 1, 0);
    mgr().ToFrameGame(MgrFrame::Get<FrameHome>());
    h.RunFor(0.7f);
    auto& story = MgrFrame::Get<FrameAnimation>();
    ASSERT_TRUE(h.RunUntil([&] { return story.buttonSkip->interactable(); }, 20));
    // A tap just before the wait would have ended: the screen leaves once, with one fade.
    h.RunFor(9.5f);
    h.Tap(story.buttonSkip);
    EXPECT_FALSE(story.buttonSkip->interactable());
    const auto fading = [] { return MgrFrame::fadeBg && MgrFrame::fadeBg->gameObject().activeSelf(); };
    ASSERT_TRUE(h.RunUntil([&] { return Shows<FrameGame>() && !fading(); }, 8));
    EXPECT_FALSE(h.RunUntil(fading, 3)) << "a second leave fades again";
    EXPECT_FALSE(Shows<FrameAnimation>());
    ASSERT_EQ(h.Events("level_start").size(), 1u);
    EXPECT_EQ(game().chapterIndex, 1);
}

// ---- The win ending ----

struct WinCase {
    // Used as the suffix of the test's name, so it has to be unique and made of characters allowed
    // in a test name.
    const char* name;
    int unlockedLevel;  // the unlock position in chapter 1 of book 1 before level 2 is won
    bool hintAd;        // a hint ad was started during the level
    bool awarded;
};

class WinAward : public StoryScreensTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinAward, OnlyAFirstClearWithoutAHintAdOffersTheCoins) {
    const WinCase& c = GetParam();
    player().unLockLevel = c.unlockedLevel;
    player().Save();
    Play(0, 0, 1);
    if (c.hintAd) {
        PlayerModel::IsPlayAdUnlockHint(true);
        h.Tap(gameScreen().buttonHint);
        ASSERT_TRUE(game().unlockHint);
        ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    }
    const int coins = player().coin;
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);

    EXPECT_EQ(Shows(win.goAwardCoin.get()), c.awarded);
    EXPECT_EQ(Shows(win.buttons), !c.awarded);
    EXPECT_EQ(win.buttonShop->textNum->text(), std::to_string(coins));
    if (c.awarded) {
        EXPECT_EQ(win.textAddCoin->text(), "30");
    }
    h.Tap(c.awarded ? win.buttonCoin : win.buttonList);
    h.RunFor(1.5f);
    EXPECT_EQ(StoredCoins(), coins + (c.awarded ? 30 : 0));
}

// The last argument names the cases after their name field in place of a running number, so a
// failing case can be recognised in the report.
INSTANTIATE_TEST_SUITE_P(StoryScreens, WinAward,
                         ::testing::Values(WinCase{"FirstClear", 1, false, true}, WinCase{"Replay", 2, false, false},
                                           WinCase{"AfterAHintAd", 1, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoryScreensTest, TakingTheCoinsCountsThemIntoTheCounterThenShowsTheWayOn) {
    player().unLockLevel = 1;
    player().Save();
    Play(0, 0, 1);
    const int coins = player().coin;
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipWin), 1) << "not the chapter's last level";
    h.Tap(win.buttonCoin);
    EXPECT_EQ(StoredCoins(), coins + 30) << "stored at once";
    EXPECT_FALSE(Shows(win.buttonCoin));
    EXPECT_FALSE(Shows(win.buttonAd));
    // Coins land one by one: the offer counts down as the counter counts up.
    ASSERT_TRUE(h.RunUntil([&] { return win.buttonShop->AddProgess() == 1; }, 2));
    EXPECT_EQ(win.textAddCoin->text(), "20");
    EXPECT_EQ(win.buttonShop->textNum->text(), std::to_string(coins + 10));
    EXPECT_FALSE(Shows(win.buttons));
    ASSERT_TRUE(h.RunUntil([&] { return Shows(win.buttons); }, 2));
    EXPECT_EQ(win.buttonShop->textNum->text(), std::to_string(coins + 30));
    EXPECT_FALSE(Shows(win.textAddCoin));
    EXPECT_TRUE(Shows(win.buttons));
    // Tapping again where the offer was pays nothing more.
    h.Tap(win.buttonCoin);
    h.RunFor(1.5f);
    EXPECT_EQ(StoredCoins(), coins + 30);
}

// The stars of a win: they fly while the award can be taken, are gone once the burst is over, and
// every showing flies them the same way at the same moments.
TEST_F(StoryScreensTest, TheWinsStarsBurstTheSameWayEachTimeTakeNoTapAndGo) {
    player().unLockLevel = 1;
    player().Save();
    Play(0, 0, 1);
    auto& win = EndLevel<FrameEndingWin>(true);
    auto* burst = win.gameObject().GetComponentInChildren<AniStarBurst>();
    ASSERT_TRUE(burst && burst->starTemplate);
    platform::Transform& stars = burst->transform();
    // Where each star is, how large and whether it shows, at one moment of the burst.
    auto poses = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < stars.childCount(); ++i) {
            const platform::GameObject& star = stars.GetChild(i).gameObject();
            if (!star.name().ends_with("(Clone)")) continue;
            const auto p = platform::UI::RectOf(star).anchoredPosition();
            out.push_back(std::to_string(star.activeSelf()) + " " + std::to_string(std::lround(p.x)) + "," +
                          std::to_string(std::lround(p.y)) + " " +
                          std::to_string(std::lround(star.transform().localScale().x * 100)));
        }
        return out;
    };
    ASSERT_TRUE(h.RunUntil([&] { return burst->elapsed() >= 0.9f; }, 2));
    const std::vector<std::string> first = poses();
    ASSERT_EQ(first.size(), static_cast<size_t>(burst->count));
    EXPECT_GE(std::count_if(first.begin(), first.end(), [](const std::string& p) { return p[0] == '1'; }), 6)
        << "the stars are in flight";
    EXPECT_TRUE(Shows(burst->imageRays));

    const int coins = player().coin;
    h.Tap(win.buttonCoin);
    EXPECT_EQ(player().coin, coins + 30) << "the stars take no tap from the award";
    ASSERT_TRUE(h.RunUntil([&] { return !burst->playing(); }, 3));
    for (const std::string& p : poses()) EXPECT_EQ(p[0], '0') << "a star still shows after the burst: " << p;
    EXPECT_FALSE(Shows(burst->imageRays));

    win.Close();
    h.RunFor(kSlide);
    win.Open();
    h.Step(1);
    ASSERT_TRUE(h.RunUntil([&] { return burst->elapsed() >= 0.9f; }, 2));
    EXPECT_EQ(poses(), first) << "the same burst again";
}

TEST_F(StoryScreensTest, WatchingTheAdPaysFiveTimesTheAwardButAnotherScreensAdPaysNothing) {
    player().unLockLevel = 1;
    player().Save();
    Play(0, 0, 1);
    const int coins = player().coin;
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);
    ads::AdElement& rewarded = ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front());
    ASSERT_EQ(rewarded.GetAdState(), ads::AdState::Loaded);
    EXPECT_TRUE(Shows(win.goAdCoin.get()));
    EXPECT_FALSE(Shows(win.goAdLoading.get()));

    // A video some other screen started pays its own reward, not this award.
    rewarded.Show();
    ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    h.RunFor(1.5f);
    EXPECT_EQ(StoredCoins(), coins);
    ASSERT_TRUE(Shows(win.buttonAd));

    ASSERT_TRUE(h.RunUntil([&] { return Shows(win.goAdCoin.get()); }, 10)) << "the next video loads";
    h.Tap(win.buttonAd);
    ASSERT_TRUE(h.RunUntil([&] { return StoredCoins() == coins + 150; }, 60));
    h.RunFor(1.5f);
    EXPECT_EQ(win.buttonShop->textNum->text(), std::to_string(coins + 150));
    EXPECT_FALSE(Shows(win.buttonCoin));
    EXPECT_FALSE(Shows(win.buttonAd));
    EXPECT_TRUE(Shows(win.buttons));
    h.RunFor(2);
    EXPECT_EQ(StoredCoins(), coins + 150);
}

// The reward may come after the video closed, and twice: the award is still paid, once.
TEST_F(StoryScreensTest, AnAwardVideoPayingAfterItsCloseStillPaysFiveTimesTheAwardOnce) {
    player().unLockLevel = 1;
    player().Save();
    Play(0, 0, 1);
    const int coins = player().coin;
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);
    ASSERT_TRUE(Shows(win.goAdCoin.get()));
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 2.0f);
    h.ads().DuplicateNext(platform::AdCallback::RewardGiven);
    h.Tap(win.buttonAd);
    ASSERT_TRUE(h.ads().Running());
    ASSERT_TRUE(h.RunUntil([] { return !platform::AdMediationSdk::Current().Running(); }, 60));
    h.Step(2);
    EXPECT_EQ(StoredCoins(), coins) << "the reward has not come yet";
    h.RunFor(2.5f);
    EXPECT_EQ(StoredCoins(), coins + 150);
    h.RunFor(1.5f);
    EXPECT_TRUE(Shows(win.buttons));
    EXPECT_EQ(StoredCoins(), coins + 150);
}

TEST_F(StoryScreensTest, TheChaptersCluesShowFoundOnesAndCoverTheRest) {
    // The first of the two levels of book 1's third chapter, first cleared now: its clue is found,
    // the second level's is covered and the spare slot stays hidden.
    player().unLockChapter = 2;
    player().Save();
    Play(0, 2, 0);
    auto& win = EndLevel<FrameEndingWin>(true);
    const InfoChapter& chapter = mgr().books[0]->chapterList[2];
    // Two clues for three slots give the loop one case of each kind: found, covered and spare.
    // Both sizes are asserted first because the loop relies on them.
    ASSERT_EQ(chapter.levelClueList.size(), 2u);
    ASSERT_EQ(win.clueList.size(), 3u);
    for (size_t i = 0; i < win.clueList.size(); ++i) {
        SCOPED_TRACE(i);
        EndingClue& slot = *win.clueList[i];
        if (i >= chapter.levelClueList.size()) {
            EXPECT_FALSE(slot.gameObject().activeSelf());
            continue;
        }
        ASSERT_TRUE(slot.gameObject().activeSelf());
        ASSERT_TRUE(slot.imageClue->sprite());
        EXPECT_EQ(slot.imageClue->sprite()->name, chapter.levelClueList[i].clue);
        // The clue's level counts from 1. With only level 1 won, a clue of level 1 is open and one
        // of level 2 is covered.
        EXPECT_EQ(slot.IsCovered(), chapter.levelClueList[i].level > 1);
    }
    // The actor of the chapter, and the selection already on the next level.
    ASSERT_TRUE(win.imageActor->sprite());
    EXPECT_EQ(win.imageActor->sprite()->name, "ending_correct");
    // Winning index 0 moves the selection to index 1 within the same chapter, before a button is
    // tapped.
    EXPECT_EQ(mgr().selectChapterIndex, 2);
    EXPECT_EQ(mgr().selectLevelIndex, 1);
}

TEST_F(StoryScreensTest, NextAfterAChaptersLastLevelPlaysTheNextChapterAfterItsStory) {
    const int last = mgr().books[0]->chapterList[0].levelCount - 1;
    player().unLockLevel = last;
    player().Save();
    Play(0, 0, last);
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipFinish), 1);
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipWin), 0);
    for (const auto& slot : win.clueList) {
        if (slot->gameObject().activeSelf()) {
            EXPECT_FALSE(slot->IsCovered()) << "the whole chapter is solved";
        }
    }
    h.Tap(win.buttonCoin);
    h.RunFor(1.5f);
    h.Tap(win.buttonNext);
    ASSERT_TRUE(h.RunUntil([] { return Shows<FrameAnimation>(); }, 3));
    EXPECT_FALSE(Shows<FrameEndingWin>());
    auto& story = MgrFrame::Get<FrameAnimation>();
    ASSERT_TRUE(h.RunUntil([&] { return story.buttonSkip->interactable(); }, 20));
    h.Tap(story.buttonSkip);
    ASSERT_TRUE(h.RunUntil([] { return Shows<FrameGame>(); }, 8));
    h.Step(2);
    EXPECT_EQ(game().chapterIndex, 1);
    EXPECT_EQ(game().levelIndex, 0);
}

TEST_F(StoryScreensTest, ListLeavesTheGameForTheLevelList) {
    Play(0, 0, 0);
    auto& win = EndLevel<FrameEndingWin>(true);
    h.RunFor(kSlide);
    h.Tap(win.buttonCoin);
    h.RunFor(1.5f);
    h.Tap(win.buttonList);
    h.RunFor(1.5f);
    EXPECT_TRUE(Shows<FrameLevelList>());
    EXPECT_FALSE(Shows<FrameGame>());
    EXPECT_FALSE(Shows<FrameEndingWin>());
}

// ---- The failure ending ----

TEST_F(StoryScreensTest, TheLostLifeFadesAwayAndReplayShowsHalfASecondAfterOpening) {
    Play(0, 0, 0);
    ASSERT_EQ(player().live, 5);
    auto& fail = EndLevel<FrameEndingFail>(false);
    ASSERT_EQ(player().live, 4);
    EXPECT_FALSE(Shows(fail.buttonReplay));
    EXPECT_FALSE(Shows(fail.textLiveFade));
    const auto& fails = mgr().books[0]->game.failList;
    EXPECT_NE(std::find(fails.begin(), fails.end(), fail.textFail->text()), fails.end());
    ASSERT_TRUE(fail.imageActor->sprite());
    EXPECT_EQ(fail.imageActor->sprite()->name, "ending_wrong");

    ASSERT_TRUE(h.RunUntil([&] { return Shows(fail.textLiveFade); }, 1));
    const float startY = fail.textLiveFade->rectTransform()->anchoredPosition().y;
    EXPECT_EQ(fail.textLive->text(), "5") << "the count before the loss";
    EXPECT_EQ(fail.textLiveFade->text(), "5");
    EXPECT_EQ(h.OneShots(MgrSound::ins->clipGameOver), 1);
    h.RunFor(0.4f);
    EXPECT_FALSE(Shows(fail.buttonReplay));
    h.RunFor(0.2f);
    EXPECT_TRUE(Shows(fail.buttonReplay));
    EXPECT_EQ(fail.textLive->text(), "4");
    h.RunFor(0.5f);
    EXPECT_FALSE(Shows(fail.textLiveFade));
    EXPECT_NEAR(fail.textLiveFade->rectTransform()->anchoredPosition().y, startY - 150, 0.5f);
    EXPECT_NEAR(fail.textLiveFade->color().a, 0, 1e-4f);
}

struct ReplayCase {
    const char* name;
    // Counted before the failure, which takes one: 3 leaves 2 and replay works, 1 leaves none and
    // replay opens the lives screen.
    int livesBefore;
    bool toLives;  // the lives screen opens and the ending stays
};

class FailReplay : public StoryScreensTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(FailReplay, ReplayNeedsALifeLeft) {
    const ReplayCase& c = GetParam();
    player().live = c.livesBefore;
    player().Save();
    Play(0, 0, 0);
    auto& fail = EndLevel<FrameEndingFail>(false);
    h.RunFor(kSlide + 0.6f);
    h.Tap(fail.buttonReplay);
    h.RunFor(1.5f);
    EXPECT_EQ(Shows<FrameLive>(), c.toLives);
    EXPECT_EQ(Shows<FrameEndingFail>(), c.toLives);
    EXPECT_EQ(Shows<FrameLevelLoading>(), !c.toLives);
    EXPECT_EQ(Shows<FrameGame>(), c.toLives);
    EXPECT_EQ(mgr().selectLevelIndex, 0) << "the same level again";
}

// Each case runs as a test of its own with a newly built scene, so the lives spent in one do not
// reach the other.
INSTANTIATE_TEST_SUITE_P(StoryScreens, FailReplay,
                         ::testing::Values(ReplayCase{"WithLivesLeft", 3, false}, ReplayCase{"WithNone", 1, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---- The report popup ----

TEST_F(StoryScreensTest, AVoteThanksAndClosesHalfASecondLater) {
    Play(1, 0, 2);
    for (bool like : {true, false}) {
        SCOPED_TRACE(like ? "like" : "dislike");
        auto& report = MgrFrame::Get<FrameReport>();
        const size_t opens = h.Events("report_open").size();
        report.Open();
        h.RunFor(kSlide);
        ASSERT_EQ(h.Events("report_open").size(), opens + 1);
        EXPECT_FALSE(h.Events("report_open").back().valueToSum.has_value());
        EXPECT_FALSE(h.Events("report_open").back().parameters.has_value());
        EXPECT_TRUE(Shows(report.goQuestion.get()));
        EXPECT_FALSE(Shows(report.textThanks));

        h.Tap(like ? report.buttonLike : report.buttonDislike);
        EXPECT_TRUE(Shows(report.textThanks));
        EXPECT_FALSE(Shows(report.goQuestion.get()));
        const auto click = h.Events("report_click").back();
        EXPECT_EQ(click.valueToSum, 1.0f);
        const platform::AppEventParameters expected{{"like", like ? 1 : 0}, {"book", 2}, {"chapter", 1}, {"level", 3}};
        EXPECT_EQ(click.parameters, expected);
        h.RunFor(0.35f);
        EXPECT_TRUE(report.GetComponent<ComPopFrame>()->enabled()) << "not closing yet";
        h.RunFor(0.25f);
        EXPECT_FALSE(report.GetComponent<ComPopFrame>()->enabled()) << "closing";
        h.RunFor(kSlide);
        EXPECT_FALSE(Shows<FrameReport>());
    }
}

TEST_F(StoryScreensTest, ClosingAfterAVoteCancelsTheWait) {
    Play(0, 0, 0);
    auto& report = MgrFrame::Get<FrameReport>();
    report.Open();
    h.RunFor(kSlide);
    h.Tap(report.buttonLike);
    h.Tap(report.buttonClose);
    // Opened again while it slides out: the cancelled wait must not close it.
    h.RunFor(0.2f);
    report.Open();
    h.RunFor(1.5f);
    EXPECT_TRUE(Shows<FrameReport>());
    EXPECT_TRUE(report.GetComponent<ComPopFrame>()->enabled());
}

}  // namespace
