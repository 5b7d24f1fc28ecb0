// The knife shop and the fruit album: the 500-coin roulette over the locked knives, selecting an
// owned knife, coins for a video, the page dots, and the album's locks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "knife/screens/KnivesUI.h"
#include "platform/ui/ScrollRect.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using resultstest::ResultsGame;

constexpr const char* kCells = "KnivesShop/ScrollView/Content/Page1/Cells/";

class KnifeShop : public ResultsGame {
protected:
    // The default argument gives the fixture the parameterless constructor that TEST_F needs,
    // while a derived fixture can still choose another ad preset.
    explicit KnifeShop(const std::string& adPreset = "always") : ResultsGame(adPreset) {}
    // Cell(5), for example, gives the path ending in "Page1/Cells/kinef_5".
    static std::string Cell(int id) { return std::string(kCells) + "kinef_" + std::to_string(id); }
    // The scroll view takes its first frame's position as where it starts from.
    void OpenShop() {
        Click("Main/KnivesButton");
        h.Step(1);
    }
    knife::KnivesUI& Shop() { return Get<knife::KnivesUI>("KnivesShop"); }
    // activeSelf reads the object's own flag, whatever the state of its parents, so this does not
    // tell whether the shop itself is open.
    bool Framed(int id) { return At(Cell(id) + "/Select").activeSelf(); }
    bool Locked(int id) { return At(Cell(id) + "/Lock").activeSelf(); }
    // Looks at the knife model in the game, not at the shop cell. A model that cannot be found
    // counts as not shown.
    bool KnifeShows(int id) {
        platform::Transform* skin = root().kinef->transform().Find("kinef_" + std::to_string(id));
        return skin && skin->gameObject().activeSelf();
    }
    // Adds to the knives already owned. Knife 1 is owned from the start, so the tests never list
    // it.
    static void Own(std::initializer_list<int> ids) {
        for (int id : ids) knife::GameData::SetUnlockedKinefSkin(id);
    }
};

struct BuyCase {
    int money;
    const char* sprite;
    bool enabled;
};

TEST_F(KnifeShop, TheBuyButtonIsGrayAndDeadBelow500AndGreenFrom500) {
    // The two cases sit on either side of the price, 499 and 500. They share one session, so each
    // round has to end back at the menu.
    for (const BuyCase& c : {BuyCase{499, "500gray", false}, BuyCase{500, "500green", true}}) {
        SetMoney(c.money);
        OpenShop();
        EXPECT_EQ(SpriteOf("KnivesShop/UnlockButton"), c.sprite) << c.money;
        EXPECT_EQ(Get<platform::Button>("KnivesShop/UnlockButton").interactable(), c.enabled) << c.money;
        if (!c.enabled) {
            Click("KnivesShop/UnlockButton");
            // A few frames pass so that a roulette wrongly started by the tap would show as not
            // idle.
            h.Step(3);
            EXPECT_TRUE(Shop().IsIdle()) << "no roulette without the coins";
            EXPECT_EQ(Money(), c.money);
        }
        Click("KnivesShop/ExitButton");
        // This is an assertion that stops the test, because the next round can open the shop only
        // from the menu.
        ASSERT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    }
}

