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
        h.LoadScene(scenes::kKnifeScene);
        h.Step(1);
        EXPECT_FALSE(h.log().Contains("第一进入APP"));
        EXPECT_EQ(h.log().Count("常规登陆APP"), 2) << "every creation of the controller after the first";
        EXPECT_TRUE(GameData::getSkinKinefInfo(3));
        EXPECT_FALSE(GameData::getSkinKinefInfo(4));
        EXPECT_EQ(GameData::getCurrentMoney(), 600);
        GameData::setCurrentMoney(-500);
        EXPECT_EQ(GameData::getCurrentMoney(), 100);
        GameData::setCurrentMoney(0);
        EXPECT_EQ(GameData::getCurrentMoney(), 100);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
