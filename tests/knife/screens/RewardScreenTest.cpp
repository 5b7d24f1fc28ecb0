// The reward screen: three tries over nine covered boxes, one of which may hold a knife still to
// win, more tries for a video, and the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "knife/screens/RewardItem.h"
#include "platform/core/Time.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using resultstest::ResultsGame;

// Drives the reward screen as a player would and reads the outcome back from active flags, texts
// and GameData. Boxes are numbered 1 to 9, and a box's number is also the id of the knife it may
// hold. The box with the knife can change from visit to visit, so tests call Open first and then
// ask KnifeBox or CoinBoxes which boxes to click. Clicks use up the tries counted by TriesLeft,
// and a watched video refills them.
class RewardScreen : public ResultsGame {
protected:
    static std::string Box(int i) { return "Reward/Boxes/Box_" + std::to_string(i); }
    knife::RewardItem& Item(int i) { return Get<knife::RewardItem>(Box(i)); }
    void Open() {
        manager().ShowPannelFromName("Main", "Reward");
        h.Step(1);
    }
    int TriesLeft() {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += Active("Reward/Tries/Try_" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    bool Covered(int i) { return At(Box(i) + "/Cover").activeSelf(); }
    bool Tappable(int i) { return Get<platform::Button>(Box(i)).interactable(); }
    // Returns 0 when no box holds a knife, which cannot be mistaken for a box because they count
    // from 1. Callers that need a knife assert at least 2, so a 0 stops the test before it reaches
    // Box(0).
    int KnifeBox() {
        for (int i = 1; i <= 9; ++i) {
            if (Item(i).IsKinef()) return i;
        }
        return 0;
    }
    // Box numbers come out in ascending order, and the list is a snapshot: opening boxes later
    // does not shorten it.
    std::vector<int> CoinBoxes() {
        std::vector<int> out;
        for (int i = 1; i <= 9; ++i) {
            if (Item(i).IsMoney()) out.push_back(i);
        }
        return out;
    }
    // Opens a coin box and returns what its badge reads.
    int OpenCoinBox(int i) {
        Click(Box(i));
        EXPECT_FALSE(Covered(i));
        EXPECT_TRUE(Active(Box(i) + "/MoneyBadge"));
        EXPECT_FALSE(Active(Box(i) + "/Knife"));
        return std::stoi(TextOf(Box(i) + "/MoneyBadge/Amount"));
    }
};

TEST_F(RewardScreen, OneBoxHoldsAKnifeStillLockedPickedAmongAllOfThem) {
    ASSERT_FALSE(knife::GameData::getSkinKinefInfo(2)) << "a fresh start owns knife 1 only";
    std::set<int> seen;
    // Eighty visits make a missed knife unlikely. If the eight locked knives were equally likely,
    // the chance of missing at least one would be about 8 × (7/8)^80, roughly 1 in 5,000.
    for (int visit = 0; visit < 80; ++visit) {
        Open();
        int knives = 0;
        for (int i = 1; i <= 9; ++i) {
            EXPECT_NE(Item(i).IsKinef(), Item(i).IsMoney());
            EXPECT_EQ(Item(i).SkinId(), i);
            knives += Item(i).IsKinef() ? 1 : 0;
        }
        // Fatal, because KnifeBox returns the first match and that is only the whole answer when
        // there is exactly one.
        ASSERT_EQ(knives, 1);
        const int k = KnifeBox();
        EXPECT_GE(k, 2) << "never the knife already owned";
        seen.insert(k);
        // Back to the menu, since Open always switches from Main to Reward.
        manager().ShowPannelFromName("Reward", "Main");
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9})) << "every locked knife has its chance";

    // Knife 1 is owned from the start, so unlocking 2 to 9 leaves no locked knife to offer.
    for (int id = 2; id <= 9; ++id) knife::GameData::SetUnlockedKinefSkin(id);
    Open();
    EXPECT_EQ(CoinBoxes().size(), 9u) << "with every knife owned all boxes hold coins";
}