TEST_F(KnifeShop, TheRouletteUnlocksOneLockedKnifeAndTakesTheCoinsWhenItStops) {
    // With knife 1 owned already, this leaves 7, 8 and 9 locked. The 600 coins cover one draw and
    // leave 100.
    Own({2, 3, 4, 5, 6});
    knife::GameData::SetSelectKinefSkin(2);
    SetMoney(600);
    OpenShop();
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(Locked(id), id >= 7) << id;
    EXPECT_TRUE(Framed(2));

    Click("KnivesShop/UnlockButton");
    int frames = 0;
    // The limit of 300 frames turns a roulette that never stops into a failed range check below
    // instead of a hang.
    while (!Shop().IsIdle() && frames < 300) {
        EXPECT_EQ(Money(), 600) << "nothing is taken while the roulette turns";
        std::vector<int> framed;
        // Two cells can be framed at once, since the selected knife 2 may keep its frame while the
        // highlight walks over 7 to 9.
        for (int id = 1; id <= 9; ++id) {
            if (Framed(id)) framed.push_back(id);
        }
        for (int id : framed) EXPECT_TRUE(id == 2 || id >= 7) << "the highlight walks over the locked knives only";
        h.Step(1);
        ++frames;
    }
    // Speed: a draw of 50..79 times 3 of 9 knives locked, less 0.3 a frame.
    EXPECT_GE(frames, 55);
    // The slowest draw starts at 50 * 3 / 9 = 16.7 and lasts about 56 frames at 0.3 each; the
    // fastest starts at 79 * 3 / 9 = 26.3 and lasts about 88. The bounds leave one frame of slack
    // on either side.
    EXPECT_LE(frames, 89);

    EXPECT_EQ(Money(), 100);
    std::vector<int> won;
    for (int id = 7; id <= 9; ++id) {
        if (knife::GameData::getSkinKinefInfo(id)) won.push_back(id);
    }
    // The test must stop here if nothing was won, because the next line reads the first element.
    ASSERT_EQ(won.size(), 1u) << "exactly one of the three";
    const int id = won[0];
    EXPECT_EQ(knife::GameData::getSelectKinefSkin(), id);
    EXPECT_FALSE(Locked(id));
    EXPECT_TRUE(Framed(id));
    EXPECT_FALSE(Framed(2));
    EXPECT_TRUE(KnifeShows(id)) << "the knife on the road carries it";
    EXPECT_FALSE(KnifeShows(2));
    EXPECT_TRUE(h.log().Contains("随机解锁皮肤"));
    // The new balance has to reach the coin bars of the closed panels too, not only that of the
    // open shop.
    for (const char* panel : {"KnivesShop", "FruitShop", "Faile", "Reward", "Succeed"}) {
        EXPECT_EQ(TextOf(std::string(panel) + "/CoinBar/MoneyText"), "100") << panel;
    }
    // The remaining 100 coins are below the price, so the button must go grey without the shop
    // being reopened.
    EXPECT_EQ(SpriteOf("KnivesShop/UnlockButton"), "500gray");
    EXPECT_FALSE(Get<platform::Button>("KnivesShop/UnlockButton").interactable());
}

TEST_F(KnifeShop, ARouletteLeftSpinningThatLandsOnAKnifeWonMeanwhileChargesNothing) {
    // Only knife 9 stays locked, so the roulette can land on nothing else and the outcome does not
    // depend on the draw.
    Own({2, 3, 4, 5, 6, 7, 8});
    SetMoney(700);
    OpenShop();
    Click("KnivesShop/UnlockButton");
    // Five frames are too few for it to stop: with one of nine knives locked, even the lowest draw
    // starts at 50 / 9 = 5.6, which takes about 18 frames at 0.3 each.
    h.Step(5);
    ASSERT_FALSE(Shop().IsIdle());
    Click("KnivesShop/ExitButton");
    // The last locked knife comes from elsewhere (a reward box) while the shop is closed.
    Own({9});
    OpenShop();
    // The spin begun before the shop closed must still come to an end after it reopens. Knife 9 is
    // owned by then, so the landing must leave all 700 coins in place.
    ASSERT_TRUE(h.RunUntil([&] { return Shop().IsIdle(); }, 10));
    EXPECT_EQ(Money(), 700);
    EXPECT_TRUE(h.log().Contains("already owned; nothing is charged"));
}

