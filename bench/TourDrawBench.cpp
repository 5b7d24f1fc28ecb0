// Every screen of the tour drawn in the software renderer at 540 x 960, beside its bare anchor in
// the same run: SDL2 alone clearing and flushing the same window. The tour walks both games as
// `--tour` does (in a fresh data folder); at each picture the frame is drawn again and again, and
// the table gives each screen's CPU time a frame, the ratio to the bare frame and the worst screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <ctime>
#include <vector>

#include "app/runs/ScreenTour.h"
#include "platform/core/Debug.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDraws = 30;

// The thread's CPU time, which other work on a loaded machine does not stretch.
double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The first draw of a screen (its textures made, a still scene kept) and then its steady frames.
struct Draws {
    double first, steady;
};

Draws MillisPerDraw(const std::function<void()>& draw) {
    double start = CpuMillis();
    draw();
    const double first = CpuMillis() - start;
    start = CpuMillis();
    for (int i = 0; i < kDraws; ++i) draw();
    return {first, (CpuMillis() - start) / kDraws};
}

void BM_TourScreensDrawn(benchmark::State& state) {
    struct Row {
        std::string screen;
        double first, game, bare;
    };
    std::vector<Row> rows;
    for (auto _ : state) {
        auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
        const auto dir = std::filesystem::temp_directory_path() /
                         ("ft-tour-draw-" + std::to_string(Clock::now().time_since_epoch().count()));
        app::AppOptions options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        rows.clear();
        const int code = app::RunScreenTour(options, 540, 960,
                                            [&](const std::string& picture, platform::SdlRenderer& renderer) {
                                                SDL_Renderer* r = renderer.window().renderer();
                                                const Draws game = MillisPerDraw([&] { renderer.DrawFrame(); });
                                                const double bare = MillisPerDraw([&] {
                                                    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                                                    SDL_RenderClear(r);
                                                    SDL_RenderFlush(r);
                                                }).steady;
                                                rows.push_back({picture, game.first, game.steady, bare});
                                            });
        platform::Debug::SetSink(previous);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        if (code != 0) {
            state.SkipWithError("the tour did not finish");
            return;
        }
    }
    double worst = 0, worstFirst = 0, bareMean = 0;
    std::string worstScreen, worstFirstScreen;
    std::printf("%-28s %10s %10s %10s %8s\n", "screen", "first ms", "game ms", "bare ms", "ratio");
    for (const Row& row : rows) {
        std::printf("%-28s %10.2f %10.2f %10.3f %8.1f\n", row.screen.c_str(), row.first, row.game, row.bare,
                    row.game / row.bare);
        if (row.game > worst) worst = row.game, worstScreen = row.screen;
        if (row.first > worstFirst) worstFirst = row.first, worstFirstScreen = row.screen;
        bareMean += row.bare / static_cast<double>(rows.size());
    }
    std::printf("worst: %s; worst first frame: %s\n", worstScreen.c_str(), worstFirstScreen.c_str());
    state.counters["screens"] = static_cast<double>(rows.size());
    state.counters["worst_ms"] = worst;
    state.counters["worst_first_ms"] = worstFirst;
    state.counters["bare_ms"] = bareMean;
}
BENCHMARK(BM_TourScreensDrawn)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
