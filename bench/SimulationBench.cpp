// The balance simulator: one simulated player of each game playing 12 minutes with its drawn skill,
// measured in game seconds per wall second (a 2-hour player costs 7200 / that many seconds of a core);
// and the report's memory, fed a stream of made-up players shaped as simulated ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/sim/SimulatedPlayer.h"
#include "app/sim/SimulationReport.h"
#include "app/sim/SimulationTuning.h"
#include "bench/BenchFolders.h"
#include "platform/core/Debug.h"

namespace {

void SimulatedPlayer(benchmark::State& state, const std::string& game) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("sim-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    app::SimulatedPlayer::Plan plan;
    plan.game = game;
    plan.hours = 0.2;
    plan.dataDir = dir.string();
    int index = 0;
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plan.index = index++;
        benchmark::DoNotOptimize(app::SimulatedPlayer::Run(plan));
    }
    platform::Debug::SetSink(previous);
    std::filesystem::remove_all(dir);
    state.counters["game_s_per_s"] =
        benchmark::Counter(plan.hours * 3600 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM": the resident memory now and at its peak).
double StatusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == name + ":") {
            status >> kib;
            return kib;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A player as a simulation reads one back, drawn at random: a talent, a sample a minute (the level
// climbing, the balance moving by whole coins), integer totals over one of the few lengths a play of
// the hours can have (a frame more or less per session), and knife levels or investigation plays
// with clock readings in frame steps. Its values repeat as a simulation's do: what a histogram keeps
// grows with the values the game can produce, not with the players.
app::SimulatedResult MadePlayer(const std::string& game, int index, double hours, std::mt19937_64& random) {
    auto upTo = [&random](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n + 1)); };
    app::SimulatedResult r;
    r.game = game;
    r.index = index;
    r.seed = app::SimulatedPlayer::PlayerSeed(1, index);
    const double talent = static_cast<double>(random() % 1000000) / 1e6;
    r.Set("talent", talent);
    r.Set("hours", hours + upTo(12) * 16667 / 3.6e9);
    const int minutes = static_cast<int>(hours * 60);
    const int pace = 1 + static_cast<int>(talent * 3);
    int level = 1, coins = 0;
    for (int m = 0; m <= minutes; ++m) {
        level += upTo(pace) > 0 ? 1 : 0;
        coins = std::max(0, coins + upTo(60) - 20);
        r.series.push_back({m, level, coins, 1 + std::min(8, m / 8)});
    }
    r.Set("level", level);
    r.Set("coins", coins);
    for (const char* name : {"sessions", "interstitials", "rewarded_videos", "runs", "won", "failed", "revives",
                             "revives_declined", "earned_wins", "earned_boxes", "spent_roulettes", "roulettes",
                             "levels", "lost", "timeups", "hints", "time_bought", "life_videos", "award_videos"})
        r.Set(name, upTo(level * 10));
    // A refill of lives costs a thousand coins: bought once or twice at most.
    r.Set("lives_bought", upTo(1) * upTo(2));
    if (game == "knife") {
        for (int n = 0; n < 9; ++n) r.skinMinutes.push_back(std::min(minutes, n * 8 + upTo(4)));
        for (int l = 1; l < level; ++l) r.levels[l] = {1 + upTo(3), upTo(1), upTo(1) * upTo(1)};
    } else {
        r.Set("story_levels", 25);
        r.Set("story_done_minute", level >= 25 ? 20 + upTo(25) : -1);
        for (int n = 0; n < level; ++n) {
            const float seconds = static_cast<float>(600 + upTo(6600)) * (1.0f / 60);
            r.plays.push_back({n / 75, n / 5 % 15, n % 5, seconds, upTo(3) > 0, upTo(1), upTo(2), upTo(3), upTo(1)});
        }
    }
    return r;
}

// The report of state.range(0) made-up players of half an hour: the peak resident memory above the
// memory at the start (reset first), which a report of players streamed through stays within
// whatever their number.
void ReportMemory(benchmark::State& state, const std::string& game) {
    const int players = static_cast<int>(state.range(0));
    constexpr double kHours = 0.5;
    std::string error;
    app::SimulationTuning::Apply(game, {}, error);
    for (auto _ : state) {
        const auto dir = bench::FreshDataDir("sim-report-bench");
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusKiB("VmRSS");
        std::mt19937_64 random(7);
        {
            app::SimulationReport::Writer report(game, kHours, dir.string());
            for (int i = 0; i < players; ++i) report.Add(MadePlayer(game, i, kHours, random));
            app::SimulationReport::Run run{game, players, kHours, 1, 1, 0, app::SimulationTuning::Values(game)};
            report.Finish(run);
        }
        state.counters["peak_above_start_KiB"] = StatusKiB("VmHWM") - before;
        std::filesystem::remove_all(dir);
    }
    state.SetItemsProcessed(state.iterations() * players);
}

}  // namespace

BENCHMARK_CAPTURE(ReportMemory, knife, std::string("knife"))
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ReportMemory, investigation, std::string("investigation"))
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SimulatedPlayer, knife, std::string("knife"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SimulatedPlayer, investigation, std::string("investigation"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
