// BareFrame: the fair baseline of a game frame — a bare engine holding as many objects, active
// objects, components, enabled components, per-callback receivers, colliders and bodies as a census
// of the game's scene, whose callbacks do nothing and where nothing moves.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace bench {

// What the engine sees of a scene: live components are those on active objects and enabled,
// grouped by which of FixedUpdate, Update and LateUpdate their class overrides (bit 0, 1, 2).
struct SceneCensus {
    size_t objects = 0;
    size_t activeObjects = 0;
    size_t components = 0;
    size_t liveComponents = 0;
    std::array<size_t, 8> liveByCallbacks{};
    size_t liveColliders = 0;
    size_t liveBodies = 0;
    // Live components that are neither transforms, colliders nor bodies, by callbacks.
    std::array<size_t, 8> behaviours{};
};

// The mean of censuses taken now and then over a benchmark's frames.
class CensusMean {
public:
    void Add(const SceneCensus& c) {
        ++samples_;
        Sum(sum_, c);
    }
    SceneCensus Mean() const {
        SceneCensus m;
        if (samples_ == 0) return m;
        auto avg = [&](size_t total) { return (total + samples_ / 2) / samples_; };
        m.objects = avg(sum_.objects);
        m.activeObjects = avg(sum_.activeObjects);
        m.components = avg(sum_.components);
        m.liveComponents = avg(sum_.liveComponents);
        for (size_t i = 0; i < 8; ++i) {
            m.liveByCallbacks[i] = avg(sum_.liveByCallbacks[i]);
            m.behaviours[i] = avg(sum_.behaviours[i]);
        }
        m.liveColliders = avg(sum_.liveColliders);
        m.liveBodies = avg(sum_.liveBodies);
        return m;
    }

private:
    static void Sum(SceneCensus& into, const SceneCensus& c) {
        into.objects += c.objects;
        into.activeObjects += c.activeObjects;
        into.components += c.components;
        into.liveComponents += c.liveComponents;
        for (size_t i = 0; i < 8; ++i) {
            into.liveByCallbacks[i] += c.liveByCallbacks[i];
            into.behaviours[i] += c.behaviours[i];
        }
        into.liveColliders += c.liveColliders;
        into.liveBodies += c.liveBodies;
    }

    SceneCensus sum_;
    size_t samples_ = 0;
};

inline int CallbackBits(const platform::Component& c) {
    const uint8_t m = c.type().callbacks();
    return (m & platform::kCallFixedUpdate ? 1 : 0) | (m & platform::kCallUpdate ? 2 : 0) |
           (m & platform::kCallLateUpdate ? 4 : 0);
}

inline SceneCensus TakeCensus(platform::Engine& engine) {
    SceneCensus census;
    for (const auto& scene : engine.scenes().Scenes()) {
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            root->ForEachInHierarchy([&](platform::GameObject& g) {
                ++census.objects;
                if (g.activeInHierarchy()) ++census.activeObjects;
                for (const auto& c : g.components()) {
                    ++census.components;
                    if (!c->isActiveAndEnabled()) continue;
                    ++census.liveComponents;
                    const int bits = CallbackBits(*c);
                    ++census.liveByCallbacks[static_cast<size_t>(bits)];
                    const bool structural = c.get() == static_cast<platform::Component*>(&g.transform()) ||
                                            c->As<platform::Collider>() || c->As<platform::Rigidbody>();
                    if (!structural) ++census.behaviours[static_cast<size_t>(bits)];
                }
            });
        }
    }
    if (auto* physics = engine.FindSystem<platform::PhysicsSystem>()) {
        census.liveColliders = physics->colliderCount();
        census.liveBodies = physics->bodyCount();
    }
    return census;
}

// A component overriding exactly the callbacks in Bits, each doing nothing.
template <int Bits>
class Bare : public platform::ComponentOf<Bare<Bits>> {};

// The empty overrides; the engine calls them like any game code.
#define FT_BARE(bits, ...)                                           \
    template <>                                                      \
    class Bare<bits> : public platform::ComponentOf<Bare<bits>> {    \
    public:                                                          \
        __VA_ARGS__                                                  \
    };
