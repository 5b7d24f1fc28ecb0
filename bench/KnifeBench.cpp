// The knife game: one engine tick of the playing scene at the fastest speed tier, in microseconds
// and as a share of a 60 Hz frame, and a 10-minute autoplay run measured in simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/BenchFolders.h"
#include "BareFrame.h"
#include "app/runs/AppSession.h"
#include "app/bots/KnifeBot.h"
#include "knife/GameRoot.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"

namespace {

using bench::FreshDataDir;

struct Session {
    explicit Session(const std::string& name) {
        dir = FreshDataDir(name);
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.string();
        session = std::make_unique<app::AppSession>(options, haptics);
        session->Start();
    }
    ~Session() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Frame() {
        bot.BeforeFrame();
        session->engine().Tick(session->FrameMicros());
        bot.AfterFrame();
    }

    std::filesystem::path dir;
    app::AppOptions options;
    platform::RecordingHaptics haptics{false};
    std::unique_ptr<app::AppSession> session;
    app::KnifeBot bot;
};

void SetCensusCounters(benchmark::State& state, const bench::SceneCensus& census) {
    state.counters["objects"] = static_cast<double>(census.objects);
    state.counters["active"] = static_cast<double>(census.activeObjects);
    state.counters["enabled"] = static_cast<double>(census.liveComponents);
    state.counters["colliders"] = static_cast<double>(census.liveColliders);
}

void BM_KnifeFrame_FastestTier(benchmark::State& state) {
    // The game's log lines would cost more than the frames.
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    bench::TwinSampler twins;
    int64_t frameMicros = 0;
    double tickMicros = 0;
    {
        Session s("knife-frame");
        // Past the splash and into a run.
        for (int i = 0; i < 35 * 20; ++i) s.Frame();
        frameMicros = s.session->FrameMicros();
        platform::Engine& engine = s.session->engine();
        int64_t frames = 0;
        for (auto _ : state) {
            if (knife::GameRoot::ins) knife::GameRoot::ins->ChangeKinefSpeed(5);
            // Only the engine's frame is timed; the bot's reading of the screen is the harness.
            s.bot.BeforeFrame();
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(frameMicros);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            tickMicros += took.count() * 1e6;
            s.bot.AfterFrame();
            if (++frames % 4096 == 0) twins.Add(bench::TakeShot(engine));
        }
        tickMicros /= static_cast<double>(std::max<int64_t>(1, frames));
    }
    SetCensusCounters(state, twins.MeanCensus());
    // What a player feels: the share of a 60 Hz frame the tick takes.
    state.counters["tick_us"] = tickMicros;
    state.counters["share_of_16_7ms_pct"] = tickMicros / (1e6 / 60) * 100;
    platform::Debug::SetSink(previous);
}
BENCHMARK(BM_KnifeFrame_FastestTier)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_KnifeAutoplay_10Minutes(benchmark::State& state) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    constexpr int kFrames = 35 * 600;
    // The first scene load paints the knife game's art (about half a second, once per session);
    // the running rate counts the frames after the first 20 simulated seconds.
    constexpr int kSettle = 35 * 20;
    double runningWall = 0;
    for (auto _ : state) {
        Session s("knife-autoplay");
        std::chrono::steady_clock::time_point settled;
        for (int i = 0; i < kFrames; ++i) {
            if (i == kSettle) settled = std::chrono::steady_clock::now();
            s.Frame();
        }
        runningWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - settled).count();
        state.counters["runs"] = s.bot.stats().runs;
        state.counters["won"] = s.bot.stats().won;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sim_seconds_per_wall_second"] = benchmark::Counter(600.0 * iterations, benchmark::Counter::kIsRate);
    state.counters["running_sim_per_wall"] = (600.0 - 20.0) * iterations / runningWall;
    platform::Debug::SetSink(previous);
}
// Several runs, the median reported: one run is a fraction of a second and jitters with the machine.
BENCHMARK(BM_KnifeAutoplay_10Minutes)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