TEST_F(KnifeShop, WithEveryKnifeOwnedTheRouletteStopsAtOnceAndCostsNothing) {
    Own({2, 3, 4, 5, 6, 7, 8, 9});
    knife::GameData::SetSelectKinefSkin(4);
    SetMoney(800);
    OpenShop();
    Click("KnivesShop/UnlockButton");
    // With no knife locked the starting speed is a draw times 0 of 9, which is 0, so a single
    // frame is enough to stop.
    h.Step(1);
    EXPECT_TRUE(Shop().IsIdle());
    EXPECT_EQ(Money(), 800);
    EXPECT_EQ(knife::GameData::getSelectKinefSkin(), 4);
}

TEST_F(KnifeShop, AnOwnedKnifeIsSelectedByATapAndALockedOneIsNot) {
    Own({3});
    knife::GameData::SetSelectKinefSkin(3);
    OpenShop();
    Click(Cell(5));
    EXPECT_EQ(knife::GameData::getSelectKinefSkin(), 3) << "the lock cover takes the tap";
    EXPECT_FALSE(Framed(5));

    // Knife 1 needs no unlocking, so this tap must move both the frame and the model over from
    // knife 3.
    Click(Cell(1));
    EXPECT_EQ(knife::GameData::getSelectKinefSkin(), 1);
    EXPECT_TRUE(Framed(1));
    EXPECT_FALSE(Framed(3));
    EXPECT_TRUE(KnifeShows(1));
    EXPECT_FALSE(KnifeShows(3));
}

// The video reward reaches only the panel that asked for it.
TEST_F(KnifeShop, AVideoWatchedInTheShopPays150ThereAndRevivesNothing) {
    SetMoney(200);
    ASSERT_TRUE(WaitForVideoReady());
    OpenShop();
    EXPECT_TRUE(Get<platform::Button>("KnivesShop/WatchAdButton").enabled());
    Click("KnivesShop/WatchAdButton");
    EXPECT_TRUE(h.log().Contains("获取奖励"));
    ASSERT_TRUE(WatchVideo());
    // The 150 coins are added to the balance at once, 200 + 150 = 350, while the flying coins are
    // only an effect: 150 / 2 = 75 of them.
    EXPECT_EQ(Money(), 350);
    EXPECT_EQ(At("KnivesShop/CoinEffect").transform().childCount(), 75) << "half the coins fly";
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"KnivesShop"});
    EXPECT_FALSE(root().player->GameStart()) << "no run was continued";
    // The text is read after the coins have had time to fly, because the shown figure may trail
    // the stored balance.
    h.RunFor(2.1f);
    EXPECT_EQ(TextOf("KnivesShop/CoinBar/MoneyText"), "350");
}

class ShopWithoutVideo : public KnifeShop {
protected:
    ShopWithoutVideo() : KnifeShop("never") {}
};

TEST_F(ShopWithoutVideo, TheWatchButtonIsGreyedAndPaysNothing) {
    SetMoney(200);
    OpenShop();
    h.Step(1);
    // This reads the component's enabled flag, whereas the buy button is checked through
    // interactable.
    EXPECT_FALSE(Get<platform::Button>("KnivesShop/WatchAdButton").enabled());
    Click("KnivesShop/WatchAdButton");
    // Twenty seconds leave room for a late load or a late reward, so an unchanged balance is not
    // just a matter of checking too early.
    h.RunFor(20);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(h.ads().counters().rewardedShows, 0);
}

TEST_F(KnifeShop, ARewardReportWhileTheAlbumIsUpPaysNothing) {
    SetMoney(200);
    Click("Main/FruitButton");
    ASSERT_EQ(ActivePanels(), std::vector<std::string>{"FruitShop"});
    // The callback is sent straight from the simulated network with no video shown, so no panel
    // has asked for the reward.
    h.ads().SendCallback(platform::AdCallback::RewardGiven, ads::SdkNetConst::RewardedVideoAdUnits.front());
    h.Step(2);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"FruitShop"});
}

