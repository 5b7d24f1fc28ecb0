// Killed in the middle of writing, again and again: the store always opens to one complete version.
#include "platform/prefs/PrefStore.h"
#include "tests/platform/prefs/PrefTestFiles.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kIntKeys[] = {"generation", "LEVEL", "MONEY", "SELECT_SKIN", "Coin", "Live"};

// Big enough that a write takes a while, so that many kills land in the middle of one.
std::string Payload(int generation) {
    return std::string(std::size_t{64} * 1024, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}

void SetGeneration(PrefStore& store, int generation) {
    for (const char* key : kIntKeys) {
        store.SetInt(key, generation);
    }
    store.SetString("payload", Payload(generation));
    store.SetString("LiveAddTime", std::to_string(generation));
}

// How long one generation takes to write here: debug and sanitizer builds are many times slower, so
// the kill delays are scaled to it.
std::chrono::microseconds MeasureOneWrite(const std::filesystem::path& scratch) {
    PrefStore store(scratch);
    SetGeneration(store, 1);
    store.Flush();
    SetGeneration(store, 2);
    const auto start = std::chrono::steady_clock::now();
    store.Flush();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// The store's temp files: `prefs.json.tmp-<suffix>`, a fresh name for every write.
std::vector<std::filesystem::path> TempFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().starts_with("prefs.json.tmp")) {
            out.push_back(entry.path());
        }
    }
    return out;
}

void WaitForTempFile(const std::filesystem::path& folder, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (TempFiles(folder).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20us);
    }
}

// The child process: writes generation after generation, some by Flush and some through the writer
// thread, until it is killed. It leaves only through _exit, never back into gtest.
[[noreturn]] void WriteGenerationsUntilKilled(const std::filesystem::path& file) {
    try {
        PrefStore store(file);
        int generation = store.GetInt("generation");
        const auto deadline = std::chrono::steady_clock::now() + 10s;  // should the parent go away
        while (std::chrono::steady_clock::now() < deadline) {
            SetGeneration(store, ++generation);
            if (generation % 3 == 0) {
                store.Flush();
            } else {
                store.EndOfFrame();
            }
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

// The generation every key of `values` carries, or -1 when they disagree (0: nothing written yet).
int ConsistentGeneration(const PrefValues& values) {
    const auto it = values.ints.find("generation");
    const int generation = it == values.ints.end() ? 0 : it->second;
    for (const char* key : kIntKeys) {
        const auto k = values.ints.find(key);
        if ((k == values.ints.end() ? 0 : k->second) != generation) {
            return -1;
        }
    }
    const auto payload = values.strings.find("payload");
    const auto live = values.strings.find("LiveAddTime");
    if (generation == 0) {
        return payload == values.strings.end() && live == values.strings.end() ? 0 : -1;
    }
    if (payload == values.strings.end() || payload->second != Payload(generation)) {
        return -1;
    }
    if (live == values.strings.end() || live->second != std::to_string(generation)) {
        return -1;
    }
    return generation;
}

TEST(PrefStoreCrashTest, KilledWhileWritingAlwaysLeavesACompleteVersion) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.json";
    // Kills land anywhere from before the child's first write to several writes in.
    const auto oneWrite = MeasureOneWrite(folder / "scratch.json");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delayMicros(0, 1000 + 5 * oneWrite.count());
    std::uniform_int_distribution<long> aimedMicros(0, 500);

    int lastGeneration = 0;
    for (int round = 0; round < 40; ++round) {
        const bool aimed = round % 2 == 1;
        // An aimed kill waits for the child's temp file, so one left by an earlier kill must go.
        if (aimed) {
            for (const auto& temp : TempFiles(folder.Path())) {
                std::filesystem::remove(temp);
            }
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            WriteGenerationsUntilKilled(file);
        }

        if (!aimed) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        } else {
            // Aimed at the file work itself: temp file, fsync, backup link, renames.
            WaitForTempFile(folder.Path(), 2s);
            std::this_thread::sleep_for(std::chrono::microseconds(aimedMicros(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        LogCapture capture;
        const PrefStore store(file);
        EXPECT_TRUE(capture.Lines().empty()) << "round " << round << ": " << capture.Lines()[0].text;
        PrefValues values;
        for (const char* key : kIntKeys) {
            if (store.HasKey(key)) {
                values.ints[key] = store.GetInt(key);
            }
        }
        for (const char* key : {"payload", "LiveAddTime"}) {
            if (store.HasKey(key)) {
                values.strings[key] = store.GetString(key);
            }
        }
        const int generation = ConsistentGeneration(values);
        ASSERT_GE(generation, lastGeneration) << "round " << round << ": a torn or older version";

        // The backup, when there is one, is a complete earlier version too.
        const std::filesystem::path backup = test::BackupOf(file);
        if (std::filesystem::exists(backup)) {
            std::string reason;
            const auto old = PrefFile::Decode(test::ReadText(backup), reason);
            ASSERT_TRUE(old.has_value()) << "round " << round << ": backup " << reason;
            const int backupGeneration = ConsistentGeneration(*old);
            EXPECT_GE(backupGeneration, 0) << "round " << round;
            // Equal when the kill came after the backup was made and before the new store took its place.
            EXPECT_LE(backupGeneration, generation) << "round " << round;
        }
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 0) << "the children never got a write done";
}

}  // namespace
}  // namespace platform
