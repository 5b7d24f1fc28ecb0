// What the store does with the files around it: damaged ones kept aside, planted symlinks never
// written through, its own leftovers removed and nothing else.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform {
namespace {

// Prepares a folder with damaged, foreign or leftover files, opens a PrefStore there, saves
// through it and then looks at what is on disk. Opening is when damaged files are moved aside and
// old temp files are removed; saving replaces the store and, from a good earlier version, makes
// the backup. The tests therefore close one store and open another to see the effect of a start.
// Log lines are captured as well, since a kept file has to be named there and routine cleaning has
// to stay silent.
class PrefStoreFilesTest : public ::testing::Test {
protected:
    void SaveLevel(int level) {
        PrefStore store(file);
        store.SetInt("LEVEL", level);
        store.Flush();
        ASSERT_FALSE(store.Dirty());
    }

    test::TempFolder folder;
    // Built from folder, so the order of these two members matters.
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PrefStoreFilesTest, ADamagedStoreWithoutBackupIsKeptAsideAndNeverOverwritten) {
    const std::string damages[] = {"{ \"version\": 1, \"ints\": {\"LEVEL\": 41", "not even JSON"};
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        // In the second round this overwrites the good store saved by the first, so each round
        // starts from a damaged file.
        test::WriteText(file, damaged);
        // Both rounds need a start without a backup. In the second it also shows that the first
        // round's save did not make one.
        ASSERT_FALSE(std::filesystem::exists(test::BackupOf(file)));
        LogCapture capture;
        {
            PrefStore store(file);
            EXPECT_FALSE(store.HasKey("LEVEL"));
            store.SetInt("LEVEL", 1);
            store.Flush();  // the first save after a damaged start makes no backup
        }
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("no backup; starting with an empty store; the damaged file is kept as "));
        // The folder still holds the first round's kept file in the second round, so files are
        // counted by content and not by number.
        int holding = 0;
        for (const auto& kept : test::FilesStartingWith(folder.Path(), "prefs.json.broken-")) {
            if (test::ReadText(kept) == damaged) {
                ++holding;
                EXPECT_TRUE(capture.Contains(kept.string()));
            }
        }
        EXPECT_EQ(holding, 1) << "kept byte for byte, once";
    }
    // Each start kept its file under a name of its own (a counter when both fell in one second).
    const auto kept = test::FilesStartingWith(folder.Path(), "prefs.json.broken-");
    // Two damaged starts, two kept files; a reused name would leave only one.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(test::ReadText(kept[0]), test::ReadText(kept[1])) << "the first kept file was not overwritten";
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 1) << "the fresh start was saved as usual";
}

TEST_F(PrefStoreFilesTest, ADamagedStoreAndBackupAreBothKeptAside) {
    test::WriteText(file, "{ torn store");
    test::WriteText(test::BackupOf(file), "{ torn backup");
    LogCapture capture;
    {
        PrefStore store(file);
        // Two saves write to the store's path and then to the backup's, so the kept copies are
        // shown to survive both.
        store.SetInt("LEVEL", 2);
        store.Flush();
        store.SetInt("LEVEL", 3);
        store.Flush();  // the second save turns the first into the backup
    }
    const auto store = test::FilesStartingWith(folder.Path(), "prefs.json.broken-");
    // Neither prefix matches the other's files, so each search finds only its own kind.
    const auto backup = test::FilesStartingWith(folder.Path(), "prefs.json.bak.broken-");
    ASSERT_EQ(store.size(), 1u);
    ASSERT_EQ(backup.size(), 1u);
    EXPECT_EQ(test::ReadText(store[0]), "{ torn store");
    EXPECT_EQ(test::ReadText(backup[0]), "{ torn backup");
    EXPECT_TRUE(capture.Contains("the damaged file is kept as " + store[0].string()));
    EXPECT_TRUE(capture.Contains("the damaged backup is kept as " + backup[0].string()));
}

