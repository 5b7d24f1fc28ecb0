// Analytics: activation when created and on every resume, events forwarded with their values and
// parameters to the app-events sink, and the name tables.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/AnEventName.h"
#include "ads/AnEventNameAd.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "tests/ads/AdTestSupport.h"

using ads::AnEventName;
using ads::AnEventParameterName;
using ads::SdkNetAn;

namespace {

TEST(SdkNetAnTest, ActivatesWhenCreatedAndOnResumeOnly) {
    adtest::AdLayer layer;
    auto& sink = layer.h.appEvents();
    EXPECT_EQ(sink.initCalls(), 1);
    EXPECT_EQ(sink.activations(), 1);

    // The frame stepped while paused shows that pausing alone does not activate; the count rises
    // from 1 to 2 only with the resume.
    layer.h.engine().SetPaused(true);
    layer.h.Step(1);
    EXPECT_EQ(sink.activations(), 1);
    layer.h.engine().SetPaused(false);
    layer.h.Step(1);
    EXPECT_EQ(sink.activations(), 2);
    // Already initialised: activated at once, no second initialisation.
    EXPECT_EQ(sink.initCalls(), 1);
}

// Sends three events that differ in what they leave out, then checks them twice: as the sink holds
// them in memory and as they read back from the file.
TEST(SdkNetAnTest, EventsReachTheSinkAsJsonLinesWithTheirValuesAndParameters) {
    adtest::AdLayer layer;
    // The first level of the first chapter of the first book goes out as 1, 1, 1.
    SdkNetAn::LogEvent(AnEventName::LevelEnd, 1.0f,
                       {{AnEventParameterName::Book, 0 + 1},
                        {AnEventParameterName::Chapter, 0 + 1},
                        {AnEventParameterName::Level, 0 + 1},
                        {AnEventParameterName::Win, 1}});
    // No value and no parameters: both must stay absent in memory and come out as null in the
    // file, not as 0 or an empty object.
    SdkNetAn::LogEvent(AnEventName::ReportOpen, std::nullopt);
    SdkNetAn::LogEvent(AnEventName::ClearGame, 1.0f);

    const auto& events = layer.h.appEvents().events();
    // The activation made when the layer was created is not among these, so the count is exactly
    // the three events sent above.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "level_end");
    EXPECT_EQ(events[0].valueToSum, 1.0f);
    EXPECT_FALSE(events[1].valueToSum);
    EXPECT_FALSE(events[1].parameters);

    layer.h.appEvents().Flush();
    std::ifstream in(layer.h.dataFolder() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    std::string text;
    while (std::getline(in, text)) {
        auto j = nlohmann::json::parse(text);
        // The file also carries lines of other kinds, such as the activation, so only event lines
        // are kept before counting.
        if (j["kind"] == "event") lines.push_back(j);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "level_end");
    EXPECT_EQ(lines[0]["value"], 1.0);
    // JSON objects compare by key and value, so the order in which the parameters were written
    // does not matter.
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"book", 1}, {"chapter", 1}, {"level", 1}, {"win", 1}}));
    EXPECT_EQ(lines[1]["name"], "report_open");
    EXPECT_TRUE(lines[1]["value"].is_null());
    EXPECT_EQ(lines[2]["name"], "clear_game");
    EXPECT_TRUE(lines[2]["parameters"].is_null());
    EXPECT_FALSE(layer.h.log().Contains("app events:"));
}

// Every name the system sends passes the sink's name check.
TEST(SdkNetAnTest, EveryNameInTheTablesIsAValidEventName) {
    // The list is kept by hand: a name added to the tables is checked here only once it is added
    // to this array too.
    const std::string names[] = {
        AnEventName::HomeOpen, AnEventName::SettingOpen, AnEventName::LiveOpen, AnEventName::ShopOpen,
        AnEventName::ShopClickAd, AnEventName::ReportOpen, AnEventName::ReportClick, AnEventName::ChapterListOpen,
        AnEventName::LevelListOpen, AnEventName::LevelStart, AnEventName::LevelUnLockHint, AnEventName::LevelEnd,
        AnEventName::TimeUpOpen, AnEventName::TimeUpClickAddTime, AnEventName::UnlockLevel, AnEventName::ClearChapter,
        AnEventName::ClearBook, AnEventName::ClearGame, AnEventParameterName::Book, AnEventParameterName::Chapter,
        AnEventParameterName::Level, AnEventParameterName::Coin, AnEventParameterName::Live,
        AnEventParameterName::UnLockChapter, AnEventParameterName::UnLockLevel, AnEventParameterName::Like,
        AnEventParameterName::Win, ads::AnEventNameAd::AdBannerReq, ads::AnEventNameAd::ADNativeSplashClick,
    };
    for (const auto& n : names) EXPECT_TRUE(platform::AppEventsSdk::IsValidName(n)) << n;
    // These spellings do not follow from the constants' capitals: splitting at each capital would
    // give "time_up_open" and "un_lock_chapter". Reports that group by the sent text depend on the
    // exact strings, so they are pinned here.
    EXPECT_EQ(AnEventName::TimeUpOpen, "timeup_open");
    EXPECT_EQ(AnEventName::TimeUpClickAddTime, "timeup_click_addtime");
    EXPECT_EQ(AnEventParameterName::UnLockChapter, "unlock_chapter");
}

}  // namespace
