// The success and failure screens as a player meets them: the coin draw and the reward marks across
// won levels, the revive offer and its countdown after a lost one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "knife/screens/SucceedUI.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using resultstest::ResultsGame;

class SuccessScreen : public ResultsGame {
protected:
    int LitMarks() {
        int lit = 0;
        for (int i = 1; i <= 3; ++i)
            lit += At("Succeed/Marks/Mark_" + std::to_string(i) + "/Mark").activeSelf() ? 1 : 0;
        return lit;
    }
    int Drawn() { return std::stoi(TextOf("Succeed/MoneyBg/RandomeMoney")); }
};

TEST_F(SuccessScreen, PaysTheDrawnCoinsAndTwoSecondsLaterOpensTheMenuWithAnInterstitial) {
    SetMoney(100);
    const int score = Win(4);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Succeed"});
    EXPECT_EQ(TextOf("Succeed/LevelText"), "5") << "the finish already stored the next level";
    EXPECT_EQ(TextOf("Succeed/ScoreText"), std::to_string(score));
    EXPECT_GT(score, 0);
    const int drawn = Drawn();
    EXPECT_GE(drawn, 20);
    EXPECT_LE(drawn, 39);
    EXPECT_EQ(TextOf("Succeed/CoinBar/MoneyText"), "100");
    EXPECT_TRUE(Active("Succeed/ContinueButton"));
    EXPECT_TRUE(Get<platform::ParticleSystem>("Succeed/Particles").isPlaying()) << "the celebration plays";

    ASSERT_TRUE(h.RunUntil(
        [this] { return Placement(ads::SdkNetConst::InterstitialAdUnits).GetAdState() == ads::AdState::Loaded; }, 5));
    const int shows = InterstitialShows();
    Click("Succeed/ContinueButton");
    EXPECT_EQ(Money(), 100 + drawn) << "paid at once";
    EXPECT_FALSE(Active("Succeed/ContinueButton")) << "collecting works once";

    h.RunFor(1.9f);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Succeed"});
    EXPECT_EQ(TextOf("Succeed/CoinBar/MoneyText"), std::to_string(100 + drawn)) << "the counter has arrived";
    h.RunFor(0.2f);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(InterstitialShows(), shows + 1);
    EXPECT_TRUE(root().GameStart()) << "the next level runs behind the menu";
    EXPECT_FALSE(root().player->GameStart()) << "without taking touches";
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 5);
    EXPECT_EQ(Money(), 100 + drawn) << "nothing paid twice";
}

// The marks live on the panel, which survives the reload after every won level: they add up over
// wins until the third opens the reward screen, and the next success screen starts from none.
TEST_F(SuccessScreen, ThreeLitMarksAcrossWinsOpenTheRewardScreenThenStartOver) {
    platform::Ref<platform::GameObject> panel = &Panel("Succeed");
    int lit = 0;
    int wins = 0;
    bool rewardSeen = false;
    for (; wins < 20 && !rewardSeen; ++wins) {
        Win(1 + wins % 4);  // no gold levels: their board comes as fast
        ASSERT_TRUE(panel) << "the panel survives the reload";
        EXPECT_EQ(&Panel("Succeed"), panel.get());
        const int now = LitMarks();
        EXPECT_TRUE(now == lit || now == lit + 1) << "win " << wins << ": " << lit << " -> " << now;
        lit = now;

        h.RunUntil(
            [this] { return Placement(ads::SdkNetConst::InterstitialAdUnits).GetAdState() == ads::AdState::Loaded; },
            6);
        const int shows = InterstitialShows();
        Click("Succeed/ContinueButton");
        h.RunFor(2.1f);
        if (lit == 3) {
            EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Reward"});
            EXPECT_EQ(InterstitialShows(), shows) << "no interstitial before the reward screen";
            rewardSeen = true;
        } else {
            EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
            EXPECT_EQ(InterstitialShows(), shows + 1) << "win " << wins << " with " << lit << " marks";
        }
    }
    ASSERT_TRUE(rewardSeen) << "a mark lights on two wins in three";
    EXPECT_GE(wins, 3);

    // Through the boxes and out again to the menu.
    for (int i = 1; i <= 3; ++i) Click("Reward/Boxes/Box_" + std::to_string(i));
    h.RunFor(4.1f);
    Click("Reward/ExitButton");
    ASSERT_EQ(ActivePanels(), std::vector<std::string>{"Main"});

    Win(2);
    EXPECT_LE(LitMarks(), 1) << "the marks start over after the reward screen";
}