TEST_F(KnifeShop, ARewardReportWithNoVideoShownPaysNothingInTheOpenShop) {
    SetMoney(200);
    ASSERT_TRUE(WaitForVideoReady());
    OpenShop();
    // A video is loaded and the shop is open, so the only thing lacking is a show in progress, and
    // that alone must block the payment.
    h.ads().SendCallback(platform::AdCallback::RewardGiven, ads::SdkNetConst::RewardedVideoAdUnits.front());
    h.Step(2);
    EXPECT_EQ(Money(), 200);
    EXPECT_TRUE(h.log().Contains("with no show under way is dropped"));
}

// The shop's video pays long after it closed, once the player has left the shop and lost a run:
// the shop's 150 coins are paid and the lost run stays lost.
TEST_F(KnifeShop, AShopVideoPayingAfterALostRunPaysTheCoinsAndRevivesNothing) {
    SetMoney(200);
    ASSERT_TRUE(WaitForVideoReady());
    OpenShop();
    // The delay has to be set before the video starts, as it applies to the next reward report. At
    // 40 seconds it outlasts both the video and the lost run.
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 40.0f);
    Click("KnivesShop/WatchAdButton");
    ASSERT_TRUE(WatchVideo());
    WaitForAdToClose();
    EXPECT_EQ(Money(), 200) << "the reward has not come yet";
    Click("KnivesShop/ExitButton");
    Lose(1);
    // Waits for any change of balance, with 45 seconds to cover the 40 of the delay. The two extra
    // frames that follow would let a wrongful revive show itself.
    ASSERT_TRUE(h.RunUntil([] { return Money() != 200; }, 45));
    h.Step(2);
    EXPECT_EQ(Money(), 350);
    EXPECT_TRUE(PanelShown("Faile"));
    EXPECT_FALSE(root().player->GameStart()) << "no run was continued";
    EXPECT_TRUE(h.log().Contains("after the shop closed"));
}

// A revive video started while the shop's late reward is still on its way: each is paid to its own
// screen, and watching both pays both.
TEST_F(KnifeShop, TwoVideosWatchedPayTheShopAndTheReviveEachOnce) {
    SetMoney(200);
    ASSERT_TRUE(WaitForVideoReady());
    OpenShop();
    // Twelve seconds must be long enough to close the first video, load another and lose a run,
    // yet short enough for the reward to land while the second video is running.
    h.ads().DelayNext(platform::AdCallback::RewardGiven, 12.0f);
    Click("KnivesShop/WatchAdButton");
    ASSERT_TRUE(WatchVideo());
    WaitForAdToClose();
    Click("KnivesShop/ExitButton");
    // The first video has been used up, so the revive needs another one loaded before the run is
    // lost.
    ASSERT_TRUE(WaitForVideoReady());
    Lose(1);
    ASSERT_TRUE(h.RunUntil([this] { return Active("Faile/AdsObject/RewardButton"); }, 3));
    Click("Faile/AdsObject/RewardButton");
    ASSERT_TRUE(h.ads().Running().has_value());
    ASSERT_TRUE(h.RunUntil([] { return Money() != 200; }, 15));
    EXPECT_TRUE(h.ads().Running().has_value()) << "the shop's reward lands during the revive video";
    EXPECT_TRUE(PanelShown("Faile")) << "the shop's reward revives nothing";
    EXPECT_EQ(Money(), 350);
    ASSERT_TRUE(h.RunUntil([this] { return root().player->GameStart(); }, 20)) << "the revive video revives";
    // The revive continues the run but pays no coins, so the balance stays at the shop's 350.
    EXPECT_EQ(Money(), 350);
}

struct PageCase {
    float position;
    const char* litDot;  // the dot that reads "bluepoint" afterwards
    bool firstPage;      // the first page's controls show
};

