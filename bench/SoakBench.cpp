// A long knife autoplay: resident memory after 1 and after 20 simulated hours, and the disk the data
// folder's traces take after it. Memory that grows with the length of a run shows up as the gap.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "bench/BenchFolders.h"
#include "app/runs/AppSession.h"
#include "app/bots/KnifeBot.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"

namespace {

using bench::FreshDataDir;

// Resident set in KiB. Freed heap is handed back first, so the figure is memory still in use.
double ResidentKiB() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0;
    uint64_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Bytes of every file in the folder but the preference store.
double TraceBytes(const std::filesystem::path& dir) {
    uint64_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.json", 0) == 0 || !entry.is_regular_file(ec)) continue;
        bytes += entry.file_size(ec);
    }
    return static_cast<double>(bytes);
}

void BM_KnifeAutoplay_20Hours(benchmark::State& state) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    constexpr int64_t kFramesPerHour = 35 * 3600;
    for (auto _ : state) {
        const std::filesystem::path dir = FreshDataDir("knife-soak");
        {
            app::AppOptions options;
            options.headless = true;
            options.autoplay = true;
            options.dataDir = dir.string();
            platform::RecordingHaptics haptics;
            app::AppSession session(options, haptics);
            session.Start();
            app::KnifeBot bot;
            auto hours = [&](int64_t count) {
                for (int64_t i = 0; i < count * kFramesPerHour; ++i) {
                    bot.BeforeFrame();
                    session.engine().Tick(session.FrameMicros());
                    bot.AfterFrame();
                }
            };
            hours(1);
            const double rss1 = ResidentKiB();
            hours(19);
            const double rss20 = ResidentKiB();
            state.counters["rss_1h_KiB"] = rss1;
            state.counters["rss_20h_KiB"] = rss20;
            state.counters["rss_growth_KiB"] = rss20 - rss1;
            state.counters["runs"] = bot.stats().runs;
            state.counters["haptic_pulses"] = static_cast<double>(haptics.total());
            state.counters["live_objects"] = static_cast<double>(session.engine().LiveObjectCount());
        }
        state.counters["trace_disk_KiB"] = TraceBytes(dir) / 1024.0;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    state.counters["sim_seconds_per_wall_second"] =
        benchmark::Counter(20.0 * 3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    platform::Debug::SetSink(previous);
}
BENCHMARK(BM_KnifeAutoplay_20Hours)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
