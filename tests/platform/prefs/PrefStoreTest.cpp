// The store's values: round trips across a reopen, one type per key, deletion, and when it is dirty.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <climits>

namespace platform {
namespace {

// Checks what callers see of a PrefStore's values, in memory and after a round trip through the
// file. The usual path is to set values in an inner scope, flush, let that store close, and open a
// second one on the same path, so that what is read back can only come from disk. Other tests stay
// on one store and watch Dirty and WritesCompleted to tell a real change from a call that changes
// nothing. The in-memory store, built without a path, goes through the same calls with no file
// behind it.
class PrefStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PrefStoreTest, IntsAndStringsSurviveAReopen) {
    {
        PrefStore store(file);
        store.SetInt("LEVEL", 12);
        store.SetInt("MONEY", -500);
        store.SetInt("big", INT_MAX);
        store.SetInt("small", INT_MIN);
        // Eighteen digits do not fit an int, so this has to come back as text, digit for digit.
        store.SetString("LiveAddTime", "638412345678901234");
        store.SetString("empty", "");
        store.SetString("chinese", "第一进入APP");
        // Quote, backslash, newline and tab all need escaping inside a JSON string, so this covers
        // both the encoding and the decoding of them.
        store.SetString("escapes", "quote \" backslash \\ newline \n tab \t nul-free");
        store.Flush();
    }
    LogCapture capture;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 12);
    EXPECT_EQ(store.GetInt("MONEY"), -500);
    EXPECT_EQ(store.GetInt("big"), INT_MAX);
    EXPECT_EQ(store.GetInt("small"), INT_MIN);
    EXPECT_EQ(store.GetString("LiveAddTime"), "638412345678901234");
    EXPECT_TRUE(store.HasKey("empty"));
    // The default differs from the stored value, which tells a stored empty string from a missing
    // key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("chinese"), "第一进入APP");
    EXPECT_EQ(store.GetString("escapes"), "quote \" backslash \\ newline \n tab \t nul-free");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PrefStoreTest, AFreshInstallIsEmptyAndSilent) {
    LogCapture capture;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 0);
    EXPECT_EQ(store.GetInt("LEVEL", 7), 7);
    EXPECT_EQ(store.GetString("GameStartTime", "0"), "0");
    // Comes after reads with a default, and so shows that a default is returned without being
    // stored.
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_FALSE(store.Dirty());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(file)) << "reading alone never writes";
}

TEST_F(PrefStoreTest, AKeyReadAsTheOtherTypeGivesTheDefault) {
    PrefStore store(file);
    store.SetInt("count", 3);
    store.SetString("name", "knife");
    // No conversion takes place: the int 3 is not returned as "3", and the caller's default comes
    // back instead.
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetInt("name"), 0);
}

TEST_F(PrefStoreTest, SettingAKeyAsTheOtherTypeReplacesIt) {
    {
        PrefStore store(file);
        store.SetInt("key", 3);
        // Replaces the int entry instead of adding a string beside it, so after the reopen the key
        // answers only as a string.
        store.SetString("key", "three");
        store.Flush();
    }
    PrefStore store(file);
    EXPECT_EQ(store.GetString("key"), "three");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    // The opposite direction, from string to int, checked in memory without a flush.
    store.SetInt("key", 4);
    EXPECT_EQ(store.GetInt("key"), 4);
    EXPECT_EQ(store.GetString("key", "gone"), "gone");
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllSurviveAReopen) {
    {
        PrefStore store(file);
        store.SetInt("LEVEL", 5);
        store.SetInt("MONEY", 600);
        store.SetString("LiveAddTime", "1");
        // Deleted before the first flush, so MONEY never reaches the file at all. DeleteAll
        // further down covers the removal of keys that are already on disk.
        store.DeleteKey("MONEY");
        store.Flush();
    }
    {
        PrefStore store(file);
        EXPECT_EQ(store.GetInt("LEVEL"), 5);
        EXPECT_FALSE(store.HasKey("MONEY"));
        EXPECT_EQ(store.GetInt("MONEY"), 0);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("LEVEL"));
        EXPECT_FALSE(store.HasKey("LiveAddTime"));
        store.Flush();
    }
    PrefStore store(file);
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_FALSE(store.HasKey("LiveAddTime"));
    store.SetInt("LEVEL", 1);
    EXPECT_EQ(store.GetInt("LEVEL"), 1) << "the store works on after DeleteAll";
}

