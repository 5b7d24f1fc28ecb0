// Making and unmaking objects in the knife game: copying a fruit template into the playing scene
// and destroying the copy, and reloading the knife scene, each through a running session.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runs/AppSession.h"
#include "bench/BenchFolders.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Haptics.h"
#include "scenes/SceneRegistry.h"

namespace {

// A headless session past its splash, in the knife scene.
struct KnifeSession {
    explicit KnifeSession(const std::string& name) {
        dir = bench::FreshDataDir(name);
        options.headless = true;
        options.dataDir = dir.string();
        session = std::make_unique<app::AppSession>(options, haptics);
        session->Start();
        for (int i = 0; i < 35 * 10; ++i) session->engine().Tick(session->FrameMicros());
    }
    ~KnifeSession() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    app::AppOptions options;
    platform::RecordingHaptics haptics{false};
    std::unique_ptr<app::AppSession> session;
};

void CopyAndDestroy(benchmark::State& state, const char* path) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    {
        KnifeSession s("clone-copy");
        platform::GameObject* original = platform::Resources::Load<platform::GameObject>(path);
        if (!original) {
            state.SkipWithError("no template");
        } else {
            platform::Engine& engine = s.session->engine();
            int64_t n = 0;
            for (auto _ : state) {
                platform::GameObject& copy = platform::Instantiate(*original);
                platform::DestroyImmediate(copy);
                // The engine drops its entries for the dead at the end of a frame; without frames
                // they would pile up and the copies would time the pile.
                if (++n % 32 == 0) {
                    state.PauseTiming();
                    engine.Tick(s.session->FrameMicros());
                    state.ResumeTiming();
                }
            }
        }
    }
    platform::Debug::SetSink(previous);
}

void BM_Instantiate_Fruit(benchmark::State& state) { CopyAndDestroy(state, "Fruits/fruit_3"); }
BENCHMARK(BM_Instantiate_Fruit)->Unit(benchmark::kMicrosecond);

void BM_Instantiate_Particles(benchmark::State& state) { CopyAndDestroy(state, "Fruits/FruitParticles"); }
BENCHMARK(BM_Instantiate_Particles)->Unit(benchmark::kMicrosecond);

void BM_KnifeScene_Reload(benchmark::State& state) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    {
        KnifeSession s("clone-reload");
        // Outside a frame the load happens at once: the old scene is unloaded, the new one built
        // and activated.
        platform::Engine& engine = s.session->engine();
        for (auto _ : state) {
            platform::SceneManager::LoadScene(scenes::kKnifeScene);
            // A frame between loads, as in play: it starts the new scene and drops the old one's
            // entries.
            state.PauseTiming();
            engine.Tick(s.session->FrameMicros());
            state.ResumeTiming();
        }
        state.counters["objects"] = static_cast<double>(s.session->engine().LiveObjectCount());
    }
    platform::Debug::SetSink(previous);
}
BENCHMARK(BM_KnifeScene_Reload)->Unit(benchmark::kMicrosecond);

}  // namespace
