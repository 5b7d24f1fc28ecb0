// Start-up: a fresh headless session to the end of its first simulated second (what every
// autoplay or simulation run pays before it plays), with the sprites painted and clips rendered on
// the way; and what a window run pays over its first draws and plays, the knife art painted and
// its sounds synthesised on first read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runs/AppSession.h"
#include "bench/BenchFolders.h"
#include "knife/KnifeSoundRecipes.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/services/Haptics.h"
#include "scenes/KnifeArt.h"

namespace {

void BM_HeadlessKnifeStart_FirstSecond(benchmark::State& state) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    const int64_t painted = platform::Sprite::PaintedCount();
    const int64_t rendered = platform::AudioClip::RenderedCount();
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = bench::FreshDataDir("startup");
        app::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.string();
        platform::RecordingHaptics haptics{false};
        state.ResumeTiming();
        {
            app::AppSession session(options, haptics);
            session.Start();
            for (int frame = 0; frame < 35; ++frame) session.engine().Tick(session.FrameMicros());
            state.PauseTiming();
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sprites_painted"] = static_cast<double>(platform::Sprite::PaintedCount() - painted) / runs;
    state.counters["clips_rendered"] = static_cast<double>(platform::AudioClip::RenderedCount() - rendered) / runs;
    platform::Debug::SetSink(previous);
}
BENCHMARK(BM_HeadlessKnifeStart_FirstSecond)->Unit(benchmark::kMillisecond);

// The fruit and knife pictures (most of the knife art's painting) painted once each, as a window
// run paints them over its first draws.
void BM_PaintKnifeArtOnFirstDraw(benchmark::State& state) {
    const int64_t painted = platform::Sprite::PaintedCount();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<platform::Engine>();
        scenes::RegisterKnifeArt();
        state.ResumeTiming();
        for (const char* prefix : {"GameUI/Fruit/fruit_", "GameUI/Kinef/"}) {
            for (int i = 1; i <= 9; ++i) {
                if (auto s = platform::Resources::Load<platform::Sprite>(prefix + std::to_string(i))) {
                    benchmark::DoNotOptimize(s->Pixels().data());
                }
            }
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["sprites_painted"] =
        static_cast<double>(platform::Sprite::PaintedCount() - painted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintKnifeArtOnFirstDraw)->Unit(benchmark::kMillisecond);

}  // namespace
