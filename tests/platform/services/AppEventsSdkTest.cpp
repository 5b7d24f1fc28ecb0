// The app-events sink: initialisation, activation, events in memory and as JSON lines, name checks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AppEventsSdk.h"
#include "tests/support/Harness.h"

namespace {

// A file that cannot be opened gives an empty list rather than an error, so callers check the size
// before they index. A malformed line makes parse throw.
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
    // The callback is held until the next frame, so right after this call neither the flag nor the
    // counter may have changed.
    sink.Init([&] { ++completed; });
    EXPECT_FALSE(sink.IsInitialized());
    EXPECT_EQ(completed, 0);
    h.Step(1);
    EXPECT_TRUE(sink.IsInitialized());
    EXPECT_EQ(completed, 1);
    // No step follows, so the count of 2 can only come from a callback run inside this call.
    sink.Init([&] { ++completed; });  // already initialised: at once
    EXPECT_EQ(completed, 2);
}

TEST(AppEventsSdkTest, EventsAreKeptAndWrittenAsJsonLines) {
    harness::Harness h;
    auto& sink = h.appEvents();
    sink.ActivateApp();
    sink.LogAppEvent("level_end", 1.0f, platform::AppEventParameters{{"book", 1}, {"level", 3}, {"win", 0}});
    sink.LogAppEvent("report_open", std::nullopt, std::nullopt);

    // The activation is not among the events in memory but does get a line in the log, hence two
    // events here and three lines below.
    ASSERT_EQ(sink.events().size(), 2u);
    EXPECT_EQ(sink.events()[0].name, "level_end");
    EXPECT_EQ(std::get<int>(sink.events()[0].parameters->at("level")), 3);
    EXPECT_FALSE(sink.events()[1].valueToSum);

    auto lines = ReadLines(h.dataFolder() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "activate");
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_EQ(lines[1]["name"], "level_end");
    EXPECT_EQ(lines[1]["value"], 1.0);
    EXPECT_EQ(lines[1]["parameters"], (nlohmann::json{{"book", 1}, {"level", 3}, {"win", 0}}));
    // Sequence numbers count events from 0 and skip the activation, so the second line of the file
    // has number 0.
    EXPECT_EQ(lines[1]["seq"], 0);
    EXPECT_EQ(lines[2]["seq"], 1);
    // The event logged without a value or parameters reads back as null for both.
    EXPECT_TRUE(lines[2]["value"].is_null());
    EXPECT_TRUE(lines[2]["parameters"].is_null());
    for (const auto& l : lines) EXPECT_EQ(l["session"], sink.session());
}

TEST(AppEventsSdkTest, BadNamesAreRecordedWithAWarning) {
    struct Case {
        std::string name;
        std::string parameter;
        bool warns;
    };
    // The cases mark the limits: 40 characters pass and 41 warn; digits and underscores are
    // accepted, though a name may not start with a digit, nor a parameter with an underscore;
    // empty names, spaces and hyphens warn. One bad name of either kind is enough.
    const Case cases[] = {
        {"level_start", "book", false},
        {"a", "b1", false},
        {std::string(40, 'x'), "ok_1", false},
        {std::string(41, 'x'), "book", true},
        {"1st_event", "book", true},
        {"", "book", true},
        {"has space", "book", true},
        {"level_start", "_book", true},
        {"level_start", "bo-ok", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.parameter);
        // A fresh harness for each case keeps a warning from an earlier one out of the log
        // searched below.
        harness::Harness h;
        h.appEvents().LogAppEvent(c.name, 1.0f, platform::AppEventParameters{{c.parameter, 1}});
        EXPECT_EQ(h.log().Contains("app events:"), c.warns);
        // A warning does not drop the event: it is kept under the name it was given, unchanged.
        ASSERT_EQ(h.appEvents().events().size(), 1u);
        EXPECT_EQ(h.appEvents().events()[0].name, c.name);
    }
}

TEST(AppEventsSdkTest, ALogPathThatIsASymlinkOrNoFileIsRefusedAndEventsStayInMemory) {
    struct Case {
        const char* name;
        const char* why;
        // Puts the obstacle at the log's path. The lambdas below capture nothing, so they convert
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
        const std::filesystem::path victim = h.dataFolder().parent_path() / "victim.txt";
        { std::ofstream(victim) << "not the game's\n"; }
        // Creating the harness must not have made the log yet, or the obstacle could not be put in
        // its place.
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(log)));
        c.plant(log, victim);

        h.appEvents().ActivateApp();
        h.appEvents().LogAppEvent("level_start", std::nullopt, std::nullopt);
        h.appEvents().LogAppEvent("level_end", 1.0f, std::nullopt);
        EXPECT_EQ(h.appEvents().events().size(), 2u);
        EXPECT_EQ(h.appEvents().activations(), 1);
        // An activation and two events want to be written, but the failure is reported only once.
        EXPECT_EQ(h.log().Count("app events: cannot open " + log.string()), 1);
        EXPECT_TRUE(h.log().Contains(c.why));
        std::ifstream in(victim);
        // In the symlink case this shows that nothing was written through the link to the file it
        // points to.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's\n");
    }
}

TEST(AppEventsSdkTest, MemoryKeepsTheMostRecentEventsWhileTheLogKeepsEveryOne) {
    harness::Harness h;
    auto& sink = h.appEvents();
    // Ten more than memory holds, so events 0 to 9 are pushed out and the oldest one left has
    // sequence 10. The total and the file still count them all.
    const size_t total = platform::AppEventsSdk::kRecentEvents + 10;
    for (size_t i = 0; i < total; ++i) {
        sink.LogAppEvent("level_start", std::nullopt, platform::AppEventParameters{{"n", static_cast<int>(i)}});
    }
    ASSERT_EQ(sink.events().size(), platform::AppEventsSdk::kRecentEvents);
    EXPECT_EQ(sink.loggedEvents(), total);
    EXPECT_EQ(sink.events().front().sequence, 10u);
    EXPECT_EQ(std::get<int>(sink.events().back().parameters->at("n")), static_cast<int>(total - 1));
    EXPECT_EQ(ReadLines(h.dataFolder() / "analytics.jsonl").size(), total);
}

}  // namespace
