// Writing: EndOfFrame hands a snapshot to the writer thread; flush, pause, quit and the destructor are durable.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace platform {
namespace {

// Tests how values travel from the calling thread to the disk. Setters change memory, EndOfFrame
// and Save hand a snapshot to the writer thread, and Flush or WaitForWrites returns once the
// writing is done. The tests then open another PrefStore on the same path, often while the first
// is still alive, and read what arrived. WritesCompleted shows how many snapshots were really
// written, and HoldWrites keeps the writer back where a test needs a fixed order of events.
class PrefStoreWriterTest : public ::testing::Test {
protected:
    // What a fresh process would read from the file now.
    int LevelOnDisk() const { return PrefStore(file).GetInt("LEVEL", -1); }

    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PrefStoreWriterTest, EndOfFrameThenFlushLeavesTheNewestValuesOnDisk) {
    PrefStore store(file);
    store.SetInt("LEVEL", 3);
    store.SetString("GameStartTime", "638000000000000000");
    store.EndOfFrame();
    EXPECT_FALSE(store.Dirty()) << "the snapshot is handed off";
    // Changed after the hand-off, so two snapshots exist. The flush has to leave the newer one on
    // disk, whether or not the older has been written yet.
    store.SetInt("LEVEL", 4);
    store.Flush();
    EXPECT_FALSE(store.Dirty());

    const PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LEVEL"), 4);
    EXPECT_EQ(reopened.GetString("GameStartTime"), "638000000000000000");
}

TEST_F(PrefStoreWriterTest, ManyEndOfFramesInARowEndWithTheLastSnapshotOnDisk) {
    const std::string big(std::size_t{64} * 1024, 'x');  // so that writes take long enough to overlap the frames
    constexpr int kFrames = 300;
    PrefStore store(file);
    for (int frame = 1; frame <= kFrames; ++frame) {
        store.SetInt("LEVEL", frame);
        // The frame number is in both values, so the checks below show that LEVEL and payload come
        // from the same last frame.
        store.SetString("payload", big + std::to_string(frame));
        store.EndOfFrame();
    }
    store.Flush();

    const PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LEVEL"), kFrames);
    EXPECT_EQ(reopened.GetString("payload"), big + std::to_string(kFrames));
    // How many snapshots are written depends on how the two threads interleave, so only a range
    // from 1 to 300 can be expected.
    EXPECT_GE(store.WritesCompleted(), 1);
    EXPECT_LE(store.WritesCompleted(), kFrames) << "queued snapshots are replaced, never added";
}

TEST_F(PrefStoreWriterTest, AFrameWithoutChangesWritesNothing) {
    PrefStore store(file);
    store.SetInt("LEVEL", 1);
    store.EndOfFrame();
    // Waits for the first write to finish. Without it that write could complete after the count is
    // read and look like one caused by the idle frames.
    store.Flush();
    const int writes = store.WritesCompleted();
    for (int frame = 0; frame < 10; ++frame) {
        store.EndOfFrame();
    }
    store.Flush();
    store.OnPause();
    EXPECT_EQ(store.WritesCompleted(), writes);
}

// Every durable path leaves the content on disk by the time it returns.
struct DurablePath {
    const char* name;
    // Takes the pointer itself by reference, so that a path can destroy the store with reset().
    std::function<void(std::unique_ptr<PrefStore>&)> run;
};

// Lets GoogleTest print the name of a failing path; it must stay in the same namespace as
// DurablePath.
void PrintTo(const DurablePath& c, std::ostream* os) { *os << c.name; }

const DurablePath kDurablePaths[] = {
    {"Flush", [](std::unique_ptr<PrefStore>& s) { s->Flush(); }},
    {"OnPause", [](std::unique_ptr<PrefStore>& s) { s->OnPause(); }},
    {"OnQuit", [](std::unique_ptr<PrefStore>& s) { s->OnQuit(); }},
    {"EndOfFrameThenFlush",
     [](std::unique_ptr<PrefStore>& s) {
         s->EndOfFrame();
         s->Flush();
     }},
    {"Destructor", [](std::unique_ptr<PrefStore>& s) { s.reset(); }},
    {"SaveThenWaitForWrites",
     [](std::unique_ptr<PrefStore>& s) {
         s->Save();
         s->WaitForWrites();
     }},
    {"HeldSaveThenDestructor",
     [](std::unique_ptr<PrefStore>& s) {
         // The hold is never released here, so the destructor has to get the queued snapshot to
         // disk in spite of it.
         s->HoldWrites(true);
         s->Save();
         s.reset();
     }},
    {"EndOfFrameThenDestructor",
     [](std::unique_ptr<PrefStore>& s) {
         s->EndOfFrame();
         s.reset();
     }},
};

// Reuses the folder and LevelOnDisk of the plain fixture. The parameter comes in through
// WithParamInterface, so the TEST_F tests of the base stay without one.
class PrefStoreDurableTest : public PrefStoreWriterTest, public ::testing::WithParamInterface<DurablePath> {};

TEST_P(PrefStoreDurableTest, ContentIsOnDiskWhenItReturns) {
    auto store = std::make_unique<PrefStore>(file);
    store->SetInt("LEVEL", 42);
    // The store may be null after this call, so nothing below may use it.
    GetParam().run(store);
    // For the paths that keep the store alive, it is still open here, so the destructor cannot be
    // what made the value durable.
    EXPECT_EQ(LevelOnDisk(), 42);
}

// The names are used unchanged, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, PrefStoreDurableTest, ::testing::ValuesIn(kDurablePaths),
                         [](const ::testing::TestParamInfo<DurablePath>& p) { return p.param.name; });

