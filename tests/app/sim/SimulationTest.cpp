// The balance simulator: a simulated player played as a single autoplay run shows the run's own
// figures; players are deterministic from the seed; --set reaches the game's tuning tables; the
// report, its summary that shards add up to, and the command line's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/cli/AppOptions.h"
#include "app/runs/HeadlessRun.h"
#include "app/sim/SimulatedPlayer.h"
#include "app/sim/SimulationReport.h"
#include "app/sim/SimulationRun.h"
#include "app/sim/SimulationSummary.h"
#include "app/sim/SimulationTuning.h"
#include "investigation/services/InvestigationTuning.h"
#include "knife/KnifeTuning.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// A folder of this test run's own: builds of the tree run their tests side by side on one machine.
fs::path FreshFolder(const std::string& name) { return harness::MakeTempFolder("ft-sim-" + name); }

// The tables are process-wide: every test leaves them as the game ships them.
class Simulation : public ::testing::Test {
protected:
    // Runs also after a test that an ASSERT ended early, so values set through Apply cannot leak
    // into the next. Both tables go back, as one test changes both.
    void TearDown() override {
        knife::KnifeTuning::Current() = knife::KnifeTuning{};
        investigation::InvestigationTuning::Current() = investigation::InvestigationTuning{};
    }
};

nlohmann::json SingleRun(const std::string& game, float seconds, uint64_t seed) {
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.game = game;
    options.seconds = seconds;
    options.seed = seed;
    options.dataDir = FreshFolder("single-" + game).string();
    testing::internal::CaptureStdout();
    const int code = app::RunHeadless(options);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Other output may come before the figures, so parsing starts at the last opening brace. This
    // holds as long as the figures are one flat object printed last: a nested object would be cut
    // into. Output without a brace makes substr throw, which fails the test.
    return nlohmann::json::parse(out.substr(out.rfind('{')));
}

// With `asAutoplay` the player stands for a single autoplay run and, at index 0, has the run's own
// seed. Otherwise seed and talent depend on the run seed and the index together, so players 4 and
// 5 of the same run differ.
app::SimulatedResult Simulated(const std::string& game, double hours, uint64_t seed, int index, bool asAutoplay) {
    app::SimulatedPlayer::Plan plan;
    plan.game = game;
    plan.index = index;
    plan.runSeed = seed;
    plan.hours = hours;
    plan.asAutoplay = asAutoplay;
    plan.dataDir = FreshFolder("player-" + game + "-" + std::to_string(index)).string();
    return app::SimulatedPlayer::Run(plan);
}