TEST_F(PrefStoreFilesTest, SomethingOtherThanAFileAtTheStorePathIsKeptAsideAndTheStoreWorks) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(const std::filesystem::path&);
    };
    // Opening a FIFO for reading normally blocks until a writer appears, so the kind of file has
    // to be found out without such an open, or this test would hang.
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the count of one kept entry belongs to this case alone.
        test::TempFolder here;
        const std::filesystem::path store = here / "prefs.json";
        c.make(store);
        LogCapture capture;
        {
            PrefStore opened(store);
            EXPECT_FALSE(opened.HasKey("LEVEL"));
            opened.SetInt("LEVEL", 8);
            opened.Flush();
            EXPECT_FALSE(opened.Dirty());
        }
        EXPECT_EQ(capture.Count("is not a regular file"), 1);
        EXPECT_EQ(test::FilesStartingWith(here.Path(), "prefs.json.broken-").size(), 1u);
        // Reading 8 back shows that a regular file has taken the place of the folder or FIFO.
        PrefStore reopened(store);
        EXPECT_EQ(reopened.GetInt("LEVEL"), 8);
    }
}

// Names a symlink may be planted at: the temp names a store of this folder once used.
const char* const kPlanted[] = {"prefs.json.tmp", "prefs.json.bak.tmp"};

TEST_F(PrefStoreFilesTest, ASymlinkAtATempNameNeverRedirectsAWrite) {
    // A link planted before the start meets the cleaning done on opening. One planted afterwards
    // is still there while both saves run, so the writes themselves must avoid it.
    for (const bool beforeStart : {true, false}) {
        for (const char* name : kPlanted) {
            SCOPED_TRACE(std::string(name) + (beforeStart ? " planted before the start" : " planted after it"));
            test::TempFolder here;
            const std::filesystem::path store = here / "prefs.json";
            // Stands for a file that is not the store's. A write following the link would change
            // its text.
            const std::filesystem::path victim = here / "victim.txt";
            test::WriteText(victim, "not the store's");
            const std::filesystem::path link = here / name;
            if (beforeStart) {
                std::filesystem::create_symlink(victim, link);
            }
            {
                PrefStore opened(store);
                if (!beforeStart) {
                    std::filesystem::create_symlink(victim, link);
                }
                // Two saves: the second also makes the first the backup.
                for (const int level : {1, 2}) {
                    opened.SetInt("LEVEL", level);
                    opened.Flush();
                    EXPECT_FALSE(opened.Dirty());
                }
            }
            EXPECT_EQ(test::ReadText(victim), "not the store's");
            // Opening again also cleans up a link planted after the first start, which the check
            // below relies on.
            PrefStore reopened(store);
            EXPECT_EQ(reopened.GetInt("LEVEL"), 2);
            // is_symlink looks at the link itself and not at its target, so the victim still being
            // there does not matter.
            EXPECT_FALSE(std::filesystem::is_symlink(link)) << "a leftover name is cleaned at the start";
        }
    }
}

TEST_F(PrefStoreFilesTest, OnlyTheStoresOwnLeftoversAreRemovedAtTheStart) {
    // Leaves a good store in place first, so the half-written files are the only unusual thing the
    // next start finds.
    SaveLevel(6);
    struct Case {
        const char* name;
        bool folder;
        bool removed;
    };
    // Leftovers are the temp names of the store and of its backup, bare or with a dash and a
    // suffix. A folder stays even under such a prefix, "tmpnotes" lacks the dash, a kept damaged
    // file is not a leftover, and other.json belongs to a different store.
    const Case cases[] = {
        {"prefs.json.tmp", false, true},
        {"prefs.json.tmp-1a2b3c4d", false, true},
        {"prefs.json.bak.tmp", false, true},
        {"prefs.json.bak.tmp-00ff00ff", false, true},
        {"prefs.json.tmp-folder", true, false},
        {"prefs.json.tmpnotes", false, false},
        {"prefs.json.broken-20260101-000000", false, false},
        {"other.json.tmp", false, false},
        {"other.json.tmp-1a2b3c4d", false, false},
    };
    for (const Case& c : cases) {
        if (c.folder) {
            std::filesystem::create_directory(folder / c.name);
        } else {
            // The content is broken JSON, yet no warning is expected: leftovers are judged by name
            // and not read as stores.
            test::WriteText(folder / c.name, "{ half written");
        }
    }
    LogCapture capture;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 6);
    EXPECT_TRUE(capture.Lines().empty());
    for (const Case& c : cases) {
        // Checks both directions at once: a row marked removed must be gone, and the others must
        // still exist.
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    }
}

}  // namespace
}  // namespace platform
