// The append-only log's rollover: bounded files, whole lines on each side, and no link followed.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AdMediationSdk.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/services/AppendOnlyLog.h"
#include "tests/platform/prefs/PrefTestFiles.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

// Runs AppendOnlyLog against real files in a temporary folder, then reads those files back to see
// which lines survived and where. Lines drops each newline and also returns a last line that has
// none, so a partly written line shows up as a wrong entry. NumberedLine gives each line content
// that can be worked out again from its number, so order and gaps can be checked without keeping a
// copy. DiskFullAfter makes writes fail for the length of a scope. The last two tests drive the
// same rules through the ad trace and the analytics log of a whole harness.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Line n: its number, then padding of a length that varies with n, so lines cross the limit at
// different offsets.
std::string NumberedLine(int n) { return std::to_string(n) + " " + std::string(static_cast<std::size_t>(n * 7 % 61), 'x'); }

// A disk that fills up after `room` more bytes of any file this process writes: the file size limit
// makes the kernel cut writes short, as a full disk does. Lifted again when the scope ends.
class DiskFullAfter {
public:
    // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
    // process. With it ignored, a write past the limit comes back short or fails, and the log has
    // to handle that.
    explicit DiskFullAfter(rlim_t size) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved limits so that the hard limit stays as it was. A process without
        // privileges may raise its soft limit again only up to the hard one, so lowering both
        // would make the change permanent.
        rlimit cut = saved_;
        cut.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &cut);
    }
    // Undoes the constructor in reverse: the limit goes back up first, so the old signal action is
    // not in force while the low limit still is.
    ~DiskFullAfter() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another scope, so copying is ruled out.
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

class AppendOnlyLogTest : public ::testing::Test {
protected:
    std::string Old() const { return path.string() + ".1"; }
    uint64_t SizeOf(const std::filesystem::path& p) const { return std::filesystem::file_size(p); }

    // Must stay declared before path, whose initialiser uses it; members are built in the order of
    // declaration.
    test::TempFolder folder;
    std::filesystem::path path = folder / "trace.jsonl";
};

TEST_F(AppendOnlyLogTest, WritingPastTheLimitKeepsTwoBoundedFilesOfWholeConsecutiveLines) {
    struct Case {
        uint64_t limit;
        int lines;
    } cases[] = {{256, 40}, {1000, 500}, {4096, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        std::filesystem::remove(path);
        std::filesystem::remove(Old());
        std::size_t longest = 0;
        {
            AppendOnlyLog log;
            log.SetRolloverBytes(c.limit);
            std::string error;
            ASSERT_TRUE(log.Open(path.string(), error)) << error;
            for (int n = 0; n < c.lines; ++n) {
                const std::string line = NumberedLine(n);
                longest = std::max(longest, line.size() + 1);
                ASSERT_TRUE(log.Append(line));
            }
            // More than one rollover means that an earlier old file has itself been replaced, so
            // the checks below also cover the loss of the oldest lines.
            EXPECT_GT(log.Rollovers(), 1);
            EXPECT_EQ(log.RolloverFailures(), 0);
        }
        ASSERT_TRUE(std::filesystem::exists(Old()));
        // One line of slack is allowed on top of the limit. With a limit of 256 and a longest line
        // of 64, neither file may be larger than 320 bytes.
        EXPECT_LE(SizeOf(path), c.limit + longest);
        EXPECT_LE(SizeOf(Old()), c.limit + longest);
        // The lower bound catches a log that rolls over too early: with a limit of 256 and a
        // longest line of 64, the old file must hold more than 192 bytes.
        EXPECT_GT(SizeOf(Old()) + longest, c.limit) << "the old file was filled before rolling over";

        // The old file then the current one hold the newest lines in order, each whole, no gap.
        std::vector<std::string> kept = Lines(Old());
        const std::vector<std::string> current = Lines(path);
        ASSERT_FALSE(current.empty());
        kept.insert(kept.end(), current.begin(), current.end());
        const int first = c.lines - static_cast<int>(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], NumberedLine(first + static_cast<int>(i)));
    }
}

