// Drawing the knife game scene at 540 x 960 in the headless software renderer: the 3D cameras
// alone, the whole frame with the canvases, and the cameras with the knife game's image effects on
// the main camera (the price of turning them on).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "knife/BrightnessSaturationAndContrast.h"
#include "knife/ImageEffectShaders.h"
#include "knife/MyMotionBlur.h"
#include "platform/core/Engine.h"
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

}  // namespace
