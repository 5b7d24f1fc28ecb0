// The app-events sink: initialisation, activation, events in memory and as JSON lines, name checks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Version.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AppEventsSdk.h"
#include "tests/support/Harness.h"

namespace {

using platform::AnalyticsConsent;

// text has the shape of shape, where '9' stands for any digit and 'f' for any lowercase hex digit.
bool Shaped(const std::string& text, const std::string& shape) {
    // Equal lengths make it valid to index shape with the position in text below.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        // A '9' takes a digit, an 'f' takes a digit or a to f, and any other character must match
        // itself. So "3a" fits "ff" but "3A" does not, and a shape cannot ask for a literal 9 or
        // f.
        if (shape[i] == '9' ? !digit : shape[i] == 'f' ? !(digit || (c >= 'a' && c <= 'f')) : c != shape[i]) {
            return false;
        }
    }
    return true;
}

// A file that cannot be opened gives an empty list, the same as an empty file. A line that is not
// valid JSON throws, which fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AppEventsSdkTest, InitialisationCompletesOnTheNextFrameAndThenRunsItsCallback) {
    harness::Harness h;
    auto& sink = h.appEvents();
    int completed = 0;
    sink.Init([&] { ++completed; });
    EXPECT_FALSE(sink.IsInitialized());
    EXPECT_EQ(completed, 0);
    h.Step(1);
    EXPECT_TRUE(sink.IsInitialized());
    EXPECT_EQ(completed, 1);
    sink.Init([&] { ++completed; });  // already initialised: at once
    // Went from 1 to 2 without a step, so only the new callback ran and the first was not
    // repeated.
    EXPECT_EQ(completed, 2);
}

TEST(AppEventsSdkTest, EventsAreKeptAndWrittenAsJsonLines) {
    harness::Harness h;
    auto& sink = h.appEvents();
    sink.ActivateApp();
    sink.LogAppEvent("level_end", 1.0f, platform::AppEventParameters{{"book", 1}, {"level", 3}, {"win", 0}});
    sink.LogAppEvent("report_open", std::nullopt, std::nullopt);

    ASSERT_EQ(sink.events().size(), 2u);
    EXPECT_EQ(sink.events()[0].name, "level_end");
    // std::get throws if the parameter is kept as another type, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::get<int>(sink.events()[0].parameters->at("level")), 3);
    EXPECT_FALSE(sink.events()[1].valueToSum);

    // Lines are queued first, so the file is read only after a flush.
    sink.Flush();
    auto lines = ReadLines(h.dataFolder() / "analytics.jsonl");
    // Two events but three lines: the activation has a line of its own and no entry in events().
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "activate");
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_EQ(lines[1]["name"], "level_end");
    EXPECT_EQ(lines[1]["value"], 1.0);
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"book", 1}, {"level", 3}, {"win", 0}}));
    // The sequence counts events only. The activation came first, yet the first event is still
    // number 0.
    EXPECT_EQ(lines[1]["seq"], 0);
    EXPECT_EQ(lines[2]["seq"], 1);
    EXPECT_TRUE(lines[2]["value"].is_null());
    EXPECT_TRUE(lines[2]["parameters"].is_null());
    for (const auto& l : lines) {
        EXPECT_EQ(l["session"], sink.session());
        EXPECT_EQ(l["install_id"], sink.installId());
        EXPECT_EQ(l["app_version"], std::string(platform::AppVersion()));
        // The time differs from run to run, so only its form is checked: a date and time down to
        // the millisecond, ending in Z.
        EXPECT_TRUE(Shaped(l["ts"].get<std::string>(), "9999-99-99T99:99:99.999Z")) << l["ts"];
    }
}

