// The static facade: calls go to the installed store, or to an in-memory one when none is installed.
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Drives the static PlayerPrefs calls and checks where the values end up: in the PrefStore passed
// to Use, or in the in-memory store when none is installed. The installed store is shared static
// state, so a test that installs one leaves it behind for TearDown to undo. Tests of durability
// open a second PrefStore on the same file, which sees only what has reached the disk.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Stores are locals of the test body and are gone by now, so the pointer is dropped first.
        // DeleteAll then clears the in-memory store, which would otherwise carry its values into
        // the next test.
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::DeleteAll();
    }

    test::TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PlayerPrefsTest, WithNoStoreInstalledValuesLiveInMemorySilently) {
    // Created before the first call so that a line logged by any of them would be caught.
    LogCapture capture;
    PlayerPrefs::SetInt("LEVEL", 3);
    PlayerPrefs::SetString("GameStartTime", "0");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime", "x"), "0");
    EXPECT_TRUE(PlayerPrefs::HasKey("LEVEL"));
    EXPECT_TRUE(PlayerPrefs::Current().File().empty());
    EXPECT_TRUE(capture.Lines().empty());
}

// The keys both games store round-trip through the facade and a restart.
TEST_F(PlayerPrefsTest, TheGamesKeysSurviveARestart) {
    {
        // The inner scope destroys this store before the next one opens, so the values can only
        // travel through the file.
        PrefStore store(file);
        PlayerPrefs::Use(&store);
        PlayerPrefs::SetInt("FRIST_TIME", 1);
        PlayerPrefs::SetInt("LEVEL", 1);
        PlayerPrefs::SetInt("FRUIT_SKIN", 6);
        for (int skin = 1; skin <= 9; ++skin) {
            // Stores 1 for skin 1 and 0 for the other eight. A stored 0 reads like an absent key,
            // which is why KINEF9 is checked with HasKey below.
            PlayerPrefs::SetInt("KINEF" + std::to_string(skin), skin == 1);
        }
        PlayerPrefs::SetInt("SELECT_SKIN", 1);
        PlayerPrefs::SetInt("MONEY", 600);
        PlayerPrefs::SetInt("Coin", 300);
        PlayerPrefs::SetInt("Live", 5);
        PlayerPrefs::SetString("LiveAddTime", "638412345678901234");
        PlayerPrefs::SetString("GameStartTime", "638412339678901234");
        PlayerPrefs::Save();
        // Uninstalled before the scope ends, so the facade never points at a destroyed store.
        PlayerPrefs::Use(nullptr);
    }
    PrefStore store(file);
    PlayerPrefs::Use(&store);
    EXPECT_EQ(PlayerPrefs::GetInt("FRIST_TIME"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FRUIT_SKIN"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("KINEF1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KINEF3"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("KINEF9"));
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 600);
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockLevel"), 0) << "an absent key reads 0";
    // This key was never set, so the caller's default of 1 comes back instead of 0.
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMusic", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LiveAddTime", "0"), "638412345678901234");
    EXPECT_EQ(PlayerPrefs::GetString("MONEY", "none"), "none") << "an int read as a string";
}

TEST_F(PlayerPrefsTest, UninstallingGoesBackToTheInMemoryStore) {
    PrefStore store(file);
    PlayerPrefs::Use(&store);
    EXPECT_EQ(&PlayerPrefs::Current(), &store);
    PlayerPrefs::SetInt("LEVEL", 9);
    PlayerPrefs::Use(nullptr);
    EXPECT_NE(&PlayerPrefs::Current(), &store);
    EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
    // Uninstalling neither clears the store nor copies its values: LEVEL stays 9 here and is
    // absent in memory.
    EXPECT_EQ(store.GetInt("LEVEL"), 9);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheStore) {
    PrefStore store(file);
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("Coin", 300);
    PlayerPrefs::SetInt("Live", 5);
    PlayerPrefs::DeleteKey("Coin");
    // Asked of the store directly, so the answer does not depend on the facade.
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_TRUE(store.HasKey("Live"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Flush();
    EXPECT_FALSE(PrefStore(file).HasKey("Live"));
}

// Save is what game code calls on every coin or life change: it must never wait for the disk. With
// the writer held, a waiting Save would never return.
TEST_F(PlayerPrefsTest, SaveHandsOffWithoutWaitingAndFlushMakesItDurable) {
    PrefStore store(file);
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("Coin", 300);
    // Puts 300 on disk before the writer is held, so the file and memory can be told apart later:
    // 300 against 330.
    PlayerPrefs::Flush();
    store.HoldWrites(true);
    PlayerPrefs::SetInt("Coin", 330);
    PlayerPrefs::Save();
    EXPECT_FALSE(store.Dirty()) << "handed to the writer";
    EXPECT_EQ(PrefStore(file).GetInt("Coin"), 300) << "the held writer has not written yet";
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 330) << "reads see the value at once";
    // The hold must be lifted before waiting, because the value 330 is still with the held writer.
    store.HoldWrites(false);
    store.WaitForWrites();
    EXPECT_EQ(PrefStore(file).GetInt("Coin"), 330);

    PlayerPrefs::SetInt("Coin", 360);
    // No Save comes first: Flush alone takes the changed value to disk.
    PlayerPrefs::Flush();
    EXPECT_EQ(PrefStore(file).GetInt("Coin"), 360) << "Flush returns with the value on disk";
}

}  // namespace
}  // namespace platform
