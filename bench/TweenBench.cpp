// Tween update cost: thousands of running tweens per frame (transform moves, value tweens,
// sequences), and creating and finishing them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

// The step every tick in these benchmarks uses. A 0.1 s tween spans six such steps, which is why
// the create-and-finish loop needs only a handful of ticks per round.
constexpr float kFrame = 1.0f / 60.0f;

// One engine frame sets the frame time; after that the tween pass alone runs per iteration.
void RunTweenPasses(benchmark::State& state, Engine& engine, int64_t tweens) {
    // Done before the timed loop, so the cost of a full engine tick stays out of the figures.
    engine.TickSeconds(kFrame);
    TweenSystem& system = engine.GetSystem<TweenSystem>();
    for (auto _ : state) system.Frame();
    // Counts one item per tween per pass, so the reported rate is tween updates per second: 100
    // passes over 10,000 tweens make 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * tweens);
}

void BM_TransformMovesPerFrame(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("o").transform();
        // Durations run from 1.0 s (i % 7 == 0) to 1.6 s (i % 7 == 6), so the tweens don't all
        // turn round in the same pass. The endless loop keeps all n alive however many iterations
        // the library picks; with a finite count, later passes would have less to update.
        Tweens::LocalMove(t, {static_cast<float>(i), 1, 2}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunTweenPasses(state, engine, n);
}
BENCHMARK(BM_TransformMovesPerFrame)->Arg(1000)->Arg(10000);

void BM_ValueTweensPerFrame(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    // Sized once and not grown afterwards: the tweens keep raw pointers to the elements, and a
    // reallocation would leave them dangling.
    std::vector<float> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Getter and setter both go through the captured pointer, so this measures callback-driven
        // tweens rather than transform ones. Each value starts at 0 and heads for 100 over 2 s.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 2.0f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    RunTweenPasses(state, engine, n);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ValueTweensPerFrame)->Arg(10000);

void BM_ShakesPerFrame(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        // Looped without end for the same reason as the moves: the load must not shrink while the
        // timing runs.
        Tweens::ShakePosition(GameObject::Create("o").transform(), 0.5f, 2.0f).SetLoops(-1);
    }
    RunTweenPasses(state, engine, n);
}
BENCHMARK(BM_ShakesPerFrame)->Arg(10000);

// Sequences of four tweens and two callbacks each, looping: 10,000 nested tweens in all.
void BM_SequencesPerFrame(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    // Captured by reference in the callbacks, so it has to stay in scope for as long as the passes
    // run.
    int calls = 0;
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("o").transform();
        // One cycle lasts 1.0 s: the X move takes 0 to 0.3 with the scale beside it, the first
        // callback fires at 0.3, the Y move takes 0.3 to 0.6 and the rotation 0.6 to 1.0. The
        // inserted callback falls at 0.5, in the middle of the Y move.
        Tweens::Sequence()
            .Append(Tweens::LocalMoveX(t, 5, 0.3f))
            .Join(Tweens::Scale(t, 2, 0.2f))
            .AppendCallback([&calls] { ++calls; })
            .Append(Tweens::LocalMoveY(t, 5, 0.3f))
            .Append(Tweens::LocalRotate(t, {0, 0, 360}, 0.4f, RotateMode::LocalAxisAdd))
            .InsertCallback(0.5f, [&calls] { ++calls; })
            .SetLoops(-1);
    }
    // Items are the nested tweens, not the sequences: 2,500 sequences count as 10,000. Callbacks
    // are left out.
    RunTweenPasses(state, engine, n * 4);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SequencesPerFrame)->Arg(2500);

// Whole frames: 10,000 short tweens created, run to their end (about 7 frames) and released.
void BM_CreateRunAndFinish(benchmark::State& state) {
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    std::vector<Transform*> objects;
    // The objects are made before timing and reused by each iteration, so only the tweens' own
    // creation and release are measured.
    for (int i = 0; i < n; ++i) objects.push_back(&GameObject::Create("o").transform());
    for (auto _ : state) {
        // The loop below drains these tweens before the next iteration adds more, so no round
        // starts with leftovers.
        for (Transform* t : objects) Tweens::LocalMoveX(*t, 3, 0.1f).SetEase(Ease::InOutSine);
        while (Tweens::ActiveCount() > 0) engine.TickSeconds(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateRunAndFinish)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
