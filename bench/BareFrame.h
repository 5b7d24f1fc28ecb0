// BareFrame: the fair baseline of a game frame — a bare engine holding a twin of the game's scene:
// the same objects in the same hierarchy, as many of them active, the same transforms and
// rectangles in the same poses, the same collider shapes and bodies, and for every other component
// one that overrides the same per-frame callbacks and does nothing in them, enabled or not as the
// original. Nothing moves and no game code runs: the twin costs what the engine costs.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"

namespace bench {

// A component overriding exactly the callbacks in Bits (1 FixedUpdate, 2 Update, 4 LateUpdate),
// each doing nothing.
template <int Bits>
class Bare : public platform::ComponentOf<Bare<Bits>> {};

// The barrier tells the compiler that memory may have changed; it emits no instruction but keeps
// the body from counting as empty.
#define FT_BARE_FIXED void FixedUpdate() override { benchmark::ClobberMemory(); }
#define FT_BARE_UPDATE void Update() override { benchmark::ClobberMemory(); }
#define FT_BARE_LATE void LateUpdate() override { benchmark::ClobberMemory(); }
// Makes one specialisation whose body is the callbacks passed in. Overriding matters even when
// nothing is done, because the engine's type record tells which callbacks a component has. The
// unspecialised template overrides none and serves for 0.
#define FT_BARE(bits, ...)                                        \
    template <>                                                   \
    class Bare<bits> : public platform::ComponentOf<Bare<bits>> { \
    public:                                                       \
        __VA_ARGS__                                               \
    };
// The bodies given must match the number, as in 5 = 1 + 4 for FixedUpdate and LateUpdate;
// BuildTwin relies on it.
FT_BARE(1, FT_BARE_FIXED)
FT_BARE(2, FT_BARE_UPDATE)
FT_BARE(3, FT_BARE_FIXED FT_BARE_UPDATE)
FT_BARE(4, FT_BARE_LATE)
FT_BARE(5, FT_BARE_FIXED FT_BARE_LATE)
FT_BARE(6, FT_BARE_UPDATE FT_BARE_LATE)
FT_BARE(7, FT_BARE_FIXED FT_BARE_UPDATE FT_BARE_LATE)
#undef FT_BARE
#undef FT_BARE_FIXED
#undef FT_BARE_UPDATE
#undef FT_BARE_LATE

struct ComponentShot {
    // Behaviour covers whatever is neither a collider with a shape nor a rigid body.
    enum class Kind { Behaviour, Box, Body } kind = Kind::Behaviour;
    // Used for a Behaviour; a Box or Body is rebuilt as the engine's own component, which brings
    // its own callbacks.
    int bits = 0;
    bool enabled = true;
    bool trigger = false;
    // Centre and size are in the object's own space, before its scale, because BoxCollider applies
    // the twin's transform to them again.
    platform::Vector3 center{0, 0, 0};
    platform::Vector3 size{0, 0, 0};
};

struct ObjectShot {
    int parent = -1;  // index of the parent in the shot, parents first
    bool activeSelf = true;
    bool rect = false;
    platform::Vector3 position{0, 0, 0};
    platform::Quaternion rotation{1, 0, 0, 0};
    platform::Vector3 scale{1, 1, 1};
    // In the object's order and without its transform, which BuildTwin makes together with the
    // object.
    std::vector<ComponentShot> components;
};

// What a census reads from a scene (reported beside the figures).
struct SceneCensus {
    size_t objects = 0;
    size_t activeObjects = 0;
    // Includes the transforms, unlike the component lists of the shot.
    size_t liveComponents = 0;
    // Counts those that have a shape and are active and enabled.
    size_t liveColliders = 0;
};

struct SceneShot {
    std::vector<ObjectShot> objects;
    SceneCensus census;
};

// Turns the engine's flags into the numbering of Bare, so the template does not depend on the
// flags' values: FixedUpdate with Update gives 1 + 2 = 3.
inline int CallbackBits(const platform::Component& c) {
    const uint8_t m = c.type().callbacks();
    return (m & platform::kCallFixedUpdate ? 1 : 0) | (m & platform::kCallUpdate ? 2 : 0) |
           (m & platform::kCallLateUpdate ? 4 : 0);
}

// Walks all scenes of the engine and copies what the twin needs as plain values, leaving the
// scenes unchanged. The shot holds no pointers, so it can outlive the engine it was taken from.
inline SceneShot TakeShot(platform::Engine& engine) {
    using namespace platform;
    SceneShot shot;
    std::unordered_map<const GameObject*, int> index;
    for (const auto& scene : engine.scenes().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->ForEachInHierarchy([&](GameObject& g) {
                ObjectShot o;
                Transform* parent = g.transform().parent();
                // The walk must reach a parent before its children: at() throws when the parent
                // has no index yet.
                o.parent = parent ? index.at(&parent->gameObject()) : -1;
                o.activeSelf = g.activeSelf();
                o.rect = g.transform().As<RectTransform>() != nullptr;
                o.position = g.transform().localPosition();
                o.rotation = g.transform().localRotation();
                o.scale = g.transform().localScale();
                ++shot.census.objects;
                if (g.activeInHierarchy()) ++shot.census.activeObjects;
                for (size_t i = 0; i < g.components().size(); ++i) {
                    Component& c = *g.components()[i];
                    if (c.isActiveAndEnabled()) ++shot.census.liveComponents;
                    // The first component is the transform; it has been counted as live, but its
                    // pose is already in the object's own fields.
                    if (i == 0) continue;  // the transform
                    ComponentShot cs;
                    cs.enabled = c.enabled();
                    cs.bits = CallbackBits(c);
                    // Whatever its shape, such a collider is stored as the box around it. One
                    // without a shape falls through and is kept as a Behaviour with its callback
                    // bits.
                    if (auto* col = c.As<Collider>(); col && col->HasShape()) {
                        const OrientedBox box = col->worldBox();
                        const Vector3 s = glm::abs(g.transform().lossyScale());
                        cs.kind = ComponentShot::Kind::Box;
                        cs.trigger = col->isTrigger;
                        cs.center = g.transform().InverseTransformPoint(box.center);
                        // Half extents are in world units, so they are doubled and divided by the
                        // scale: 1.5 at scale 3 gives 1.5 * 2 / 3 = 1. The small floor avoids
                        // dividing by zero on a flattened axis.
                        cs.size = box.halfExtents * 2.0f / glm::max(s, Vector3(1e-6f));
                        if (c.isActiveAndEnabled()) ++shot.census.liveColliders;
                    } else if (c.As<Rigidbody>()) {
                        cs.kind = ComponentShot::Kind::Body;
                    }
                    o.components.push_back(cs);
                }
                // Taken before the push, so the size is the position this object is about to get.
                index[&g] = static_cast<int>(shot.objects.size());
                shot.objects.push_back(std::move(o));
            });
        }
    }
    return shot;
}