TEST_F(PrefStoreTest, OnlyARealChangeMakesTheStoreDirty) {
    PrefStore store(file);
    store.SetInt("LEVEL", 2);
    store.SetString("name", "a");
    EXPECT_TRUE(store.Dirty());
    store.Flush();
    EXPECT_FALSE(store.Dirty());
    // The later count is taken relative to this one, so the setup writes do not matter.
    const int writes = store.WritesCompleted();

    struct Case {
        const char* what;
        void (*act)(PrefStore&);
        bool dirty;
    };
    // The order is part of the test, as all cases act on one store and build on each other. "The
    // same value as the other type" relies on LEVEL being 3 from "a new int", and the last
    // DeleteAll changes nothing only because the one before it emptied the store.
    const Case cases[] = {
        {"the same int again", [](PrefStore& s) { s.SetInt("LEVEL", 2); }, false},
        {"the same string again", [](PrefStore& s) { s.SetString("name", "a"); }, false},
        {"deleting an absent key", [](PrefStore& s) { s.DeleteKey("absent"); }, false},
        {"reading",
         [](PrefStore& s) {
             (void)s.GetInt("LEVEL");
             (void)s.HasKey("x");
         },
         false},
        {"a new int", [](PrefStore& s) { s.SetInt("LEVEL", 3); }, true},
        {"a new string", [](PrefStore& s) { s.SetString("name", "b"); }, true},
        {"a new key holding 0", [](PrefStore& s) { s.SetInt("zero", 0); }, true},
        {"a new key holding an empty string", [](PrefStore& s) { s.SetString("blank", ""); }, true},
        {"the same value as the other type", [](PrefStore& s) { s.SetString("LEVEL", "3"); }, true},
        {"deleting a key", [](PrefStore& s) { s.DeleteKey("name"); }, true},
        {"deleting everything", [](PrefStore& s) { s.DeleteAll(); }, true},
        {"deleting everything again", [](PrefStore& s) { s.DeleteAll(); }, false},
    };
    for (const Case& c : cases) {
        c.act(store);
        EXPECT_EQ(store.Dirty(), c.dirty) << c.what;
        // Clears the dirty state so that the next case starts clean. It also runs after the cases
        // that change nothing, where it must not add a write.
        store.Flush();
    }
    // The 7 is the number of cases marked true above; adding or changing a case means updating it.
    EXPECT_EQ(store.WritesCompleted(), writes + 7) << "a write for each real change, none for the others";
}

TEST_F(PrefStoreTest, AnInMemoryStoreKeepsValuesAndNeverWrites) {
    LogCapture capture;
    PrefStore store;
    store.SetInt("LEVEL", 4);
    store.SetString("name", "x");
    // Changes are tracked as in a store with a file. The flush below clears the mark although
    // nothing is written and the write count stays at 0.
    EXPECT_TRUE(store.Dirty());
    store.EndOfFrame();
    store.OnPause();
    store.Flush();
    EXPECT_FALSE(store.Dirty());
    EXPECT_EQ(store.GetInt("LEVEL"), 4);
    EXPECT_EQ(store.GetString("name"), "x");
    EXPECT_EQ(store.WritesCompleted(), 0);
    EXPECT_TRUE(store.File().empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PrefStoreTest, TextThatIsNotUtf8IsStoredWithReplacementsAndAWarning) {
    LogCapture capture;
    {
        PrefStore store(file);
        // The literal is split because a hex escape takes in every hex digit that follows: in one
        // piece, "\xffcd" would be read as a single escape that is too large for a char.
        store.SetString("name",
                        "ab\xff"
                        "cd");
        // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, which takes three bytes,
        // so the 5 bytes passed in become 7. This is visible before the flush, so memory and file
        // agree.
        EXPECT_EQ(store.GetString("name"),
                  "ab\xEF\xBF\xBD"
                  "cd");
        store.Flush();
    }
    EXPECT_TRUE(capture.Contains("not valid UTF-8"));
    PrefStore store(file);
    EXPECT_EQ(store.GetString("name"),
              "ab\xEF\xBF\xBD"
              "cd")
        << "reopened without any damage";
    // The capture covers the reopen too: the replaced text must decode as a valid file.
    EXPECT_EQ(capture.Count("damaged"), 0);
}

}  // namespace
}  // namespace platform