TEST_F(RewardScreen, ThreeCoinBoxesPayWhatTheyShowAndTheWayOutWaitsFourSeconds) {
    SetMoney(50);
    Open();
    EXPECT_EQ(TriesLeft(), 3);
    EXPECT_FALSE(Active("Reward/ExitButton"));
    EXPECT_FALSE(Active("Reward/AdsButton"));
    const std::vector<int> coins = CoinBoxes();
    // The test needs four coin boxes: three to open and coins[3] to find closed afterwards. Eight
    // is what remains beside one knife.
    ASSERT_GE(coins.size(), 8u);

    int paid = 0;
    for (int n = 0; n < 3; ++n) {
        const int amount = OpenCoinBox(coins[n]);
        EXPECT_GE(amount, 15);
        EXPECT_LE(amount, 44);
        paid += amount;
        // Money() must be right at once; the counter on screen may lag and is only compared at the
        // end of the test.
        EXPECT_EQ(Money(), 50 + paid) << "each box pays as it opens";
        EXPECT_FALSE(Tappable(coins[n]));
        if (n < 2) {
            EXPECT_EQ(TriesLeft(), 2 - n);
        }
    }
    // Follows from the range of one box: 3 × 15 = 45 and 3 × 44 = 132.
    EXPECT_GE(paid, 45);
    EXPECT_LE(paid, 132);
    EXPECT_EQ(TriesLeft(), 0);
    EXPECT_TRUE(Active("Reward/AdsButton"));
    EXPECT_FALSE(Active("Reward/ExitButton"));
    EXPECT_TRUE(h.log().Contains("Reward: every box opened: no"));

    // The tries are used up: a closed box no longer opens.
    const int closed = coins[3];
    // The flag and the effect are checked separately: the click is sent anyway and must leave both
    // the cover and the money as they were.
    EXPECT_FALSE(Tappable(closed));
    Click(Box(closed));
    EXPECT_TRUE(Covered(closed));
    EXPECT_EQ(Money(), 50 + paid);

    // The wait is timed from the third box. Checking at 3.8 and 4.1 seconds brackets the four
    // seconds and leaves room for the length of a frame.
    const float usedAt = platform::Time::time();
    h.RunUntil([&] { return platform::Time::time() - usedAt >= 3.8f; }, 5);
    EXPECT_FALSE(Active("Reward/ExitButton"));
    h.RunUntil([&] { return platform::Time::time() - usedAt >= 4.1f; }, 1);
    EXPECT_TRUE(Active("Reward/ExitButton"));
    EXPECT_EQ(TextOf("Reward/CoinBar/MoneyText"), std::to_string(50 + paid)) << "the counter has caught up";
}

TEST_F(RewardScreen, TheKnifeBoxUnlocksAndSelectsItsKnifeAndPaysNoCoins) {
    SetMoney(70);
    Open();
    const int k = KnifeBox();
    ASSERT_GE(k, 2);
    Click(Box(k));
    EXPECT_TRUE(knife::GameData::getSkinKinefInfo(k));
    EXPECT_EQ(knife::GameData::getSelectKinefSkin(), k);
    EXPECT_EQ(Money(), 70);
    EXPECT_TRUE(Active(Box(k) + "/Knife"));
    EXPECT_EQ(SpriteOf(Box(k) + "/Knife"), std::to_string(k));
    EXPECT_FALSE(Active(Box(k) + "/MoneyBadge"));
    // Find gives null when there is no such child, so the test stops before using the pointer.
    platform::Transform* skin = root().kinef->transform().Find("kinef_" + std::to_string(k));
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->gameObject().activeSelf()) << "the knife on the road carries it";
    // A knife costs one try, just as coins do.
    EXPECT_EQ(TriesLeft(), 2);
}