// Rebuilds a shot in the current engine. Parents come first in the shot, so one pass is enough:
// made runs parallel to shot.objects, and a parent's index finds its twin already there.
inline void BuildTwin(const SceneShot& shot) {
    using namespace platform;
    std::vector<GameObject*> made;
    made.reserve(shot.objects.size());
    for (const ObjectShot& o : shot.objects) {
        std::unique_ptr<Transform> t;
        if (o.rect) t = std::make_unique<RectTransform>();
        GameObject& g = o.parent < 0 ? GameObject::Create("twin", std::move(t))
                                     : GameObject::Create("twin", made[static_cast<size_t>(o.parent)]->transform(), std::move(t));
        g.transform().localPosition(o.position);
        g.transform().localRotation(o.rotation);
        g.transform().localScale(o.scale);
        for (const ComponentShot& cs : o.components) {
            Component* c = nullptr;
            switch (cs.kind) {
                case ComponentShot::Kind::Box: {
                    auto& box = g.AddComponent<BoxCollider>();
                    box.center = cs.center;
                    box.size = cs.size;
                    box.isTrigger = cs.trigger;
                    c = &box;
                    break;
                }
                case ComponentShot::Kind::Body: {
                    auto& body = g.AddComponent<Rigidbody>();
                    body.isKinematic = true;  // nothing moves in the twin
                    c = &body;
                    break;
                }
                case ComponentShot::Kind::Behaviour:
                    // A template argument must be known at compile time, so each possible number
                    // needs a case of its own.
                    switch (cs.bits) {
                        case 1: c = &g.AddComponent<Bare<1>>(); break;
                        case 2: c = &g.AddComponent<Bare<2>>(); break;
                        case 3: c = &g.AddComponent<Bare<3>>(); break;
                        case 4: c = &g.AddComponent<Bare<4>>(); break;
                        case 5: c = &g.AddComponent<Bare<5>>(); break;
                        case 6: c = &g.AddComponent<Bare<6>>(); break;
                        case 7: c = &g.AddComponent<Bare<7>>(); break;
                        default: c = &g.AddComponent<Bare<0>>(); break;
                    }
                    break;
            }
            if (!cs.enabled) c->enabled(false);
        }
        made.push_back(&g);
    }
    // Done after the whole tree stands, so objects are built active and switched off afterwards.
    // The object's own flag is copied; being inactive through a parent follows from the parent's
    // flag.
    for (size_t i = 0; i < made.size(); ++i) {
        if (!shot.objects[i].activeSelf) made[i]->SetActive(false);
    }
}

// Microseconds per frame of the twin, over `frames` frames of frameMicros each.
inline double TwinFrameMicros(const SceneShot& shot, int64_t frameMicros, int frames) {
    platform::Engine engine;
    BuildTwin(shot);
    // A hundred frames off the clock let first-frame work and cold caches pass before the
    // measurement.
    for (int i = 0; i < 100; ++i) engine.Tick(frameMicros);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.Tick(frameMicros);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / frames;
}

// Shots taken now and then over a benchmark's frames, and their twins' mean frame.
class TwinSampler {
public:
    // Stores the shot and does no more; twins are built and timed when a mean is asked for.
    void Add(SceneShot shot) { shots_.push_back(std::move(shot)); }
    bool empty() const { return shots_.empty(); }
    // Each shot weighs the same: twins of 40 and 60 microseconds give 50. Every call rebuilds all
    // twins and runs framesEach frames plus the warm-up for each, so it is slow. Without shots the
    // result is 0.
    double MeanFrameMicros(int64_t frameMicros, int framesEach) const {
        double sum = 0;
        for (const auto& s : shots_) sum += TwinFrameMicros(s, frameMicros, framesEach);
        return shots_.empty() ? 0 : sum / static_cast<double>(shots_.size());
    }
    SceneCensus MeanCensus() const {
        SceneCensus m;
        // Returns zeros here, as the divisions below would otherwise be by zero.
        if (shots_.empty()) return m;
        for (const auto& s : shots_) {
            m.objects += s.census.objects;
            m.activeObjects += s.census.activeObjects;
            m.liveComponents += s.census.liveComponents;
            m.liveColliders += s.census.liveColliders;
        }
        // Whole-number division drops the fraction: shots with 10 and 11 objects report 10.
        const size_t n = shots_.size();
        m.objects /= n;
        m.activeObjects /= n;
        m.liveComponents /= n;
        m.liveColliders /= n;
        return m;
    }

private:
    std::vector<SceneShot> shots_;
};

}  // namespace bench