class FailureScreen : public ResultsGame {};
class FailureWithoutVideo : public ResultsGame {
protected:
    FailureWithoutVideo() : ResultsGame("never") {}
};

TEST_F(FailureScreen, WithAVideoReadyTheReviveShowsAtTwoSecondsAndTheDeclineAtFive) {
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    const float openedAt = platform::Time::time();
    auto& fill = Get<platform::Image>("Faile/AdsObject/Countdown");
    EXPECT_TRUE(Active("Faile/AdsObject"));
    EXPECT_FALSE(Active("Faile/ExitButton")) << "no leaving at once while a video is on offer";
    EXPECT_FALSE(Active("Faile/AdsObject/RewardButton"));
    EXPECT_FALSE(Active("Faile/ThanksButton"));

    h.RunUntil([&] { return platform::Time::time() - openedAt >= 1.9f; }, 3);
    EXPECT_FALSE(Active("Faile/AdsObject/RewardButton"));
    EXPECT_NEAR(fill.fillAmount(), 0.38f, 0.03f) << "a full turn takes five seconds";
    h.RunUntil([&] { return platform::Time::time() - openedAt >= 2.1f; }, 1);
    EXPECT_TRUE(Active("Faile/AdsObject/RewardButton"));

    h.RunUntil([&] { return platform::Time::time() - openedAt >= 4.9f; }, 4);
    EXPECT_FALSE(Active("Faile/ThanksButton"));
    EXPECT_LT(fill.fillAmount(), 1.0f);
    h.RunUntil([&] { return platform::Time::time() - openedAt >= 5.1f; }, 1);
    EXPECT_TRUE(Active("Faile/ThanksButton"));
    EXPECT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_FALSE(Active("Faile/ExitButton"));

    // Declining: back to the menu, the same level drawn again behind it.
    Click("Faile/ThanksButton");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 3);
    EXPECT_TRUE(root().GameStart());
    EXPECT_FALSE(root().player->GameStart());
    EXPECT_TRUE(h.log().Contains("Faile: no revive; back to the menu"));
}

TEST_F(FailureWithoutVideo, OnlyTheLeaveButtonShowsAndTheCountdownStandsStill) {
    Lose(2);
    EXPECT_FALSE(Active("Faile/AdsObject"));
    EXPECT_TRUE(Active("Faile/ExitButton"));
    h.RunFor(6);
    EXPECT_EQ(Get<platform::Image>("Faile/AdsObject/Countdown").fillAmount(), 0.0f);
    EXPECT_FALSE(Active("Faile/ThanksButton"));
    EXPECT_FALSE(Active("Faile/AdsObject/RewardButton"));

    Click("Faile/ExitButton");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 2) << "a lost level is played again";
    EXPECT_TRUE(root().GameStart()) << "drawn again behind the menu";
    EXPECT_FALSE(root().player->GameStart());
}

TEST_F(FailureWithoutVideo, ALaterFailureWithAVideoReadyOffersTheReviveAgain) {
    Lose(2);
    ASSERT_FALSE(Active("Faile/AdsObject"));
    Click("Faile/ExitButton");

    h.ads().Configure(*platform::AdMediationSettings::Preset("always"));
    ASSERT_TRUE(WaitForVideoReady()) << "the network fills again";
    Lose(2);
    EXPECT_TRUE(Active("Faile/AdsObject"));
    EXPECT_FALSE(Active("Faile/ExitButton"));
    h.RunFor(2.1f);
    EXPECT_TRUE(Active("Faile/AdsObject/RewardButton"));
}