TEST_F(RewardScreen, EachVideoGivesThreeMoreTriesOverTheBoxesStillClosed) {
    Open();
    for (int round = 0; round < 3; ++round) {
        // Round 0 opens boxes 1 to 3, round 1 opens 4 to 6 and round 2 opens 7 to 9, so no click
        // lands on a box that is already open.
        for (int i = 1; i <= 3; ++i) Click(Box(3 * round + i));
        EXPECT_EQ(TriesLeft(), 0);
        // After the ninth box no video is offered, so the last round skips the ad steps and goes
        // to the checks below the loop.
        if (round == 2) break;
        EXPECT_TRUE(Active("Reward/AdsButton")) << round;
        ASSERT_TRUE(WaitForVideoReady());
        Click("Reward/AdsButton");
        EXPECT_TRUE(h.log().Contains("播放广告"));
        ASSERT_TRUE(WatchVideo());
        h.Step(1);
        EXPECT_EQ(TriesLeft(), 3) << round;
        EXPECT_FALSE(Active("Reward/AdsButton"));
        EXPECT_FALSE(Active("Reward/ExitButton"));
        for (int i = 1; i <= 9; ++i) {
            const bool opened = i <= 3 * (round + 1);
            EXPECT_EQ(Covered(i), !opened) << i;
            EXPECT_EQ(Tappable(i), !opened) << i;
        }
        // Five seconds outlast the four-second wait that began when the tries ran out, so a timer
        // still running would have shown the exit by now.
        h.RunFor(5);
        EXPECT_FALSE(Active("Reward/ExitButton")) << "the pending wait was called off";
    }
    EXPECT_TRUE(Active("Reward/ExitButton")) << "every box is open: out at once";
    EXPECT_FALSE(Active("Reward/AdsButton"));
    EXPECT_TRUE(h.log().Contains("Reward: every box opened: yes"));
}

// The video's reward may come after its close, and twice: three more tries, once.
TEST_F(RewardScreen, AVideoPayingAfterItsCloseStillGivesThreeTriesOnce) {
    Open();
    for (int i = 1; i <= 3; ++i) Click(Box(i));
    ASSERT_EQ(TriesLeft(), 0);
    ASSERT_TRUE(WaitForVideoReady());
    // Both settings apply to the next reward callback, so they have to be in place before the
    // click starts the video.
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 2.0f);
    h.ads().DuplicateNext(platform::AdCallback::RewardGiven);
    Click("Reward/AdsButton");
    ASSERT_TRUE(h.ads().Running().has_value());
    WaitForAdToClose();
    EXPECT_EQ(TriesLeft(), 0) << "the reward has not come yet";
    ASSERT_TRUE(h.RunUntil([this] { return TriesLeft() == 3; }, 3));
    // Leaves time for the duplicate reward to arrive before the tries are read again.
    h.RunFor(1);
    EXPECT_EQ(TriesLeft(), 3);
}

TEST_F(RewardScreen, LeavingGoesToTheMenuAndTheNextVisitStartsCovered) {
    Open();
    // The state is remembered, not assumed, so the test holds whichever value the controller had.
    const bool running = root().GameStart();
    for (int i = 1; i <= 3; ++i) Click(Box(i));
    h.RunFor(4.1f);
    Click("Reward/ExitButton");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(root().GameStart(), running) << "the reward screen leaves the controller alone";
    for (int i = 1; i <= 9; ++i) {
        // The panel is closed by now, so each object's own flag is read to show that it was really
        // reset.
        EXPECT_FALSE(At(Box(i) + "/MoneyBadge").activeSelf()) << i;
        EXPECT_FALSE(At(Box(i) + "/Knife").activeSelf()) << i;
    }

    Open();
    EXPECT_EQ(TriesLeft(), 3);
    EXPECT_FALSE(Active("Reward/ExitButton"));
    EXPECT_FALSE(Active("Reward/AdsButton"));
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(Covered(i)) << i;
        EXPECT_TRUE(Tappable(i)) << i;
        EXPECT_FALSE(Item(i).owed) << i;
    }
}

}  // namespace