// A write the disk cuts short leaves the file as it was: every line in it whole, and the next
// append, once there is room again, starts on a line of its own.
TEST_F(AppendOnlyLogTest, AWriteCutShortByAFullDiskIsUndone) {
    struct Case {
        const char* name;
        bool batch;
    } cases[] = {{"one line", false}, {"a batch of lines", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        AppendOnlyLog log;
        std::string error;
        ASSERT_TRUE(log.Open(path.string(), error)) << error;
        ASSERT_TRUE(log.Append(R"({"n":0})"));
        const uint64_t before = SizeOf(path);
        const std::string line = R"({"n":1,"pad":")" + std::string(200, 'x') + R"("})";
        {
            // Leaves 50 bytes of room for a line of 216 characters, so not even the first line of
            // the batch fits whole.
            DiskFullAfter full(before + 50);
            if (c.batch) {
                EXPECT_EQ(log.AppendLines(line + "\n" + line + "\n"), 0u);
            } else {
                EXPECT_FALSE(log.Append(line));
            }
        }
        EXPECT_EQ(SizeOf(path), before);
        // The log's own count must be taken back along with the bytes on disk, or later decisions
        // that use the size would start from a wrong figure.
        EXPECT_EQ(log.Size(), before);
        ASSERT_TRUE(log.Append(R"({"n":2})"));
        // Had any part of the failed write stayed behind, the new text would have been joined to
        // it and the second entry here would differ.
        EXPECT_EQ(Lines(path), (std::vector<std::string>{R"({"n":0})", R"({"n":2})"}));
    }
}

TEST_F(AppendOnlyLogTest, ALineLongerThanTheLimitGoesWholeIntoAFreshFile) {
    AppendOnlyLog log;
    log.SetRolloverBytes(64);
    std::string error;
    ASSERT_TRUE(log.Open(path.string(), error)) << error;
    const std::string big(200, 'b');
    ASSERT_TRUE(log.Append("small"));
    ASSERT_TRUE(log.Append(big));
    ASSERT_TRUE(log.Append("after"));
    EXPECT_EQ(Lines(Old()), std::vector<std::string>{big});
    EXPECT_EQ(Lines(path), std::vector<std::string>{"after"});
}

TEST_F(AppendOnlyLogTest, AFileAlreadyPastTheLimitRollsOverOnTheFirstLineAndZeroNeverRolls) {
    test::WriteText(path, std::string(500, 'o') + "\n");
    {
        AppendOnlyLog log;
        log.SetRolloverBytes(100);
        std::string error;
        ASSERT_TRUE(log.Open(path.string(), error)) << error;
        // Opening counts what is already there: 500 letters and a newline. Without that, the limit
        // of 100 would not be seen as passed on the first append.
        EXPECT_EQ(log.Size(), 501u);
        ASSERT_TRUE(log.Append("new"));
    }
    EXPECT_EQ(Lines(path), std::vector<std::string>{"new"});
    EXPECT_EQ(SizeOf(Old()), 501u);

    AppendOnlyLog unbounded;
    unbounded.SetRolloverBytes(0);
    std::string error;
    ASSERT_TRUE(unbounded.Open(path.string(), error)) << error;
    for (int n = 0; n < 100; ++n) ASSERT_TRUE(unbounded.Append(NumberedLine(n)));
    EXPECT_EQ(unbounded.Rollovers(), 0);
    // The earlier "new" line is still in the file, because opening does not empty it, so 100
    // appended lines make 101.
    EXPECT_EQ(Lines(path).size(), 101u);
}

TEST_F(AppendOnlyLogTest, ASymlinkPlantedAtTheOldNameIsReplacedNotWrittenThrough) {
    const std::filesystem::path victim = folder / "victim.txt";
    test::WriteText(victim, "not the game's\n");
    std::filesystem::create_symlink(victim, Old());
    AppendOnlyLog log;
    log.SetRolloverBytes(32);
    std::string error;
    ASSERT_TRUE(log.Open(path.string(), error)) << error;
    for (int n = 0; n < 10; ++n) ASSERT_TRUE(log.Append(NumberedLine(n)));
    EXPECT_GT(log.Rollovers(), 0);
    EXPECT_EQ(test::ReadText(victim), "not the game's\n");
    EXPECT_FALSE(std::filesystem::is_symlink(Old()));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
}

TEST_F(AppendOnlyLogTest, WhenTheRolloverIsRefusedEveryLineStaysInTheCurrentFile) {
    // A folder with something in it at the old name: rename cannot replace it.
    std::filesystem::create_directories(std::filesystem::path(Old()) / "busy");
    AppendOnlyLog log;
    log.SetRolloverBytes(64);
    std::string error;
    ASSERT_TRUE(log.Open(path.string(), error)) << error;
    for (int n = 0; n < 30; ++n) ASSERT_TRUE(log.Append(NumberedLine(n)));
    EXPECT_EQ(log.Rollovers(), 0);
    EXPECT_GE(log.RolloverFailures(), 1);
    // At least one attempt must fail, yet fewer than one per line. The file is allowed to grow
    // past its limit here, since losing lines would be worse than exceeding the bound.
    EXPECT_LT(log.RolloverFailures(), 30) << "a refused rollover is not tried again on every line";
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 30u);
    for (int n = 0; n < 30; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n)], NumberedLine(n));
}