// A revive resumes the same run: score, targets and their completion are kept, the HUD's fills start
// from zero again.
TEST_F(FailureScreen, AWatchedVideoRevivesTheRunWhereItStopped) {
    ASSERT_TRUE(WaitForVideoReady());
    Play(3);
    const auto targets = root().RandSelectFruits();
    ASSERT_EQ(targets.size(), 3u);
    Cut(targets[0].orignName, 6);
    const float fillBefore = Get<platform::Image>("Game/Target_1/fruit_fill").fillAmount();
    EXPECT_GT(fillBefore, 0.0f);
    LoseRun();
    const int score = root().CurtScore();
    const int money = Money();
    EXPECT_GT(score, 0);

    h.RunFor(2.1f);
    Click("Faile/AdsObject/RewardButton");
    EXPECT_TRUE(h.log().Contains("观看激励视频，复活"));
    ASSERT_TRUE(WatchVideo());
    h.Step(2);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Game"});
    EXPECT_TRUE(root().GameStart());
    EXPECT_TRUE(root().player->GameStart()) << "touches drive the knife again";
    EXPECT_FALSE(root().kinef->CrashMode);
    EXPECT_EQ(root().CurtScore(), score);
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 3);
    ASSERT_EQ(root().RandSelectFruits().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(root().RandSelectFruits()[i].name, targets[i].name);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Get<platform::Image>("Game/Target_" + std::to_string(i) + "/fruit_fill").fillAmount(), 0.0f);
    }
    EXPECT_EQ(Money(), money) << "the shop's video reward does not pay for a revive";
}

// The revive video's reward may come after its close, and twice: the run is revived, once.
TEST_F(FailureScreen, AReviveVideoPayingAfterItsCloseStillRevivesTheRun) {
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    h.RunFor(2.1f);
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 2.0f);
    h.ads().DuplicateNext(platform::AdCallback::RewardGiven);
    Click("Faile/AdsObject/RewardButton");
    ASSERT_TRUE(h.ads().Running().has_value());
    WaitForAdToClose();
    EXPECT_FALSE(root().player->GameStart()) << "the reward has not come yet";
    ASSERT_TRUE(h.RunUntil([this] { return root().player->GameStart(); }, 3));
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Game"});
    EXPECT_FALSE(h.log().Contains("Faile: the revive video paid after the panel closed"));
}

// Under a full-screen ad the game stands still, as on a phone: the revive countdown waits for the
// video, while the video counts down.
TEST_F(FailureScreen, TheReviveCountdownStandsStillUnderTheVideo) {
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    h.RunFor(2.1f);
    auto& fill = Get<platform::Image>("Faile/AdsObject/Countdown");
    Click("Faile/AdsObject/RewardButton");
    ASSERT_TRUE(h.ads().Running().has_value());
    const float before = fill.fillAmount();
    const float gameTime = platform::Time::time();
    const float adLeft = h.ads().Running()->secondsLeft;
    h.RunFor(3);
    EXPECT_LT(h.ads().Running()->secondsLeft, adLeft - 2.5f) << "the ad's own countdown goes on";
    EXPECT_EQ(fill.fillAmount(), before);
    EXPECT_EQ(platform::Time::time(), gameTime);
    h.ads().CloseRunning();
    h.RunFor(1);
    EXPECT_GT(fill.fillAmount(), before) << "the countdown goes on once the ad has closed";
}

TEST_F(FailureScreen, AVideoClosedBeforeItsEndLeavesTheScreenAsItWas) {
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    h.RunFor(2.1f);
    Click("Faile/AdsObject/RewardButton");
    ASSERT_TRUE(h.ads().Running().has_value()) << "the video plays";
    h.RunFor(1);
    h.ads().CloseRunning();
    h.RunFor(4);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Faile"});
    EXPECT_FALSE(root().GameStart());
    EXPECT_TRUE(Active("Faile/ThanksButton")) << "the countdown ran on meanwhile";
}

}  // namespace

