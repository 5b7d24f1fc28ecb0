// One fixed physics step over a knife-game track: fruits of four slices (each a mesh collider with a
// kinematic body, as slices are set up), bowls and gears as static colliders, a few cut slices
// falling, and the blade and the collector as kinematic triggers travelling along the track.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::GameObject;
using platform::Vector3;

struct Track {
    platform::Engine engine;
    GameObject* blade = nullptr;
    GameObject* collector = nullptr;
    std::vector<platform::Collider*> slices;

    explicit Track(int colliders) {
        int placed = 0;
        for (int i = 0; placed < colliders; ++i) {
            float z = 3.0f * float(i);
            if (i % 4 == 3) {
                GameObject& bowl = GameObject::Create("Bowl1");
                bowl.transform().position({0, 0, z});
                bowl.AddComponent<platform::BoxCollider>().size = {1, 0.4f, 1};
                ++placed;
                continue;
            }
            GameObject& fruit = GameObject::Create("fruit_" + std::to_string(1 + i % 6));
            fruit.transform().position({0, 0.3f, z});
            GameObject& container = GameObject::Create("container", fruit.transform());
            for (int s = 0; s < 4 && placed < colliders; ++s, ++placed) {
                GameObject& slice = GameObject::Create("slice", container.transform());
                slice.transform().localPosition({0, 0, 0.2f * float(s)});
                auto& mesh = slice.AddComponent<platform::MeshRenderer>();
                mesh.shape = platform::MeshShape::Sphere;
                mesh.size = {0.6f, 0.6f, 0.18f};
                auto& collider = slice.AddComponent<platform::MeshCollider>();
                collider.convex = true;
                slices.push_back(&collider);
                auto& rb = slice.AddComponent<platform::Rigidbody>();
                // One slice in twenty has been cut and falls; the rest wait on the track.
                rb.isKinematic = (placed % 20) != 0;
            }
        }
        blade = &Trigger("blade", {0.2f, 1.2f, 0.1f});
        collector = &Trigger("collector", {4, 4, 0.5f});
    }

    GameObject& Trigger(const char* name, Vector3 size) {
        GameObject& g = GameObject::Create(name);
        auto& box = g.AddComponent<platform::BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        g.AddComponent<platform::Rigidbody>().isKinematic = true;
        return g;
    }
};

void BM_FixedStep(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    auto& physics = platform::PhysicsSystem::Current();
    float z = 0;
    for (auto _ : state) {
        z += 0.06f;  // the rig's travel in one step at top speed
        track.blade->transform().position({0, 0.5f, z});
        track.collector->transform().position({0, 0.5f, z - 6});
        physics.Step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["boxTests"] = static_cast<double>(physics.lastStep().boxTests);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(physics.colliderCount()));
}

BENCHMARK(BM_FixedStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same track while colliders come and go every step, as pooled fruits and cut slices do: one
// slice is switched off and an earlier one back on, so the list changes under the sweep each step.
void BM_FixedStepWithColliderChurn(benchmark::State& state) {
    Track track(static_cast<int>(state.range(0)));
    auto& physics = platform::PhysicsSystem::Current();
    const std::vector<platform::Collider*>& slices = track.slices;
    float z = 0;
    size_t next = 0;
    for (auto _ : state) {
        z += 0.06f;
        track.blade->transform().position({0, 0.5f, z});
        track.collector->transform().position({0, 0.5f, z - 6});
        slices[next % slices.size()]->enabled(false);
        slices[(next + slices.size() / 2) % slices.size()]->enabled(true);
        ++next;
        physics.Step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(physics.colliderCount()));
}

BENCHMARK(BM_FixedStepWithColliderChurn)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
