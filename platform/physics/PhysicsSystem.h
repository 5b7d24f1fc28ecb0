// PhysicsSystem: each fixed step, moves the non-kinematic rigid bodies, then finds the collider pairs
// that began to overlap and sends OnTriggerEnter to both sides.
//
// Which pairs report: at least one collider is a trigger and at least one side has a rigid body
// (kinematic counts), the rule the knife game is built on: the blade is a trigger with a kinematic
// body, so it reports fruit slices, bowls, gears and the board whether or not they have bodies; a
// collector trigger that travels with the camera rig needs a kinematic body to see the static fruit
// roots. Colliders of one object, or of one body, never pair.
//
// A body counts while its component is enabled on an active object; a disabled Rigidbody leaves
// its colliders static.
//
// Broad phase: sort and sweep along the axis on which the colliders spread most (BroadPhase, which
// keeps its sorted centres and sweep list between steps); the narrow phase is an oriented-box
// separating-axis test.
//
// Between steps the system keeps what did not change, in arrays beside its collider list (so a step
// reads its own memory rather than every collider's): each collider's world box, rebuilt only for
// colliders whose transforms moved (the transforms it watches list themselves when they move) and
// for all of them after a shape field was written (ShapeField), the hierarchy changed, a body came
// or went, or a collider was added or removed; and its body. None of it changes which pairs report;
// the enters of one step come in sweep order along the axis in use (along the axis, then by the
// collider's index in the system's list).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/OrientedBox.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsSystem : public EngineSystem {
public:
    struct StepStats {
        size_t colliders = 0;
        size_t boxesRead = 0;    // colliders whose transform or shape was read again
        size_t bodiesMoved = 0;
        size_t sweepPairs = 0;   // pairs with a trigger whose extents meet on the sweep axis
        size_t boxTests = 0;     // pairs that reached the oriented-box test
        size_t overlaps = 0;     // reporting pairs overlapping after the step
        size_t enters = 0;       // of those, the ones that began this step
        int sweepAxis = 0;       // the axis the step swept along (0 x, 1 y, 2 z)
    };

    // The system of the running engine (created on first use).
    static PhysicsSystem& Current() { return Engine::Current().GetSystem<PhysicsSystem>(); }

    Vector3 gravity{0, -9.81f, 0};

    void FixedStep() override;
    // One step of dt seconds: integrate, then report the overlaps that began. The engine calls it
    // with the fixed step; benchmarks and tests may call it directly.
    void Step(float dt);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    // The enabled bodies on active objects, in no particular order.
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }
    const StepStats& lastStep() const { return stats_; }
    // True while the two colliders are remembered as overlapping (their enter was sent).
    bool IsTouching(const Collider& a, const Collider& b) const;

private:
    friend class Collider;
    friend class Rigidbody;

    // What the system keeps for one registered collider, at the collider's index in colliders_:
    // the world box it last built and what it was built from. What every step reads of every
    // collider is kept apart, packed (ProxyBox, in boxes_, which the broad phase reads).
    struct Proxy {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        uint64_t poseVersion = 0;  // of the transform the box was built from; 0: never built
        uint64_t hierarchyVersion = 0;
        Vector3 center{0, 0, 0};
        Vector3 size{0, 0, 0};
        OrientedBox box;
        uint32_t serial = 0;
        bool bodyKnown = false;
    };
    using ProxyBox = BroadPhase::Box;
    struct Contact {
        Collider* a;
        Collider* b;
        uint32_t serialA;
        uint32_t serialB;
    };

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

    void Integrate(float dt);
    // The nearest registered body on the object or up its parents.
    const Rigidbody* BodyOf(const GameObject& object) const;
    // The colliders on and below a body's object look for their body again.
    void ForgetBodies(GameObject& object);
    // Reads every collider again after a shape or the hierarchy changed; otherwise only those whose
    // transforms moved, and whole the ones added or whose body may have changed.
    void RefreshProxies();
    void Refresh(size_t index, bool readShape);
    // Keeps the broad phase in step with a proxy that gains or loses its shape.
    void GainShape(size_t index);
    void LoseShape(size_t index);
    void FindOverlaps();
    void TestPair(const BroadPhase::Item& sa, const BroadPhase::Item& sb, size_t& boxTests);
    void SendEnters();
    void SendEnter(Collider& self, Collider& other);

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    uint32_t nextSerial_ = 1;

    std::unordered_map<const GameObject*, const Rigidbody*> bodyByObject_;
    std::vector<Proxy> proxies_;  // parallel to colliders_
    std::vector<ProxyBox> boxes_;  // likewise
    BroadPhase broad_{boxes_};
    bool anyFresh_ = false;
    uint64_t shapeVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    std::unordered_set<uint64_t> touching_;
    std::unordered_set<uint64_t> nextTouching_;
    std::vector<Contact> enters_;
    // Kept so a contact allocates nothing: the components of one object that hear of it.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> targets_;
    bool stepping_ = false;
    StepStats stats_;
};

}  // namespace platform