TEST(AppEventsSdkTest, EventsThatBreakTheNamingRulesOrLimitsAreRefusedWithOneWarningPerName) {
    using Params = platform::AppEventParameters;
    // Holds p0 to p25, 26 parameters and one too many; the copy without p25 has 25, the most that
    // is accepted.
    Params many;
    for (int i = 0; i < 26; ++i) many["p" + std::to_string(i)] = i;
    Params enough(many);
    enough.erase("p25");
    struct Case {
        std::string name;
        Params parameters;
        bool refused;
    };
    // Each limit is tried from both sides: event names of 40 and 41 characters, text values of 100
    // and 101, and 25 and 26 parameters. The other refusals are a leading digit, an empty name, a
    // space, and parameter names with a leading underscore or a hyphen.
    const Case cases[] = {
        {"level_start", {{"book", 1}}, false},
        {"a", {{"b1", 1}}, false},
        {std::string(40, 'x'), {{"ok_1", 1}}, false},
        {"level_end", enough, false},
        {"level_end", {{"why", std::string(100, 'v')}}, false},
        {std::string(41, 'x'), {{"book", 1}}, true},
        {"1st_event", {{"book", 1}}, true},
        {"", {{"book", 1}}, true},
        {"has space", {{"book", 1}}, true},
        {"level_start", {{"_book", 1}}, true},
        {"level_start", {{"bo-ok", 1}}, true},
        {"level_end", many, true},
        {"level_end", {{"why", std::string(101, 'v')}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + std::to_string(c.parameters.size()));
        // A new sink for each case, because names such as level_end recur and a warning is given
        // once per name.
        harness::Harness h;
        auto& sink = h.appEvents();
        sink.LogAppEvent(c.name, 1.0f, c.parameters);
        // Logged twice on purpose: an accepted event must be kept both times, a refused one must
        // warn only once.
        sink.LogAppEvent(c.name, 1.0f, c.parameters);
        sink.Flush();
        EXPECT_EQ(h.log().Count("app events: event '" + c.name + "' is not recorded"), c.refused ? 1 : 0);
        EXPECT_EQ(sink.events().size(), c.refused ? 0u : 2u);
        EXPECT_EQ(ReadLines(h.dataFolder() / "analytics.jsonl").size(), c.refused ? 0u : 2u);
    }
}

TEST(AppEventsSdkTest, ALogPathThatIsASymlinkOrNoFileIsRefusedAndEventsStayInMemory) {
    struct Case {
        const char* name;
        // Text expected in the log as the reason; for the folder it is the system's own error
        // message.
        const char* why;
        // Puts the obstacle where the log would be. The lambdas capture nothing, so they convert
        // to this plain function pointer.
        void (*plant)(const std::filesystem::path& log, const std::filesystem::path& victim);
    };
    const Case cases[] = {
        {"a symlink", "it is a symbolic link",
         [](const std::filesystem::path& log, const std::filesystem::path& victim) {
             std::filesystem::create_symlink(victim, log);
         }},
        {"a folder", "Is a directory", [](const std::filesystem::path& log, const std::filesystem::path&) {
             std::filesystem::create_directory(log);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::HarnessOptions options;
        options.registerScenes = false;
        harness::Harness h(options);
        const std::filesystem::path log = h.dataFolder() / "analytics.jsonl";
        // Lies beside the data folder, not in it. The block below closes the stream, so the text
        // is on disk before the sink runs.
        const std::filesystem::path victim = h.dataFolder().parent_path() / "victim.txt";
        { std::ofstream(victim) << "not the game's\n"; }
        // symlink_status does not follow links, so this holds only if nothing at all is at the
        // path. The harness must not have made the log yet, or planting would fail.
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(log)));
        c.plant(log, victim);

        h.appEvents().ActivateApp();
        h.appEvents().LogAppEvent("level_start", std::nullopt, std::nullopt);
        h.appEvents().LogAppEvent("level_end", 1.0f, std::nullopt);
        EXPECT_EQ(h.appEvents().events().size(), 2u);
        EXPECT_EQ(h.appEvents().activations(), 1);
        // Three calls had a line to write, but the failed open is reported once.
        EXPECT_EQ(h.log().Count("app events: cannot open " + log.string()), 1);
        EXPECT_TRUE(h.log().Contains(c.why));
        std::ifstream in(victim);
        // Unchanged text shows that the log was neither appended to nor emptied through the link.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's\n");
    }
}

TEST(AppEventsSdkTest, MemoryKeepsTheMostRecentEventsWhileTheLogKeepsEveryOne) {
    harness::Harness h;
    auto& sink = h.appEvents();
    // Ten more than memory holds, so events 0 to 9 are dropped and the oldest one left has
    // sequence 10.
    const size_t total = platform::AppEventsSdk::kRecentEvents + 10;
    for (size_t i = 0; i < total; ++i) {
        sink.LogAppEvent("level_start", std::nullopt, platform::AppEventParameters{{"n", static_cast<int>(i)}});
    }
    ASSERT_EQ(sink.events().size(), platform::AppEventsSdk::kRecentEvents);
    EXPECT_EQ(sink.loggedEvents(), total);
    EXPECT_EQ(sink.events().front().sequence, 10u);
    EXPECT_EQ(std::get<int>(sink.events().back().parameters->at("n")), static_cast<int>(total - 1));
    sink.Flush();
    // An event dropped from memory still has its line in the file.
    EXPECT_EQ(ReadLines(h.dataFolder() / "analytics.jsonl").size(), total);
}

// The frame only queues lines; the writer (held here) or a pause writes them, a whole batch at once.
TEST(AppEventsSdkTest, LinesAreQueuedOnTheFrameAndWrittenInBatchesOnPause) {
    harness::Harness h;
    auto& sink = h.appEvents();
    // With the writer held, the counts below do not depend on when it would have run.
    sink.HoldWrites(true);
    for (int i = 0; i < 300; ++i) sink.LogAppEvent("level_start", std::nullopt, platform::AppEventParameters{{"n", i}});
    h.Step(3);
    EXPECT_EQ(sink.linesWritten(), 0u);
    EXPECT_EQ(sink.writes(), 0);
    // The pause writes before it returns, even with the writer held: all 300 lines go out in a
    // single write.
    h.engine().SetPaused(true);
    EXPECT_EQ(sink.writes(), 1);
    EXPECT_EQ(sink.linesWritten(), 300u);
    const auto lines = ReadLines(h.dataFolder() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines.back()["parameters"]["n"], 299);
    h.engine().SetPaused(false);

    // What is queued at the end of the run is written as the sink goes.
    sink.LogAppEvent("level_end", std::nullopt, std::nullopt);
    // The path is taken before Quit, since the file is read after the sink has gone. The writer is
    // still held, so the 301st line comes from the shutdown itself.
    const std::filesystem::path log = h.dataFolder() / "analytics.jsonl";
    h.engine().Quit();
    EXPECT_EQ(ReadLines(log).size(), 301u);
}

// Consent: off writes nothing; a run that asks holds lines until the answer; each install has its
// own random id, kept across starts and made anew after "off, then on".
TEST(AppEventsSdkTest, TheLogFollowsThePlayersAnswerAndOffThenOnIsANewInstall) {
    // Flushes before reading, so that a missing line means it was not written rather than still
    // queued.
    const auto lines = [](harness::Harness& h) {
        h.appEvents().Flush();
        return ReadLines(h.dataFolder() / "analytics.jsonl");
    };
    {
        SCOPED_TRACE("asked, then declined");
        harness::Harness h;
        auto& sink = h.appEvents();
        // Starts the wait for an answer. The tests above do not call it, and their lines are
        // written without one.
        sink.AskWhenUnanswered();
        EXPECT_TRUE(sink.waiting());
        sink.ActivateApp();
        sink.LogAppEvent("level_start", std::nullopt, std::nullopt);
        // Even an explicit flush must leave the held lines unwritten and the file absent.
        sink.Flush();
        EXPECT_FALSE(std::filesystem::exists(h.dataFolder() / "analytics.jsonl")) << "nothing before the answer";
        sink.SetConsent(false);
        sink.LogAppEvent("level_end", std::nullopt, std::nullopt);
        // Declining also drops what was held: neither the activation nor level_start turns up
        // later.
        EXPECT_TRUE(lines(h).empty());
        EXPECT_EQ(sink.consent(), AnalyticsConsent::Off);
        EXPECT_EQ(platform::PlayerPrefs::GetString(platform::AppEventsSdk::kConsentKey), "off");
        EXPECT_TRUE(sink.installId().empty());
        EXPECT_EQ(sink.events().size(), 2u) << "the run still sees its own events";
    }
    harness::HarnessOptions again;
    // One folder shared by the next two harnesses, so the second starts with the answer and the id
    // that the first one stored.
    again.dataFolder = harness::MakeTempFolder("ft-consent");
    std::string firstId;
    {
        SCOPED_TRACE("asked, then allowed");
        harness::Harness h(again);
        auto& sink = h.appEvents();
        sink.AskWhenUnanswered();
        sink.ActivateApp();
        sink.SetConsent(true);
        sink.LogAppEvent("level_start", std::nullopt, std::nullopt);
        const auto written = lines(h);
        // The activation logged before the answer and the event logged after it.
        ASSERT_EQ(written.size(), 2u) << "the held line is written once allowed";
        firstId = sink.installId();
        EXPECT_TRUE(Shaped(firstId, std::string(32, 'f'))) << firstId;
        // The held line carries the id too, although it was logged before consent was given.
        for (const auto& l : written) EXPECT_EQ(l["install_id"], firstId);
    }
    {
        SCOPED_TRACE("a later start of the same install");
        harness::Harness h(again);
        auto& sink = h.appEvents();
        sink.AskWhenUnanswered();
        EXPECT_FALSE(sink.waiting()) << "answered once, asked once";
        EXPECT_EQ(sink.installId(), firstId);
        // Off and on again with no frame between them: the id is replaced at once, and the stored
        // copy with it.
        sink.SetConsent(false);
        sink.SetConsent(true);
        EXPECT_NE(sink.installId(), firstId);
        EXPECT_EQ(platform::PlayerPrefs::GetString(platform::AppEventsSdk::kInstallIdKey), sink.installId());
    }
    // Removed only after both harnesses that used the folder have gone out of scope.
    std::filesystem::remove_all(again.dataFolder);
    std::set<std::string> ids;
    // A set drops duplicates, so a single repeated id would leave fewer than 50.
    for (int i = 0; i < 50; ++i) ids.insert(platform::AppEventsSdk::NewInstallId());
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
