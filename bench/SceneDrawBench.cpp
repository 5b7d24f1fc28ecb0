// Drawing the knife game scene at 540 x 960 in the headless software renderer: the 3D cameras
// alone, the whole frame with the canvases, and the cameras with the knife game's image effects on
// the main camera (the price of turning them on), over the attract-mode road; and a real run the
// bot plays, drawn whole, with its cold tick.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>

#include "app/bots/KnifeBot.h"
#include "app/runs/AppSession.h"
#include "knife/BrightnessSaturationAndContrast.h"
#include "knife/ImageEffectShaders.h"
#include "knife/MyMotionBlur.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace platform;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

enum class Effects { None, MotionBlur, MotionBlurAndColour };

// The knife scene loaded and run for two seconds of attract mode, so the road is built and fruit
// has been placed ahead of the knife.
void LoadKnifeScene(Effects effects) {
    scenes::RegisterScenes({});
    SceneManager::LoadScene(scenes::kKnifeScene);
    const int64_t frame = Time::SecondsToMicros(1.0f / 35);
    for (int i = 0; i < 70; ++i) Engine::Current().Tick(frame);
    Input::SetScreenSize(kWidth, kHeight);
    Camera* cam = Camera::main();
    if (cam && effects != Effects::None) {
        auto& blur = cam->gameObject().AddComponent<knife::MyMotionBlur>();
        blur.motionBlurShader = knife::MotionBlurShader();
        if (effects == Effects::MotionBlurAndColour) {
            auto& colour = cam->gameObject().AddComponent<knife::BrightnessSaturationAndContrast>();
            colour.briSatConShader = knife::BrightnessSaturationContrastShader();
            colour.saturation = 1.2f;
        }
    }
    // One more frame in every case, so each variant draws the same state of the road.
    Engine::Current().Tick(frame);
}

void Report(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshRenderers"] = static_cast<double>(RenderSystem::Current().meshRenderers().size());
}

void BM_KnifeSceneCameras(benchmark::State& state) {
    Engine engine;
    LoadKnifeScene(static_cast<Effects>(state.range(0)));
    SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    SdlSceneRenderer scene;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window.renderer());
        scene.Draw(window.renderer(), kWidth, kHeight);
    }
    Report(state);
    state.counters["triangles"] = scene.lastTriangleCount();
}
BENCHMARK(BM_KnifeSceneCameras)
    ->ArgName("effects")
    ->Arg(static_cast<int>(Effects::None))
    ->Arg(static_cast<int>(Effects::MotionBlur))
    ->Arg(static_cast<int>(Effects::MotionBlurAndColour))
    ->Unit(benchmark::kMillisecond);

// The game running and drawn: an engine tick, then the frame with the scene and the canvases.
void BM_KnifeSceneTickAndFrame(benchmark::State& state) {
    Engine engine;
    LoadKnifeScene(Effects::None);
    SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    SdlRenderer renderer(window);
    const int64_t frame = Time::SecondsToMicros(1.0f / 35);
    for (auto _ : state) {
        engine.Tick(frame);
        renderer.DrawFrame();
    }
    Report(state);
}
BENCHMARK(BM_KnifeSceneTickAndFrame)->Unit(benchmark::kMillisecond);

// A real run: the autoplay bot playing for 20 seconds, then each iteration a tick with the bot and
// the whole frame drawn. The tick is timed apart too: a cold tick, inside a drawn frame whose
// rasterising has pushed the scene out of the caches, beside the warm microbenchmark of
// bench_KnifeBench.
void BM_KnifeRunDrawn(benchmark::State& state) {
    auto previous = Debug::SetSink([](LogLevel, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ft-knife-run-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    {
        app::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.string();
        RecordingHaptics haptics{false};
        app::AppSession session(options, haptics);
        session.Start();
        app::KnifeBot bot;
        Engine& engine = session.engine();
        const int64_t frame = session.FrameMicros();
        for (int i = 0; i < 35 * 20; ++i) {
            bot.BeforeFrame();
            engine.Tick(frame);
            bot.AfterFrame();
        }
        SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
        SdlRenderer renderer(window);
        SdlSceneRenderer counter;
        double tickMicros = 0, triangles = 0;
        for (auto _ : state) {
            bot.BeforeFrame();
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(frame);
            tickMicros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            bot.AfterFrame();
            renderer.DrawFrame();
            state.PauseTiming();
            counter.Prepare(kWidth, kHeight);
            triangles += counter.lastTriangleCount();
            state.ResumeTiming();
        }
        const auto n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["cold_tick_us"] = tickMicros / n;
        state.counters["triangles"] = triangles / n;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Debug::SetSink(previous);
}
BENCHMARK(BM_KnifeRunDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
