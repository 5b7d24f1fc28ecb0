// A store at its limits: a large one round-trips, a file over a limit is treated as damaged, a store
// full of keys refuses new ones so that what it saves stays readable.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Takes a PrefStore to PrefFile::kMaxKeys and PrefFile::kMaxFileBytes and past them, from both the
// reading and the writing side. The reading side puts oversized files on disk with
// PrefFile::Encode and opens a store on them. The writing side fills a live store, flushes it, and
// opens a second store on the same path to see what reached the disk. A LogCapture is created
// after the setup, so its counts cover the steps that follow it and nothing before. Each test has
// its own fixture object and so its own folder.
class PrefStoreLimitsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Must stay below folder: members are initialized in declaration order, and this path is built
    // from it.
    std::filesystem::path file = folder / "prefs.json";
};

// Built by appending: `"literal" + std::to_string(...)` trips a false warning of g++ 12 in release builds.
std::string Numbered(const char* prefix, std::size_t i) {
    std::string out = prefix;
    out += std::to_string(i);
    return out;
}

std::string Key(std::size_t i) { return Numbered("key", i); }

TEST_F(PrefStoreLimitsTest, AStoreWithAHundredThousandKeysRoundTrips) {
    // Ints take the key numbers from 0 to half - 1 and strings those from half to 2 * half - 1, so
    // the two loops never replace each other's keys.
    const std::size_t half = PrefFile::kMaxKeys / 2;
    {
        PrefStore store(file);
        for (std::size_t i = 0; i < half; ++i) {
            // The offset brings in negative values: key0 holds -7 and key7 holds 0. None equals
            // the -1000 used as the default below, so a lost key cannot pass as a stored one.
            store.SetInt(Key(i), static_cast<int>(i) - 7);
            store.SetString(Key(half + i), Numbered("v", i));
        }
        store.Flush();
        EXPECT_FALSE(store.Dirty());
    }
    LogCapture capture;
    PrefStore store(file);
    for (std::size_t i = 0; i < half; ++i) {
        // ASSERT stops at the first wrong key; EXPECT would report every one of them when the
        // whole file is refused.
        ASSERT_EQ(store.GetInt(Key(i), -1000), static_cast<int>(i) - 7) << Key(i);
        ASSERT_EQ(store.GetString(Key(half + i)), Numbered("v", i)) << Key(half + i);
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PrefStoreLimitsTest, AFileOverALimitIsTreatedAsDamaged) {
    PrefValues tooMany;
    // The bound is inclusive, which gives kMaxKeys + 1 entries, the smallest count over the limit.
    // They go straight into the PrefValues map because a store would refuse the last one.
    for (std::size_t i = 0; i <= PrefFile::kMaxKeys; ++i) {
        tooMany.ints.emplace(Key(i), 1);
    }
    PrefValues tooBig;
    tooBig.ints["LEVEL"] = 9;
    // The payload alone is kMaxFileBytes long, so the JSON around it takes the encoded text over
    // the limit with just two keys.
    tooBig.strings["payload"] = std::string(PrefFile::kMaxFileBytes, 'x');
    PrefValues good;
    good.ints["LEVEL"] = 4;

    struct Case {
        const char* name;
        const PrefValues* store;
        bool withBackup;
        int level;  // what the store opens with
    };
    const Case cases[] = {
        {"too many keys, no backup", &tooMany, false, 0},
        {"too many bytes, no backup", &tooBig, false, 0},
        {"too many keys, a good backup", &tooMany, true, 4},
        {"too many bytes, a good backup", &tooBig, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so the search for broken files below cannot find one kept by an
        // earlier case.
        test::TempFolder here;
        const std::filesystem::path store = here / "prefs.json";
        // Written as a valid, checksummed file: only its size is wrong.
        const std::string text = PrefFile::Encode(*c.store);
        test::WriteText(store, text);
        if (c.withBackup) {
            test::WriteText(test::BackupOf(store), PrefFile::Encode(good));
        }

        LogCapture capture;
        PrefStore opened(store);
        EXPECT_EQ(opened.GetInt("LEVEL"), c.level);
        EXPECT_EQ(capture.Count("is damaged ("), 1);
        const auto kept = test::FilesStartingWith(here.Path(), "prefs.json.broken-");
        ASSERT_EQ(kept.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two oversized texts.
        EXPECT_TRUE(test::ReadText(kept[0]) == text) << "the refused file is kept as it was";
        EXPECT_TRUE(capture.Contains("kept as " + kept[0].string()));
    }
}

TEST_F(PrefStoreLimitsTest, AFullStoreRefusesNewKeysWithOneLineAndStillSaves) {
    PrefStore store(file);
    for (std::size_t i = 0; i < PrefFile::kMaxKeys; ++i) {
        store.SetInt(Key(i), 1);
    }
    LogCapture capture;
    // Two refused keys of different types share one log line, which names the first of them.
    store.SetInt("LEVEL", 3);
    store.SetString("LiveAddTime", "1");
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_FALSE(store.HasKey("LiveAddTime"));
    EXPECT_EQ(capture.Count("\"LEVEL\" and any other new key are not stored"), 1);
    EXPECT_EQ(capture.Lines().size(), 1u);

    store.SetString(Key(0), "replaced");  // an existing key, even with another type
    // Replacing key0 left the count at kMaxKeys. This delete takes it to kMaxKeys - 1, which
    // leaves room for exactly one new key.
    store.DeleteKey(Key(1));
    store.SetInt("LEVEL", 5);  // room again
    store.Flush();
    EXPECT_FALSE(store.Dirty());

    PrefStore reopened(file);
    EXPECT_EQ(reopened.GetString(Key(0)), "replaced");
    EXPECT_FALSE(reopened.HasKey(Key(1)));
    EXPECT_EQ(reopened.GetInt("LEVEL"), 5);
}

TEST_F(PrefStoreLimitsTest, AStoreTooLargeToReadBackIsNotWrittenAndTheFileKeepsItsVersion) {
    PrefStore store(file);
    store.SetInt("LEVEL", 1);
    store.Flush();

    LogCapture capture;
    // The value is accepted in memory; the size limit shows up at the flush, which logs it and
    // leaves the store dirty.
    store.SetString("payload", std::string(PrefFile::kMaxFileBytes, 'x'));
    store.Flush();
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(capture.Count("over the limit"), 1);
    {
        // Opened while the first store still holds the large value, so it sees what the refused
        // flush left on disk: the LEVEL of 1 from the first flush.
        PrefStore reopened(file);
        EXPECT_EQ(reopened.GetInt("LEVEL"), 1);
        EXPECT_FALSE(reopened.HasKey("payload"));
    }

    // Replacing the large value is enough to recover: the next flush goes through on the same
    // store.
    store.SetString("payload", "small again");
    store.Flush();
    EXPECT_FALSE(store.Dirty());
    PrefStore reopened(file);
    EXPECT_EQ(reopened.GetString("payload"), "small again");
}

}  // namespace
}  // namespace platform
