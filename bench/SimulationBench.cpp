// The balance simulator: one simulated player of each game playing 12 minutes with its drawn skill,
// measured in game seconds per wall second (a 2-hour player costs 7200 / that many seconds of a core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/sim/SimulatedPlayer.h"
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

}  // namespace

BENCHMARK_CAPTURE(SimulatedPlayer, knife, std::string("knife"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SimulatedPlayer, investigation, std::string("investigation"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
