// Building blocks of the physics tests: objects with colliders and bodies, and a component that
// records the trigger contacts its object hears of.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace physicstest {

class EnterRecorder : public platform::ComponentOf<EnterRecorder> {
public:
    std::vector<std::string> hits;
    void OnTriggerEnter(platform::Collider& other) override { hits.push_back(other.gameObject().name()); }
};

struct BodySetup {
    bool trigger = false;
    bool body = false;
    bool kinematic = true;
};

// A unit box at `at`, with a recorder.
inline platform::GameObject& MakeBox(const std::string& name, platform::Vector3 at, BodySetup setup = {}) {
    platform::GameObject& g = platform::GameObject::Create(name);
    g.transform().position(at);
    g.AddComponent<platform::BoxCollider>().isTrigger = setup.trigger;
    if (setup.body) {
        auto& rb = g.AddComponent<platform::Rigidbody>();
        rb.isKinematic = setup.kinematic;
        rb.useGravity = false;
    }
    g.AddComponent<EnterRecorder>();
    return g;
}

// The knife's blade: a trigger with a kinematic body.
inline platform::GameObject& MakeBlade(platform::Vector3 at = {0, 0, 0}) {
    return MakeBox("blade", at, {.trigger = true, .body = true});
}

inline std::vector<std::string>& Hits(platform::GameObject& g) { return g.GetComponent<EnterRecorder>()->hits; }

}  // namespace physicstest
