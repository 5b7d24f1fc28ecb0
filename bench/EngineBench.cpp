// One engine frame with many live objects, and the routine scheduler with many waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"

using namespace platform;

namespace {

class Spinner : public ComponentOf<Spinner> {
public:
    void Update() override { transform().Rotate({0, 90 * Time::deltaTime(), 0}); }
};

class Mover : public ComponentOf<Mover> {
public:
    float speed = 1;
    void FixedUpdate() override {
        Vector3 p = transform().localPosition();
        p.z += speed * Time::deltaTime();
        transform().localPosition(p);
    }
};

class Counter : public ComponentOf<Counter> {
public:
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

class Waiter : public ComponentOf<Waiter> {
public:
    int wakes = 0;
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
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_EngineFrame_1000Objects3Components)->Unit(benchmark::kMicrosecond);

void BM_Scheduler_10000WaitingRoutines(benchmark::State& state) {
    Engine engine;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 100; ++i) waiters.push_back(&GameObject::Create("w").AddComponent<Waiter>());
    for (int i = 0; i < 10000; ++i) {
        Waiter* w = waiters[i % waiters.size()];
        // Periods from 0.05 s to 2 s: each frame a few dozen wake, the rest keep waiting.
        w->StartRoutine(w->Loop(0.05f + 0.0002f * static_cast<float>(i % 9750)));
    }
    const int64_t frame = Time::SecondsToMicros(1.0f / 35);
    for (auto _ : state) engine.Tick(frame);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Scheduler_10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