// Positions between 0.3 and 0.7 change nothing: the last case keeps the second page.
TEST_F(KnifeShop, ScrollingTheShopPagesMovesTheDotAndSwapsTheControls) {
    OpenShop();
    auto& scroll = Get<platform::ScrollRect>("KnivesShop/ScrollView");
    // Each case starts from the result of the one before. Position 0.5 therefore appears twice
    // with different answers: it keeps Dot_2 after 1.0 and Dot_1 after 0.0. Reordering the cases
    // would change what they expect.
    const std::vector<PageCase> cases{{1.0f, "Dot_2", false}, {0.5f, "Dot_2", false}, {0.0f, "Dot_1", true},
                                      {0.5f, "Dot_1", true},  {0.8f, "Dot_2", false}, {0.4f, "Dot_2", false}};
    for (const PageCase& c : cases) {
        scroll.horizontalNormalizedPosition(c.position);
        // The position is set directly instead of dragged, and the page controls are read only
        // after the shop has had frames to respond.
        h.Step(2);
        const std::string other = std::string(c.litDot) == "Dot_1" ? "Dot_2" : "Dot_1";
        EXPECT_EQ(SpriteOf(std::string("KnivesShop/Dots/") + c.litDot), "bluepoint") << c.position;
        EXPECT_EQ(SpriteOf("KnivesShop/Dots/" + other), "graypoint") << c.position;
        EXPECT_EQ(Active("KnivesShop/UnlockButton"), c.firstPage) << c.position;
        EXPECT_EQ(Active("KnivesShop/WatchAdButton"), c.firstPage) << c.position;
        EXPECT_EQ(Active("KnivesShop/ComingSoon"), !c.firstPage) << c.position;
    }
}

class FruitAlbum : public ResultsGame {
protected:
    // An album lock is an image that is switched on and off, unlike a shop lock, whose whole
    // object is activated, so this reads enabled instead of activeSelf.
    bool Locked(int i) {
        return Get<platform::Image>("FruitShop/ScrollView/Content/Page1/Cells/Fruit_" + std::to_string(i) + "/lock")
            .enabled();
    }
};

TEST_F(FruitAlbum, FruitsPastTheUnlockedCountShowTheirLock) {
    // The loop below has the count of six built in, so a different starting count stops the test
    // here.
    ASSERT_EQ(knife::GameData::getSkinFruitInfo(), 6) << "six fruits from the first start";
    Click("Main/FruitButton");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Locked(i), i > 6) << i;

    Click("FruitShop/ExitButton");
    ASSERT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    knife::GameData::setUnLockeFruitSkin(8);
    // The count changed while the album was closed, so this checks that opening it again brings
    // the locks up to date.
    Click("Main/FruitButton");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Locked(i), i > knife::GameData::getSkinFruitInfo()) << i;
}

TEST_F(FruitAlbum, ScrollingThePagesSwapsTheChampionForTheComingSoonMark) {
    Click("Main/FruitButton");
    // One frame passes before any scrolling, so that the scroll view has a starting position, as
    // in the shop.
    h.Step(1);
    auto& scroll = Get<platform::ScrollRect>("FruitShop/ScrollView");
    EXPECT_TRUE(Active("FruitShop/Champion"));
    EXPECT_FALSE(Active("FruitShop/ComSoon"));
    scroll.horizontalNormalizedPosition(1.0f);
    h.Step(2);
    EXPECT_EQ(SpriteOf("FruitShop/Dots/Dot_2"), "bluepoint");
    EXPECT_FALSE(Active("FruitShop/Champion"));
    EXPECT_TRUE(Active("FruitShop/ComSoon"));
    // Coming from the second page, 0.5 lies in the middle band that switches nothing, so the mark
    // stays until the position reaches 0.0 below.
    scroll.horizontalNormalizedPosition(0.5f);
    h.Step(2);
    EXPECT_TRUE(Active("FruitShop/ComSoon")) << "halfway changes nothing";
    scroll.horizontalNormalizedPosition(0.0f);
    h.Step(2);
    EXPECT_EQ(SpriteOf("FruitShop/Dots/Dot_1"), "bluepoint");
    EXPECT_TRUE(Active("FruitShop/Champion"));
    EXPECT_FALSE(Active("FruitShop/ComSoon"));
}

}  // namespace
