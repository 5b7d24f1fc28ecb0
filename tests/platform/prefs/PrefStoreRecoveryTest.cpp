// A damaged store file: fall back to the backup, then to empty, with a log line each; nothing good is lost.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>

namespace platform {
namespace {

using nlohmann::json;

// Ways a store file gets damaged: tampering, a torn write by some other tool, a wrong file.
struct Damage {
    const char* name;
    // Takes the whole text of a valid file and returns the text to put in its place.
    std::function<std::string(const std::string&)> apply;
};

// Parses, edits and writes the document again without computing a new checksum, so the result is
// well-formed JSON that only a check of its content can refuse. The input must be valid JSON,
// since json::parse throws otherwise.
std::string EditJson(const std::string& text, const std::function<void(json&)>& edit) {
    json doc = json::parse(text);
    edit(doc);
    return doc.dump(2);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Without it a failing case is printed as raw bytes instead of its name.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

// The entries run from well-formed JSON with wrong content to text that is no JSON object at all.
// A new entry must damage version 1 as well as version 2, because one test applies it to the
// backup too.
const Damage kDamages[] = {
    {"an edited value", [](const std::string& t) { return EditJson(t, [](json& d) { d["ints"]["MONEY"] = 999999; }); }},
    {"an added key", [](const std::string& t) { return EditJson(t, [](json& d) { d["ints"]["KINEF9"] = 1; }); }},
    {"an edited string",
     [](const std::string& t) { return EditJson(t, [](json& d) { d["strings"]["LiveAddTime"] = "0"; }); }},
    {"an edited checksum",
     [](const std::string& t) { return EditJson(t, [](json& d) { d["checksum"] = "0000000000000000"; }); }},
    {"no checksum", [](const std::string& t) { return EditJson(t, [](json& d) { d.erase("checksum"); }); }},
    {"another version", [](const std::string& t) { return EditJson(t, [](json& d) { d["version"] = 2; }); }},
    {"a float value", [](const std::string& t) { return EditJson(t, [](json& d) { d["ints"]["MONEY"] = 600.5; }); }},
    {"no ints", [](const std::string& t) { return EditJson(t, [](json& d) { d.erase("ints"); }); }},
    {"cut in half", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
    {"one byte flipped",
     [](const std::string& t) {
         std::string s = t;
         // Flips the lowest bit of the middle byte, so a '2' (0x32) would become a '3' (0x33). The
         // length stays the same, so a size check could not notice it.
         s[s.size() / 2] ^= 0x01;
         return s;
     }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"not JSON", [](const std::string&) { return std::string("LEVEL=3\nMONEY=600\n"); }},
    {"a JSON array", [](const std::string&) { return std::string("[1, 2, 3]"); }},
};

// Runs each TEST_P once per entry of kDamages. Every run gets a new folder and its own SetUp, so
// no damage meets files left by another.
class PrefStoreRecoveryTest : public ::testing::TestWithParam<Damage> {
protected:
    // Two saved versions: the store holds the second, the backup the first.
    void SetUp() override {
        // The first save finds no earlier file to back up; the second turns version 1 into the
        // backup. The store is closed when SetUp returns, so the tests start from files alone.
        PrefStore store(file);
        Save(store, 1);
        Save(store, 2);
    }

    // Derives all three values from the version, so that a mix of two versions shows: version 2 is
    // 2, 200 and "2000". The flush makes the files ready to inspect on return.
    static void Save(PrefStore& store, int version) {
        store.SetInt("LEVEL", version);
        store.SetInt("MONEY", version * 100);
        store.SetString("LiveAddTime", std::to_string(version * 1000));
        store.Flush();
    }

    static void ExpectVersion(const PrefStore& store, int version) {
        EXPECT_EQ(store.GetInt("LEVEL"), version);
        EXPECT_EQ(store.GetInt("MONEY"), version * 100);
        EXPECT_EQ(store.GetString("LiveAddTime"), std::to_string(version * 1000));
        // KINEF9 is the key that the "an added key" damage inserts; finding it would mean that
        // content of the refused file got into the store.
        EXPECT_FALSE(store.HasKey("KINEF9"));
    }

    // The version a file holds when it is complete and valid, else -1.
    static int VersionIn(const std::filesystem::path& path) {
        // Decodes the file directly instead of opening a PrefStore, because opening one on a
        // damaged file moves that file aside and would change what is being inspected. The reason
        // text is needed for the call and then dropped.
        std::string reason;
        const auto values = PrefFile::Decode(test::ReadText(path), reason);
        return values ? values->ints.at("LEVEL") : -1;
    }

    void DamageFile(const std::filesystem::path& path) const {
        // The old text is read completely before WriteText truncates the same file.
        test::WriteText(path, GetParam().apply(test::ReadText(path)));
    }

    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    // Depends on file, which depends on folder, so the declaration order of these three matters.
    std::filesystem::path backup = test::BackupOf(file);
};

TEST_P(PrefStoreRecoveryTest, ADamagedStoreFallsBackToTheBackupWithOneLogLine) {
    // Checks the starting point first: without version 1 in the backup the expectations below
    // would say nothing about recovery.
    ASSERT_EQ(VersionIn(file), 2);
    ASSERT_EQ(VersionIn(backup), 1);
    DamageFile(file);
    // Taken before the store is opened, since opening moves the file to its broken name.
    const std::string damaged = test::ReadText(file);

    LogCapture capture;
    PrefStore store(file);
    ExpectVersion(store, 1);
    // Must be an ASSERT, as the next line indexes the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains("is damaged"));
    EXPECT_TRUE(capture.Contains("restored the previous version from the backup"));
    // The damaged file may hold newer progress than the backup: it is kept, not saved over.
    const auto kept = test::FilesStartingWith(folder.Path(), "prefs.json.broken-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(test::ReadText(kept[0]) == damaged);
    EXPECT_TRUE(capture.Contains("the damaged file is kept as " + kept[0].string()));
}

TEST_P(PrefStoreRecoveryTest, TheNextWriteKeepsTheGoodBackup) {
    DamageFile(file);
    {
        PrefStore store(file);
        // Opening restored version 1 from the backup. Saving 3 replaces the store file and leaves
        // the backup at 1; saving 4 then finds a good file and moves 3 into the backup.
        Save(store, 3);
        EXPECT_EQ(VersionIn(file), 3);
        EXPECT_EQ(VersionIn(backup), 1) << "the damaged store must not replace the only good copy";
        Save(store, 4);
        EXPECT_EQ(VersionIn(file), 4);
        EXPECT_EQ(VersionIn(backup), 3) << "once the store is good again it becomes the backup as usual";
    }
    // Starts after the first store is gone, because that one logged the recovery; this reopen has
    // to be silent.
    LogCapture capture;
    PrefStore store(file);
    ExpectVersion(store, 4);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_P(PrefStoreRecoveryTest, StoreAndBackupBothDamagedGiveAnEmptyStoreWithALogLine) {
    DamageFile(file);
    DamageFile(backup);

    LogCapture capture;
    PrefStore store(file);
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_FALSE(store.HasKey("LiveAddTime"));
    // The opening bracket keeps this pattern from also matching the "is damaged too" line about
    // the backup.
    EXPECT_EQ(capture.Count("is damaged ("), 1);
    EXPECT_EQ(capture.Count("is damaged too"), 1);
    EXPECT_TRUE(capture.Contains("starting with an empty store"));

    Save(store, 5);
    EXPECT_EQ(VersionIn(file), 5) << "a fresh start is saved normally";
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the spaces are dropped: "an edited value" becomes "aneditedvalue". Two entries that differ only
// in spaces or punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Damages, PrefStoreRecoveryTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) {
                             std::string name;
                             for (const char c : std::string(p.param.name)) {
                                 // The cast matters because std::isalnum is undefined for a
                                 // negative char.
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// Has no parameter and no SetUp: each test here builds its own state of files, often one with no
// backup or no store file.
class PrefStoreMissingFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PrefStoreMissingFileTest, AMissingStoreWithABackupRestoresTheBackup) {
    {
        PrefStore store(file);
        store.SetInt("LEVEL", 1);
        store.Flush();
        store.SetInt("LEVEL", 2);
        store.Flush();
    }
    // Leaves the backup as the only copy. It holds LEVEL 1, so the reopened store is one version
    // behind the last flush.
    std::filesystem::remove(file);

    LogCapture capture;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 1);
    EXPECT_EQ(capture.Count("is missing"), 1);
}

TEST_F(PrefStoreMissingFileTest, ADamagedStoreWithoutBackupStartsEmptyWithALogLine) {
    test::WriteText(file, "{ broken");
    LogCapture capture;
    PrefStore store(file);
    EXPECT_FALSE(store.HasKey("LEVEL"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("no backup; starting with an empty store"));
}

TEST_F(PrefStoreMissingFileTest, LeftoverTempFilesFromACrashAreIgnored) {
    {
        PrefStore store(file);
        store.SetInt("LEVEL", 6);
        store.Flush();
    }
    test::WriteText(folder / "prefs.json.tmp", "{ half written");
    test::WriteText(folder / "prefs.json.bak.tmp", "{ half written");
    // Spans both reopens and the write between them, so a complaint about the leftovers at any of
    // these points would be caught.
    LogCapture capture;
    {
        PrefStore store(file);
        EXPECT_EQ(store.GetInt("LEVEL"), 6);
        store.SetInt("LEVEL", 7);
        store.Flush();
    }
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("LEVEL"), 7);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak.tmp"));
}

TEST_F(PrefStoreMissingFileTest, AFailedWriteKeepsTheValuesAndTheNextFlushTriesAgain) {
    // A file where the store's folder should be makes every write fail.
    const std::filesystem::path blocked = folder / "blocked";
    test::WriteText(blocked, "in the way");
    const std::filesystem::path inside = blocked / "prefs.json";

    LogCapture capture;
    PrefStore store(inside);
    store.SetInt("LEVEL", 8);
    store.Flush();
    EXPECT_TRUE(store.Dirty());
    // The failed write takes nothing from memory: the value stays readable and waits for the next
    // try.
    EXPECT_EQ(store.GetInt("LEVEL"), 8);
    EXPECT_EQ(capture.Count("cannot save"), 1);

    store.SetInt("LEVEL", 9);
    store.Flush();
    EXPECT_EQ(capture.Count("cannot save"), 1) << "one line per run of failures";

    // Now neither a file nor a folder is at that path, so the next flush also has to create the
    // folder. No value changes in between; the store is still dirty from the failures, and that
    // alone makes it write.
    std::filesystem::remove(blocked);
    store.Flush();
    EXPECT_FALSE(store.Dirty());
    PrefStore reopened(inside);
    EXPECT_EQ(reopened.GetInt("LEVEL"), 9);
}

}  // namespace
}  // namespace platform