FT_BARE(1, void FixedUpdate() override { benchmark::ClobberMemory(); })
FT_BARE(2, void Update() override { benchmark::ClobberMemory(); })
FT_BARE(3, void FixedUpdate() override { benchmark::ClobberMemory(); } void Update() override { benchmark::ClobberMemory(); })
FT_BARE(4, void LateUpdate() override { benchmark::ClobberMemory(); })
FT_BARE(5, void FixedUpdate() override { benchmark::ClobberMemory(); } void LateUpdate() override { benchmark::ClobberMemory(); })
FT_BARE(6, void Update() override { benchmark::ClobberMemory(); } void LateUpdate() override { benchmark::ClobberMemory(); })
FT_BARE(7, void FixedUpdate() override { benchmark::ClobberMemory(); } void Update() override { benchmark::ClobberMemory(); }
           void LateUpdate() override { benchmark::ClobberMemory(); })
#undef FT_BARE

// Builds the bare twin of a census in the running engine: objects in groups of eight under a
// parent, colliders side by side along z (none touching), bodies kinematic.
inline void BuildBare(const SceneCensus& census) {
    using namespace platform;
    std::vector<GameObject*> active;
    std::vector<GameObject*> inactive;
    GameObject* parent = nullptr;
    for (size_t i = 0; i < census.objects; ++i) {
        GameObject& g = (i % 8 == 0 || !parent) ? GameObject::Create("bare") : GameObject::Create("bare", parent->transform());
        if (i % 8 == 0) parent = &g;
        g.transform().localPosition(Vector3(0, 0, 2.0f * static_cast<float>(i)));
        (i < census.activeObjects ? active : inactive).push_back(&g);
    }
    if (active.empty()) return;
    size_t next = 0;
    auto nextActive = [&]() -> GameObject& { return *active[next++ % active.size()]; };
    for (size_t i = 0; i < census.liveColliders; ++i) {
        GameObject& g = *active[i % active.size()];
        g.AddComponent<BoxCollider>().isTrigger = true;
        if (i < census.liveBodies) g.AddComponent<Rigidbody>().isKinematic = true;
    }
    for (size_t i = census.liveColliders; i < census.liveBodies; ++i) nextActive().AddComponent<Rigidbody>().isKinematic = true;
    auto add = [&](int bits, GameObject& g) -> Component& {
        switch (bits) {
            case 1: return g.AddComponent<Bare<1>>();
            case 2: return g.AddComponent<Bare<2>>();
            case 3: return g.AddComponent<Bare<3>>();
            case 4: return g.AddComponent<Bare<4>>();
            case 5: return g.AddComponent<Bare<5>>();
            case 6: return g.AddComponent<Bare<6>>();
            case 7: return g.AddComponent<Bare<7>>();
            default: return g.AddComponent<Bare<0>>();
        }
    };
    size_t placed = census.objects + census.liveColliders + census.liveBodies;
    for (int bits = 0; bits < 8; ++bits) {
        for (size_t i = 0; i < census.behaviours[static_cast<size_t>(bits)]; ++i, ++placed) add(bits, nextActive());
    }
    // The rest: disabled components on active objects, or any on inactive ones.
    const size_t liveTotal = placed;
    for (size_t i = liveTotal; i < census.components; ++i) {
        if (!inactive.empty()) {
            add(0, *inactive[i % inactive.size()]);
        } else {
            add(0, nextActive()).enabled(false);
        }
    }
    for (GameObject* g : inactive) g->SetActive(false);
}

// Microseconds per frame of the bare twin, over `frames` frames of frameMicros each.
inline double BareFrameMicros(const SceneCensus& census, int64_t frameMicros, int frames) {
    platform::Engine engine;
    BuildBare(census);
    for (int i = 0; i < 100; ++i) engine.Tick(frameMicros);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.Tick(frameMicros);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / frames;
}

}  // namespace bench
