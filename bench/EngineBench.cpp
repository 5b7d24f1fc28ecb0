// One engine frame with many live objects, the routine scheduler with many waiting routines, and
// the investigation game screen with a level open beside its fair bare frame (see BareFrame.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BareFrame.h"
#include "app/runs/AppSession.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "platform/core/Debug.h"
#include "platform/services/Haptics.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"

using namespace platform;

namespace {

// Measures how long Engine::Tick takes under three loads, always with a fixed time step, so game
// time advances equally per frame however fast the machine is. Small components give the first two
// loads their work: some do a little per frame callback, while another parks coroutines in the
// scheduler. The third load runs a whole headless session until a level is in play, then times
// single ticks by hand. Scene snapshots taken along the way yield a bare frame time, measured once
// the session is gone, against which the real tick is reported.
class Spinner : public ComponentOf<Spinner> {
public:
    void Update() override { transform().Rotate({0, 90 * Time::deltaTime(), 0}); }
};

// Moves along local z at speed units per second and writes the whole position back, so x and y
// stay as they were.
class Mover : public ComponentOf<Mover> {
public:
    float speed = 1;
    void FixedUpdate() override {
        Vector3 p = transform().localPosition();
        p.z += speed * Time::deltaTime();
        transform().localPosition(p);
    }
};

// The body is a single increment, so its cost is almost entirely the engine's call to it.
class Counter : public ComponentOf<Counter> {
public:
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

class Waiter : public ComponentOf<Waiter> {
public:
    int wakes = 0;
    // Never finishes: each wake goes straight back to waiting, so the number of live routines
    // stays constant during the measurement. The period is taken by value, so it lives in the
    // coroutine's own frame across suspensions.
    Routine Loop(float period) {
        for (;;) {
            co_await Wait(period);
            ++wakes;
        }
    }
};

void BM_EngineFrame_1000Objects3Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject& g = GameObject::Create("obj");
        g.AddComponent<Spinner>();
        g.AddComponent<Mover>();
        g.AddComponent<Counter>();
    }
    const int64_t frame = Time::SecondsToMicros(1.0f / 35);
    for (auto _ : state) engine.Tick(frame);
    // 1000 objects with 3 components each make 3000 items per frame; change this along with the
    // loop above.
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_EngineFrame_1000Objects3Components)->Unit(benchmark::kMicrosecond);

void BM_Scheduler_10000WaitingRoutines(benchmark::State& state) {
    Engine engine;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 100; ++i) waiters.push_back(&GameObject::Create("w").AddComponent<Waiter>());
    for (int i = 0; i < 10000; ++i) {
        // Routines are dealt out in turn: 0, 100, 200 and so on share the first waiter, which ends
        // up with 100 of them.
        Waiter* w = waiters[i % waiters.size()];
        // Periods from 0.05 s to 2 s: each frame a few dozen wake, the rest keep waiting.
        w->StartRoutine(w->Loop(0.05f + 0.0002f * static_cast<float>(i % 9750)));
    }
    const int64_t frame = Time::SecondsToMicros(1.0f / 35);
    for (auto _ : state) engine.Tick(frame);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Scheduler_10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// The game screen of the first level, opened directly, the clock running and no finger down.
void BM_InvestigationFrame_LevelOpen(benchmark::State& state) {
    auto previous = Debug::SetSink([](LogLevel, std::string_view) {});
    auto dir = std::filesystem::temp_directory_path() /
               ("investigation-frame-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    // Declared outside the session's block because the shots are used after the session has been
    // destroyed.
    bench::TwinSampler twins;
    int64_t frameMicros = 0;
    double tickMicros = 0;
    {
        app::AppOptions options;
        options.headless = true;
        options.game = "investigation";
        options.level = investigation::MgrGame::LevelRef{0, 0, 0};
        options.dataDir = dir.string();
        RecordingHaptics haptics(false);
        app::AppSession session(options, haptics);
        session.Start();
        Engine& engine = session.engine();
        // Checks each pointer first, as it is polled from the first frame, before the game or its
        // model need exist.
        auto levelOpen = [] {
            auto* game = investigation::MgrGame::ins.get();
            auto* model = game ? game->gameModel.get() : nullptr;
            return model && model->state == investigation::GameModel::State::Play;
        };
        // Gives up after 1800 frames, so a level that never opens ends in an error instead of a
        // hang.
        for (int i = 0; i < 60 * 30 && !levelOpen(); ++i) engine.Tick(session.FrameMicros());
        if (!levelOpen()) {
            state.SkipWithError("the level did not open");
            Debug::SetSink(previous);
            return;
        }
        frameMicros = session.FrameMicros();
        int64_t frames = 0;
        for (auto _ : state) {
            // A level lasts 120 seconds of game time: reopen the clock before it runs out.
            if (auto* model = investigation::MgrGame::ins->gameModel.get()) model->timeGame = 10;
            // Only the tick lies between the two clock readings; resetting the level's clock and
            // taking shots stay out of the reported time.
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(frameMicros);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            tickMicros += took.count() * 1e6;
            // True on frames 1, 4097, 8193 and so on, so even a one-iteration run has a shot to
            // compare with.
            if (++frames % 4096 == 1) twins.Add(bench::TakeShot(engine));
        }
        tickMicros /= static_cast<double>(std::max<int64_t>(1, frames));
    }
    const double bare = twins.MeanFrameMicros(frameMicros, 3000);
    const bench::SceneCensus census = twins.MeanCensus();
    state.counters["objects"] = static_cast<double>(census.objects);
    state.counters["active"] = static_cast<double>(census.activeObjects);
    state.counters["enabled"] = static_cast<double>(census.liveComponents);
    state.counters["bare_us"] = bare;
    // With a 30 us tick and a 20 us bare frame, this gives 1.5 and the next counter 10.
    state.counters["x_bare"] = tickMicros / bare;
    state.counters["above_bare_us"] = tickMicros - bare;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Debug::SetSink(previous);
}
// UseManualTime makes the benchmark report the values given to SetIterationTime rather than its
// own loop timing.
BENCHMARK(BM_InvestigationFrame_LevelOpen)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