namespace {

// The pie reads as a clock: its caption names the offer and the seconds left are written over it,
// counting down with the fill; the revive button carries an ad tag.
TEST_F(FailureScreen, TheCountdownIsLabelledWithItsSecondsAndTheReviveIsMarkedAsAnAd) {
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    const float openedAt = platform::Time::time();
    EXPECT_TRUE(Active("Faile/AdsObject/CountdownCaption"));
    EXPECT_EQ(TextOf("Faile/AdsObject/CountdownCaption"), "CONTINUE?");
    EXPECT_TRUE(Active("Faile/AdsObject/Seconds"));
    EXPECT_EQ(TextOf("Faile/AdsObject/Seconds"), "5");
    struct Tick {
        float at;  // seconds after the panel opened
        const char* left;
    };
    for (const Tick& t : {Tick{0.5f, "5"}, Tick{1.5f, "4"}, Tick{2.5f, "3"}, Tick{3.5f, "2"}, Tick{4.5f, "1"},
                          Tick{5.2f, "0"}}) {
        h.RunUntil([&] { return platform::Time::time() - openedAt >= t.at; }, 6);
        EXPECT_EQ(TextOf("Faile/AdsObject/Seconds"), t.left) << t.at;
    }
    ASSERT_TRUE(Active("Faile/AdsObject/RewardButton"));
    EXPECT_TRUE(Active("Faile/AdsObject/RewardButton/AdTag"));
    EXPECT_EQ(TextOf("Faile/AdsObject/RewardButton/AdTag/Label"), "AD");

    // A later failure starts the clock from five again.
    Click("Faile/ThanksButton");
    ASSERT_TRUE(WaitForVideoReady());
    Lose(3);
    EXPECT_EQ(TextOf("Faile/AdsObject/Seconds"), "5");
}

// A praise word popped just before the knife breaks is taken down with the run: nothing praises
// the player while the knife falls apart and the failure screen comes up.
TEST_F(FailureScreen, NoPraiseWordShowsFromTheMomentOfDeath) {
    WaitForAdToClose();
    Play(3);
    // A praise word pops when more than 2 seconds of play time have passed since the last.
    h.RunFor(2.5f);
    ClearTrack();
    manager().UpdateGameUIPressProgrsss(0.95f);
    h.Step(3);
    float shown = 0;
    for (int i = 1; i <= 4; ++i) shown = std::max(shown, At("Game/Tip_" + std::to_string(i)).transform().localScale().x);
    ASSERT_GT(shown, 0.0f) << "a word is popping as the run goes on";
    PlaceAhead("Gear", 1.0f);
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([this] { return !root().GameStart(); }, 5)) << "the knife hits the gear";
    h.PointerUp();
    while (!PanelShown("Faile")) {
        for (int i = 1; i <= 4; ++i) {
            ASSERT_EQ(At("Game/Tip_" + std::to_string(i)).transform().localScale().x, 0.0f)
                << "word " << i << " at " << platform::Time::time();
        }
        ASSERT_LT(platform::Time::time(), 60.0f);
        h.Step(1);
    }
}

// The finish stores the next level before this screen opens, so its number is the next level's
// and its caption says so.
TEST_F(SuccessScreen, AfterLevelOneTheScreenNamesTheNextLevelTwo) {
    Win(1);
    EXPECT_EQ(TextOf("Succeed/Title"), "LEVEL COMPLETE");
    EXPECT_EQ(TextOf("Succeed/LevelCaption"), "NEXT LEVEL");
    EXPECT_EQ(TextOf("Succeed/LevelText"), "2");
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 2);
}

// Every opening of the screen draws once, uniformly from 20 to 39: over many openings each amount
// turns up, none outside, and none far more often than the rest.
TEST_F(SuccessScreen, TheWonCoinsAreDrawnUniformlyFrom20To39) {
    manager().ShowPannelFromName("Main", "Succeed");
    std::map<int, int> seen;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        manager().ShowPannelFromName("Succeed", "Succeed");
        ++seen[Drawn()];
    }
    ASSERT_EQ(seen.begin()->first, 20);
    ASSERT_EQ(seen.rbegin()->first, 39);
    EXPECT_EQ(seen.size(), 20u) << "every amount from 20 to 39";
    for (auto [amount, count] : seen) {
        // 100 expected each; a fair draw stays well inside this band.
        EXPECT_GT(count, 60) << amount;
        EXPECT_LT(count, 140) << amount;
    }
}

}  // namespace
