// What a new player meets: the "Hold to chop, lift to dodge" hint on runs until the first cut, and
// the balance and level on the main menu.
#include <gtest/gtest.h>

#include <string>

#include "knife/screens/FirstRunHint.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using knife::GameData;
using platform::PlayerPrefs;
using resultstest::ResultsGame;

class FirstRun : public ResultsGame {
protected:
    bool HintShows() { return Active("Game/FirstRunHint"); }
    // Leaves the failure screen without a revive, by whichever button it offers.
    void Leave() {
        if (!Active("Faile/ExitButton")) {
            ASSERT_TRUE(h.RunUntil([this] { return Active("Faile/ThanksButton"); }, 6));
        }
        Click(Active("Faile/ExitButton") ? "Faile/ExitButton" : "Faile/ThanksButton");
        ASSERT_TRUE(PanelShown("Main"));
    }
};

TEST_F(FirstRun, TheHintShowsOnRunsUntilTheFirstCutAndNeverAfter) {
    ASSERT_FALSE(PlayerPrefs::HasKey(GameData::kCutHintKey));
    EXPECT_FALSE(HintShows()) << "not behind the menu";
    Play(1);
    ASSERT_TRUE(HintShows());
    EXPECT_EQ(TextOf("Game/FirstRunHint/Caption"), "Hold to chop, lift to dodge");
    h.RunFor(1.0f);
    EXPECT_TRUE(HintShows()) << "it waits for the cut, not for time";

    // A run lost before any cut shows it again on the next.
    LoseRun();
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::kCutHintKey));
    Leave();
    WaitForAdToClose();
    Play(1);
    ASSERT_TRUE(HintShows());

    Cut("fruit_1", 2);
    EXPECT_FALSE(HintShows()) << "the first cut takes it away";
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::kCutHintKey), 1) << "and the store remembers";
    Cut("fruit_2", 2);
    EXPECT_FALSE(HintShows());

    LoseRun();
    Leave();
    WaitForAdToClose();
    Play(1);
    EXPECT_FALSE(HintShows()) << "shown once: never after the first cut";
}

// A store from before the key was kept: past level 1 the player has cut (a won level takes cuts
// of every target); at level 1 nothing tells, so the hint shows until a cut.
TEST_F(FirstRun, AStoreWithoutTheKeyShowsTheHintOnlyAtLevelOne) {
    struct Case {
        int level;
        int key;  // -1: not stored
        bool shows;
    };
    for (const Case& c : {Case{1, -1, true}, Case{2, -1, false}, Case{7, -1, false}, Case{1, 1, false},
                          Case{4, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " key " + std::to_string(c.key));
        PlayerPrefs::DeleteKey(GameData::kCutHintKey);
        if (c.key >= 0) PlayerPrefs::SetInt(GameData::kCutHintKey, c.key);
        WaitForAdToClose();
        Play(c.level);
        EXPECT_EQ(HintShows(), c.shows);
        LoseRun();
        Leave();
    }
}

TEST_F(FirstRun, TheMenuShowsTheBalanceAndTheLevelTheNextRunPlays) {
    EXPECT_EQ(TextOf("Main/CoinBar/MoneyText"), "0");
    EXPECT_EQ(TextOf("Main/LevelText"), "LEVEL 1");
    SetMoney(120);
    Win(1);
    const int drawn = std::stoi(TextOf("Succeed/MoneyBg/RandomeMoney"));
    Click("Succeed/ContinueButton");
    ASSERT_TRUE(h.RunUntil([this] { return PanelShown("Main"); }, 5));
    EXPECT_EQ(TextOf("Main/CoinBar/MoneyText"), std::to_string(120 + drawn));
    EXPECT_EQ(TextOf("Main/LevelText"), "LEVEL 2");
}

}  // namespace