TEST_F(Simulation, APlayerPlayedAsTheAutoplayShowsTheSingleRunsFigures) {
    struct Case {
        const char* game;
        float seconds;
        uint64_t seed;
        std::vector<const char*> figures;
    };
    const Case cases[] = {
        {"knife", 240, 3, {"runs", "won", "failed", "level", "coins", "slices"}},
        {"investigation",
         300,
         2,
         {"levels", "won", "lost", "timeups", "found", "wrong", "hints", "coins", "lives", "gifts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const nlohmann::json single = SingleRun(c.game, c.seconds, c.seed);
        const app::SimulatedResult sim = Simulated(c.game, c.seconds / 3600.0, c.seed, 0, true);
        EXPECT_EQ(sim.seed, c.seed);
        EXPECT_EQ(sim.Value("sessions"), 1);
        for (const char* figure : c.figures) {
            // Both sides count the same play, so they are compared exactly and not within a
            // tolerance. `at` throws on a figure the run did not print, so a renamed one cannot
            // pass as 0.
            EXPECT_EQ(sim.Value(figure), single.at(figure).get<double>()) << figure;
        }
        // One sample per minute from minute 0, the last showing the end of the run.
        ASSERT_EQ(sim.series.size(), static_cast<size_t>(c.seconds / 60) + 1);
        EXPECT_EQ(sim.series.back().coins, single.at("coins").get<int>());
    }
}

TEST_F(Simulation, PlayersAreDeterministicFromTheSeedAndDifferByIndex) {
    const app::SimulatedResult a = Simulated("knife", 0.1, 7, 4, false);
    const app::SimulatedResult again = Simulated("knife", 0.1, 7, 4, false);
    const app::SimulatedResult other = Simulated("knife", 0.1, 7, 5, false);
    // Comparing the written text covers whatever Write puts out, with no list of fields to keep up
    // here.
    EXPECT_EQ(app::SimulatedPlayer::Write(a), app::SimulatedPlayer::Write(again));
    EXPECT_NE(a.seed, other.seed);
    EXPECT_NE(a.Value("talent"), other.Value("talent"));
    EXPECT_GT(a.Value("runs"), 0);
    EXPECT_GE(a.Value("reaction_delay"), 0.1);
    EXPECT_LE(a.Value("hold_discipline"), 1.0);
    // 0.1 hours are 6 minutes, so the samples for minutes 0 to 6 make 7.
    EXPECT_EQ(a.series.size(), 7u);

    // What the player's process writes reads back whole; a cut-off file does not.
    app::SimulatedResult read;
    const std::string text = app::SimulatedPlayer::Write(a);
    ASSERT_TRUE(app::SimulatedPlayer::Read(text, read));
    // Reading and writing once more must give the same characters, so a value that lost digits on
    // the way would show.
    EXPECT_EQ(app::SimulatedPlayer::Write(read), text);
    app::SimulatedResult cut;
    EXPECT_FALSE(app::SimulatedPlayer::Read(text.substr(0, text.size() / 2), cut));
}

TEST_F(Simulation, PlayGoesOnAfterABreak) {
    // Sessions last at most 30 minutes: 36 minutes of play take a break in the middle.
    const app::SimulatedResult p = Simulated("knife", 0.6, 7, 4, false);
    EXPECT_GE(p.Value("sessions"), 2);
    ASSERT_EQ(p.series.size(), 37u);
    // Starts at 1 because each sample is compared with the one before. A minute lost or doubled
    // round the break would shift the `minute` of those after it.
    for (size_t m = 1; m < p.series.size(); ++m) {
        EXPECT_EQ(p.series[m].minute, static_cast<int>(m));
        // The stored level survives the break (in the background or across a new start).
        EXPECT_GE(p.series[m].level, p.series[m - 1].level) << "minute " << m;
    }
    EXPECT_EQ(p.series.back().level, p.Value("level"));
    // The loop above would also pass for a player who stayed on one level. Asking for more than
    // the level of minute 10 makes sure that the later play brings progress.
    EXPECT_GT(p.Value("level"), p.series[10].level);
}

TEST_F(Simulation, SetReachesTheGameAndRefusesWhatItDoesNotKnow) {
    std::string error;
    // Equal ends of the range leave one amount, 100, for each win, and a share of 0 takes the
    // gears out. The totals below can then be worked out: 5 wins must have earned 500.
    ASSERT_TRUE(
        app::SimulationTuning::Apply("knife", {"win_coins_min=100", "win_coins_max=100", "gear_share=0"}, error))
        << error;
    // Every success screen now pays exactly 100, and no gear ends a run.
    const app::SimulatedResult sim = Simulated("knife", 240 / 3600.0, 3, 0, true);
    // Wins are asked for first, as without them the next comparison would hold as 0 = 0.
    EXPECT_GT(sim.Value("won"), 2);
    EXPECT_EQ(sim.Value("earned_wins"), 100 * sim.Value("won"));
    EXPECT_EQ(sim.Value("failed"), 0);

    ASSERT_TRUE(app::SimulationTuning::Apply("investigation", {"time_limit=45.5", "lives_max=3"}, error)) << error;
    EXPECT_EQ(investigation::InvestigationTuning::Current().timeLimit, 45.5f);
    EXPECT_EQ(investigation::InvestigationTuning::Current().liveMax, 3);

    // Each entry breaks a rule of its own: an unknown name, no equals sign, text for a number, a
    // fraction of a try, a share above 1, a price below 0, a name that belongs to the other game,
    // not a number, and an empty value.
    const struct {
        const char* game;
        const char* set;
    } refused[] = {
        {"knife", "no_such_name=3"}, {"knife", "roulette_price"},         {"knife", "roulette_price=abc"},
        {"knife", "box_tries=2.5"},  {"knife", "gear_share=1.5"},         {"knife", "roulette_price=-1"},
        {"knife", "time_limit=60"},  {"investigation", "time_limit=nan"}, {"investigation", "lives_max="},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.set);
        // Cleared so that a message left by the entry before cannot satisfy the search. Each
        // refusal must itself list the names the game knows.
        error.clear();
        EXPECT_FALSE(app::SimulationTuning::Apply(r.game, {r.set}, error));
        EXPECT_NE(error.find(app::SimulationTuning::Names(r.game)), std::string::npos) << error;
    }
    // Here the pair is refused and not a single value: the minimum of 50 is above the maximum of
    // 40.
    EXPECT_FALSE(app::SimulationTuning::Apply("knife", {"win_coins_min=50", "win_coins_max=40"}, error));
}

TEST_F(Simulation, TheReportHasTheSummaryThePlayersAndThePlots) {
    std::vector<app::SimulatedResult> players{Simulated("investigation", 0.05, 1, 0, false),
                                              Simulated("investigation", 0.05, 1, 1, false)};
    const fs::path out = FreshFolder("report");
    app::SimulationReport::Run run{"investigation", 2, 0.05, 1, 2, 1.5, app::SimulationTuning::Values("investigation")};
    ASSERT_TRUE(app::SimulationReport::Write(run, players, out.string()));
    std::ifstream summaryFile(out / "summary.md");
    std::stringstream summary;
    summary << summaryFile.rdbuf();
    for (const char* section : {"## Levels cleared by skill band", "## Coins per hour", "## Chapters",
                                "## Failures by level", "## Ads per hour", "`time_limit` | 120"}) {
        EXPECT_NE(summary.str().find(section), std::string::npos) << section;
    }
    std::ifstream csv(out / "players.csv");
    std::string header, line;
    std::getline(csv, header);
    EXPECT_EQ(header.rfind("player,seed,band,talent,", 0), 0u) << header;
    int rows = 0;
    while (std::getline(csv, line)) ++rows;
    EXPECT_EQ(rows, 2);
    // The log is taken as the sign that gnuplot ran. Where it is absent the pictures are not asked
    // for, and the rest of the test still counts.
    if (fs::exists(out / "plots" / "gnuplot.log")) {
        for (const char* png : {"levels.png", "coins.png", "failures.png", "level-times.png"}) {
            EXPECT_TRUE(fs::exists(out / png)) << png;
        }
    }
    // Without gnuplot the summary and the table are still written, with one line saying why no plots.
    const char* path = std::getenv("PATH");
    // Copied before setenv, because the pointer from getenv may not hold once the environment
    // changes.
    const std::string savedPath = path ? path : "";
    // With a PATH that names just a folder nobody made, no program is found by name. The change
    // holds for the whole process, so it is undone as soon as the report is written.
    setenv("PATH", (out / "no-programs-here").c_str(), 1);
    const fs::path bare = FreshFolder("report-bare");
    testing::internal::CaptureStderr();
    const bool written = app::SimulationReport::Write(run, players, bare.string());
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(written);
    EXPECT_TRUE(fs::exists(bare / "summary.md"));
    EXPECT_TRUE(fs::exists(bare / "players.csv"));
    EXPECT_FALSE(fs::exists(bare / "levels.png"));
    EXPECT_NE(said.find("gnuplot is not installed"), std::string::npos) << said;

    // Sorted, the values are 1, 2, 3, 4. The middle rank is 0.5 * 3 = 1.5, halfway between 2 and
    // 3, which gives 2.5.
    EXPECT_EQ(app::SimulationReport::Quantile({4, 1, 3, 2}, 0.5), 2.5);
    EXPECT_EQ(app::SimulationReport::Band(0.2), 0);
    EXPECT_EQ(app::SimulationReport::Band(0.9), 2);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A player as a simulated one reads back, drawn at random (no game played): values, a sample per
// minute, knives or plays.
app::SimulatedResult Made(const std::string& game, int index, double hours) {
    // Seeded from the index alone, so a player of a given index draws the same numbers each time.
    // The standard fixes the output of mt19937, and the remainder in `upTo` avoids the library's
    // distributions, whose results differ between implementations.
    std::mt19937 random(static_cast<unsigned>(index) * 7919u + 1u);
    // Gives 0 to n, both included: upTo(3) is 0, 1, 2 or 3. n must not be negative, as -1 would
    // divide by zero.
    auto upTo = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
    app::SimulatedResult r;
    r.game = game;
    r.index = index;
    r.seed = app::SimulatedPlayer::PlayerSeed(1, index);
    r.Set("talent", upTo(99) / 100.0);
    r.Set("hours", hours + upTo(3) * 1e-6);
    const int minutes = static_cast<int>(hours * 60);
    for (int m = 0, level = 1, coins = 0; m <= minutes; ++m) {
        // Level and coins are running totals: the level goes up by 0 to 2 a minute, while the
        // coins change by -10 to 30 and may fall below 0. Values in braces are evaluated from left
        // to right, so the level's number is drawn before the coins'.
        r.series.push_back({m, level += upTo(2), coins += upTo(40) - 10, 1});
    }
    r.Set("coins", r.series.back().coins);
    for (const char* name : {"earned_wins", "earned_boxes", "spent_roulettes", "roulettes", "interstitials",
                             "rewarded_videos", "levels", "won", "lost", "hints", "time_bought", "lives_bought"})
        r.Set(name, upTo(30));
    if (game == "knife") {
        // The limit is drawn anew on each turn, but it is at most 5, so the loop ends with no more
        // than 5 entries.
        for (int n = 0; n < upTo(5); ++n) r.skinMinutes.push_back(n * upTo(minutes));
        // The limit is at least 2, so level 1 is always filled; the highest draw makes it 6, which
        // allows levels 1 to 5.
        for (int level = 1; level < 2 + upTo(4); ++level) r.levels[level] = {upTo(4) + 1, upTo(1), 0};
    } else {
        r.Set("story_levels", 25);
        r.Set("story_done_minute", upTo(3) == 0 ? upTo(minutes) : -1);
        for (int n = 0; n < upTo(6); ++n) {
            r.plays.push_back({0, upTo(1), upTo(2), static_cast<float>(upTo(1200)) / 10, upTo(2) > 0, upTo(1), upTo(2),
                               upTo(3), upTo(1)});
        }
    }
    return r;
}

TEST_F(Simulation, TheSummariesOfShardsAddUpToTheWholeRunsSummary) {
    for (const std::string game : {"knife", "investigation"}) {
        SCOPED_TRACE(game);
        std::vector<app::SimulatedResult> players;
        for (int i = 0; i < 40; ++i) players.push_back(Made(game, i, 0.1));
        app::SimulationSummary whole(game, 0.1);
        for (const auto& p : players) whole.Add(p);
        EXPECT_EQ(whole.players(), 40);
        const std::string text = whole.Write();
        // The cuts give a shard of one player at either end, 1 and 39, and an uneven split into 17
        // and 23.
        for (size_t cut : {1u, 17u, 39u}) {
            app::SimulationSummary first(game, 0.1), second(game, 0.1);
            for (size_t i = 0; i < players.size(); ++i) (i < cut ? first : second).Add(players[i]);
            std::string error;
            ASSERT_TRUE(first.Merge(second, error)) << error;
            // The whole text must match, so a written sum that depended on how the players were
            // grouped would fail.
            EXPECT_EQ(first.Write(), text) << "cut at " << cut;
        }
        // What a shard writes reads back whole; a cut-off file and a summary of another length do not.
        app::SimulationSummary read;
        ASSERT_TRUE(read.Read(text));
        EXPECT_EQ(read.Write(), text);
        EXPECT_FALSE(read.Read(text.substr(0, text.size() / 2)));
        app::SimulationSummary longer(game, 0.2);
        std::string error;
        EXPECT_FALSE(longer.Merge(whole, error));
        EXPECT_NE(error.find("does not add"), std::string::npos) << error;
    }
    // Quantiles interpolate between ranks whatever the order values came in and however they were
    // split; the mean adds every value.
    app::Histogram all, low, high;
    for (int v = 9999; v >= 0; --v) {
        all.Add(v);
        (v < 2500 ? low : high).Add(v);
    }
    // `low` holds 0 to 2499 and `high` 2500 to 9999, so two uneven parts are joined. The rank of a
    // quantile is q * (count - 1): 0.1 * 9999 = 999.9, and as each value equals its rank, that is
    // also the result.
    low.Merge(high);
    for (const app::Histogram* h : {&all, &low}) {
        EXPECT_EQ(h->Count(), 10000);
        EXPECT_DOUBLE_EQ(h->Quantile(0.1), 999.9);
        EXPECT_DOUBLE_EQ(h->Quantile(0.5), 4999.5);
        EXPECT_EQ(h->Quantile(1), 9999);
        EXPECT_DOUBLE_EQ(h->Mean(), 4999.5);
    }
    EXPECT_EQ(low.Bins(), all.Bins());
}

TEST_F(Simulation, AMergedReportIsTheWholeRunsReport) {
    std::vector<app::SimulatedResult> players;
    for (int i = 0; i < 6; ++i) players.push_back(Made("investigation", i, 0.05));
    // A later player with a value the first ones lack: the table gains a column, 0 where it is missing.
    players[4].Set("late_value", 2.5);
    const auto tuning = app::SimulationTuning::Values("investigation");
    const fs::path dir = FreshFolder("merge");
    for (const char* shard : {"whole", "a", "b", "merged", "twice", "cut"}) fs::create_directories(dir / shard);
    // The last two numbers are the first player and the one past the last: 0 to 6 for the whole
    // run, 0 to 3 and 3 to 6 for the shards. The count of 6 players stays the same in all three.
    ASSERT_TRUE(app::SimulationReport::Write({"investigation", 6, 0.05, 1, 2, 1, tuning, 0, 6}, players,
                                             (dir / "whole").string()));
    const std::vector<app::SimulatedResult> firstHalf(players.begin(), players.begin() + 3);
    const std::vector<app::SimulatedResult> secondHalf(players.begin() + 3, players.end());
    ASSERT_TRUE(app::SimulationReport::Write({"investigation", 6, 0.05, 1, 2, 1, tuning, 0, 3}, firstHalf,
                                             (dir / "a").string()));
    ASSERT_TRUE(app::SimulationReport::Write({"investigation", 6, 0.05, 1, 2, 1, tuning, 3, 6}, secondHalf,
                                             (dir / "b").string()));
    std::string error;
    // The shards in any order.
    ASSERT_TRUE(
        app::SimulationReport::Merge({(dir / "b").string(), (dir / "a").string()}, (dir / "merged").string(), error))
        << error;
    const std::string table = ReadText(dir / "whole" / "players.csv");
    std::istringstream rows(table);
    std::string header, row;
    std::getline(rows, header);
    EXPECT_EQ(header.substr(header.rfind(',')), ",late_value");
    for (int i = 0; std::getline(rows, row); ++i) {
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), std::count(header.begin(), header.end(), ',')) << row;
        EXPECT_EQ(row.substr(row.rfind(',')), i == 4 ? ",2.5" : ",0") << row;
    }
    // The shards were handed over with b first, so equal files show that the merge puts the
    // players back in order.
    for (const char* file : {"players.csv", "plays.csv", "histograms.txt"}) {
        EXPECT_EQ(ReadText(dir / "merged" / file), ReadText(dir / "whole" / file)) << file;
    }
    // The summaries differ only in the workers' line.
    auto figures = [](const std::string& text) {
        std::string kept, line;
        std::istringstream in(text);
        while (std::getline(in, line)) {
            if (line.find("workers took") == std::string::npos) kept += line + "\n";
        }
        return kept;
    };
    EXPECT_EQ(figures(ReadText(dir / "merged" / "summary.md")), figures(ReadText(dir / "whole" / "summary.md")));
    EXPECT_NE(ReadText(dir / "whole" / "summary.md").find("6 players (of 6 asked)"), std::string::npos);

    // Players in two shards, or a shard whose table lost a row, are refused.
    EXPECT_FALSE(app::SimulationReport::Merge({(dir / "a").string(), (dir / "whole").string()},
                                              (dir / "twice").string(), error));
    EXPECT_NE(error.find("in two of the shards"), std::string::npos) << error;
    const std::string shardTable = ReadText(dir / "b" / "players.csv");
    // The table ends with a line end, so the search starts one character before it and finds the
    // end of the row before the last; the + 1 keeps that line end. A header with 3 rows becomes a
    // header with 2. The text was read beforehand, as opening the stream empties the file.
    std::ofstream(dir / "b" / "players.csv", std::ios::trunc)
        << shardTable.substr(0, shardTable.rfind('\n', shardTable.size() - 2) + 1);
    EXPECT_FALSE(
        app::SimulationReport::Merge({(dir / "a").string(), (dir / "b").string()}, (dir / "cut").string(), error));
    EXPECT_NE(error.find("has 2 players, its summary 3"), std::string::npos) << error;
}

TEST_F(Simulation, TheCommandLineIsRefusedWithExitCodeTwo) {
    const fs::path dir = FreshFolder("refused");
    // A plain file stands where the report's parent folder would have to be, so no folder can be
    // made below it.
    std::ofstream(dir / "a-file") << "x";
    struct Case {
        std::string out;
        std::vector<std::string> sets;
    } cases[] = {
        {"", {}},                                             // no report folder
        {(dir / "a-file" / "report").string(), {}},           // a folder that cannot be made
        {(dir / "report").string(), {"roulette_prize=400"}},  // a misspelt name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        app::AppOptions options;
        options.simulate = "knife";
        options.players = 1;
        options.hours = 0.01;
        options.out = c.out;
        options.sets = c.sets;
        EXPECT_EQ(app::RunSimulation(options), 2);
    }
    // The misspelt name is refused before the report folder is made, so such a command leaves no
    // folder behind.
    EXPECT_FALSE(fs::exists(dir / "report"));
}

}  // namespace