// While a write is queued, more saves replace the queued snapshot; WaitForWrites writes only what was
// handed off, so a change made after the last Save stays in memory until the next hand-off.
TEST_F(PrefStoreWriterTest, SavesWhileTheWriterIsBusyCoalesceAndWaitForWritesHandsNothingNew) {
    PrefStore store(file);
    store.SetInt("LEVEL", 1);
    store.Flush();
    const int writes = store.WritesCompleted();
    // Set before the loop so that none of the 19 saves can reach the disk early; otherwise the
    // count of writes would depend on timing.
    store.HoldWrites(true);
    for (int level = 2; level <= 20; ++level) {
        store.SetInt("LEVEL", level);
        store.Save();
    }
    store.SetInt("LEVEL", 21);
    // Still the value of the first flush, although levels 2 to 20 have been handed off.
    EXPECT_EQ(LevelOnDisk(), 1);
    store.HoldWrites(false);
    store.WaitForWrites();
    EXPECT_EQ(LevelOnDisk(), 20);
    EXPECT_EQ(store.WritesCompleted(), writes + 1) << "one write for the queued saves";
    EXPECT_TRUE(store.Dirty()) << "the change after the last Save is not handed off yet";
    store.Flush();
    EXPECT_EQ(LevelOnDisk(), 21);
}

TEST_F(PrefStoreWriterTest, SaveTriesAgainAfterAFailedWrite) {
    const std::filesystem::path blocked = folder / "blocked" / "prefs.json";
    test::WriteText(folder / "blocked", "a file where the folder should be");
    LogCapture log;
    PrefStore store(blocked);
    store.SetInt("LEVEL", 5);
    store.Flush();
    EXPECT_TRUE(store.Dirty()) << "the write failed";
    std::filesystem::remove(folder / "blocked");
    // The failed write left the folder missing once the blocking file is gone, so this save has to
    // create it as well.
    store.Save();  // nothing changed since, but the last write failed
    store.WaitForWrites();
    EXPECT_FALSE(store.Dirty());
    EXPECT_EQ(PrefStore(blocked).GetInt("LEVEL", -1), 5);
}

TEST_F(PrefStoreWriterTest, TheFileHoldsTheDocumentedFormat) {
    {
        PrefStore store(file);
        store.SetInt("LEVEL", 2);
        store.SetString("Coin", "x");
        store.Flush();
    }
    const std::string text = test::ReadText(file);
    // Gives the offset of the first match, so comparing two offsets compares the order of the
    // sections in the file.
    const auto at = [&](const char* s) { return text.find(s); };
    ASSERT_NE(at("\"version\": 1"), std::string::npos) << text;
    // The order is fixed and not alphabetical, which would put "checksum" first.
    EXPECT_LT(at("\"version\""), at("\"ints\""));
    EXPECT_LT(at("\"ints\""), at("\"strings\""));
    EXPECT_LT(at("\"strings\""), at("\"checksum\""));
    EXPECT_NE(at("\"LEVEL\": 2"), std::string::npos);
    EXPECT_NE(at("\"Coin\": \"x\""), std::string::npos);
}

}  // namespace
}  // namespace platform
