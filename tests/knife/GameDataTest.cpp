// Stored progress: first launch, restarts, the coin balance and skins.
#include <gtest/gtest.h>

#include "knife/GameData.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

using knife::GameData;
using platform::PlayerPrefs;

namespace {

TEST(GameDataTest, FirstLaunchIsHandledOnceAcrossRestarts) {
    // The folder outlives both harnesses. Each block destroys its harness at the closing brace, as
    // quitting the app would, so whatever the second block reads must have come from storage.
    auto folder = harness::MakeTempFolder("ft-gamedata");
    {
        harness::HarnessOptions o;
        o.dataFolder = folder;
        harness::Harness h(o);
        h.LoadScene(scenes::kKnifeScene);
        h.Step(2);
        EXPECT_TRUE(h.log().Contains("第一进入APP"));
        EXPECT_EQ(PlayerPrefs::GetInt("FRIST_TIME"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("FRUIT_SKIN"), 6);
        EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("SELECT_SKIN"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("KINEF1"), 1);
        for (int i = 2; i <= 9; ++i) EXPECT_EQ(PlayerPrefs::GetInt(GameData::KinefKey(i)), 0) << i;
        // Skin keys run from 1 to 9. The keys on either side must not exist at all, which HasKey
        // can tell and a default of 0 could not.
        EXPECT_FALSE(PlayerPrefs::HasKey("KINEF0"));
        EXPECT_FALSE(PlayerPrefs::HasKey("KINEF10"));
        EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 0);
        GameData::SetUnlockedKinefSkin(3);
        GameData::setCurrentMoney(600);
    }
    {
        harness::HarnessOptions o;
        o.dataFolder = folder;
        harness::Harness h(o);
        h.LoadScene(scenes::kKnifeScene);
        // Two loads in one session create the controller twice, and neither may count as a first
        // launch.
        h.LoadScene(scenes::kKnifeScene);
        h.Step(1);
        EXPECT_FALSE(h.log().Contains("第一进入APP"));
        EXPECT_EQ(h.log().Count("常规登陆APP"), 2) << "every creation of the controller after the first";
        EXPECT_TRUE(GameData::getSkinKinefInfo(3));
        EXPECT_FALSE(GameData::getSkinKinefInfo(4));
        EXPECT_EQ(GameData::getCurrentMoney(), 600);
        // setCurrentMoney takes a change, not a new balance: 600 - 500 leaves 100, and a change of
        // 0 leaves it at 100.
        GameData::setCurrentMoney(-500);
        EXPECT_EQ(GameData::getCurrentMoney(), 100);
        GameData::setCurrentMoney(0);
        EXPECT_EQ(GameData::getCurrentMoney(), 100);
    }
    std::filesystem::remove_all(folder);
}

TEST(GameDataTest, StoredValuesOutsideTheirRangeReadAsTheNearestValidOne) {
    harness::Harness h;
    // The getter is held as a function pointer so that one table can cover all four keys.
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {"MONEY", -1000, GameData::getCurrentMoney, 0},
        {"MONEY", 2147483647, GameData::getCurrentMoney, GameData::MaxMoney},
        {"LEVEL", 2147483647, GameData::getCurrentLevel, GameData::MaxLevel},
        {"LEVEL", -3, GameData::getCurrentLevel, 1},
        {"FRUIT_SKIN", -5, GameData::getSkinFruitInfo, 1},
        {"FRUIT_SKIN", 40, GameData::getSkinFruitInfo, GameData::MaxFruitSkin},
        {"SELECT_SKIN", 99, GameData::getSelectKinefSkin, GameData::MaxKnivesSkin},
        {"SELECT_SKIN", 0, GameData::getSelectKinefSkin, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        // The value goes straight into the preferences, past the setters, which would keep it in
        // range. Only the getter's own limit is tested here.
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(h.log().Contains(std::string("stored ") + c.key + "="));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored) << "what is stored stays as it was until the game writes";
    }
    // Any stored value other than 0 counts as unlocked, not just the 1 that the first launch
    // writes.
    PlayerPrefs::SetInt("KINEF4", 7);
    EXPECT_TRUE(GameData::getSkinKinefInfo(4));
}

TEST(GameDataTest, CoinsAndLevelsStopAtTheirLimitsInsteadOfOverflowing) {
    harness::Harness h;
    PlayerPrefs::SetInt("MONEY", GameData::MaxMoney - 5);
    // The sum would not fit in an int, so it has to be limited before or while it is formed, not
    // afterwards. The large negative change below must likewise stop at 0.
    GameData::setCurrentMoney(2147483647);
    EXPECT_EQ(GameData::getCurrentMoney(), GameData::MaxMoney);
    GameData::setCurrentMoney(-2147483647);
    EXPECT_EQ(GameData::getCurrentMoney(), 0);
    PlayerPrefs::SetInt("LEVEL", 2147483647);
    // The getter already brings the stored value down to MaxLevel, so adding 1 cannot overflow
    // here; the setter then holds the result at the same limit.
    GameData::setCurrentLevel(GameData::getCurrentLevel() + 1);
    EXPECT_EQ(GameData::getCurrentLevel(), GameData::MaxLevel);
}

}  // namespace