TEST_F(AppendOnlyLogTest, AFileMovedAwayByAnotherToolIsLeftAloneAndAFreshOneStarts) {
    AppendOnlyLog log;
    log.SetRolloverBytes(200);
    std::string error;
    ASSERT_TRUE(log.Open(path.string(), error)) << error;
    ASSERT_TRUE(log.Append("first"));
    const std::filesystem::path moved = folder / "archived.jsonl";
    // On POSIX systems an open descriptor follows the file and not its name, so lines can go on
    // landing in the moved file until the log opens a new one.
    std::filesystem::rename(path, moved);
    for (int n = 0; n < 10; ++n) ASSERT_TRUE(log.Append(NumberedLine(n)));
    EXPECT_EQ(log.Rollovers(), 1);
    EXPECT_FALSE(std::filesystem::exists(Old())) << "nothing of ours was at the name to move";
    std::vector<std::string> all = Lines(moved);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "first");
    const std::vector<std::string> fresh = Lines(path);
    EXPECT_FALSE(fresh.empty());
    all.insert(all.end(), fresh.begin(), fresh.end());
    ASSERT_EQ(all.size(), 11u) << "no line lost";
    for (int n = 0; n < 10; ++n) EXPECT_EQ(all[static_cast<std::size_t>(n) + 1], NumberedLine(n));
}

// Both data-folder logs roll over at the size their setting names.
TEST(DataFolderLogsTest, TheAdTraceAndTheAnalyticsLogRollOverAtTheirSetting) {
    harness::HarnessOptions options;
    options.registerScenes = false;
    harness::Harness h(options);
    EXPECT_EQ(h.appEvents().LogRolloverBytes(), AppendOnlyLog::kDefaultRolloverBytes);
    EXPECT_EQ(AdMediationSettings().traceRolloverBytes, AppendOnlyLog::kDefaultRolloverBytes);

    AdMediationSettings ads = *AdMediationSettings::Preset("always");
    ads.traceRolloverBytes = 2048;
    h.ads().Configure(ads);
    h.ads().Initialise(0);
    h.appEvents().SetLogRolloverBytes(2048);
    for (int i = 0; i < 40; ++i) {
        for (int e = 0; e < 5; ++e) h.appEvents().LogAppEvent("level_start", std::nullopt, std::nullopt);
        ASSERT_TRUE(h.RunUntil([&] { return h.ads().IsInterstitialReady("Interstitial_end"); }, 5));
        h.ads().ShowInterstitial("Interstitial_end");
        h.RunFor(ads.interstitialSeconds + 0.5f);
    }
    // Pushes out events that may still be waiting in memory, so that the files read below are up
    // to date.
    h.appEvents().Flush();
    for (const char* name : {"ads_trace.jsonl", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path current = h.dataFolder() / name;
        const std::filesystem::path old = h.dataFolder() / (std::string(name) + ".1");
        ASSERT_TRUE(std::filesystem::exists(old));
        // The 512 bytes on top leave room for the line that reaches the limit, as the longest line
        // did in the tests above.
        EXPECT_LE(std::filesystem::file_size(current), 2048u + 512u);
        EXPECT_LE(std::filesystem::file_size(old), 2048u + 512u);
        for (const auto& file : {old, current}) {
            for (const std::string& line : Lines(file)) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        }
    }
}

// A disk that fills up while both data-folder logs are being written leaves neither with a cut-off
// line; once there is room again both go on with whole lines.
TEST(DataFolderLogsTest, AFullDiskLeavesEveryLineOfBothLogsWhole) {
    harness::HarnessOptions options;
    options.registerScenes = false;
    harness::Harness h(options);
    h.ads().Configure(*AdMediationSettings::Preset("always"));
    h.ads().Initialise(0);
    // An ASSERT that fails in here leaves only the lambda, not the test, so the calls after it
    // still run.
    const auto showAndLog = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            h.appEvents().LogAppEvent("level_start", std::nullopt, AppEventParameters{{"round", i}});
            ASSERT_TRUE(h.RunUntil([&] { return h.ads().IsInterstitialReady("Interstitial_end"); }, 5));
            h.ads().ShowInterstitial("Interstitial_end");
            h.RunFor(1.0f);
            h.appEvents().Flush();
        }
    };
    showAndLog(2);
    const std::filesystem::path trace = h.dataFolder() / "ads_trace.jsonl";
    const std::filesystem::path analytics = h.dataFolder() / "analytics.jsonl";
    // The size limit applies to each file on its own but is one number for both. Taking it from
    // the larger file gives that one 700 more bytes and the smaller one at least as much.
    const uint64_t largest = std::max(std::filesystem::file_size(trace), std::filesystem::file_size(analytics));
    {
        DiskFullAfter full(largest + 700);
        showAndLog(6);
    }
    // These rounds run with the limit lifted. A fragment left from the rounds before would be
    // joined to the first new line and fail the parse below.
    showAndLog(2);
    for (const auto& file : {trace, analytics}) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::string> lines = Lines(file);
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

}  // namespace
}  // namespace platform
