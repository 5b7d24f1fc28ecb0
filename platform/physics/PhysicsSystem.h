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
// Broad phase: sort and sweep along the axis on which the colliders spread most relative to their
// size (the track runs along one axis, so a fixed axis would put every object in one long run; the
// interquartile spread keeps a few far-flung falling slices from choosing the axis); the narrow
// phase is an oriented-box separating-axis test.
//
// Between steps the system keeps what did not change, in arrays beside its collider list (so a step
// reads its own memory rather than every collider's): each collider's world box, rebuilt only for
// colliders whose transforms moved (the transforms it watches list themselves when they move) and
// for all of them after a shape field was written (ShapeField), the hierarchy changed, a body came
// or went, or a collider was added or removed; its body; the boxes' centres sorted along each axis
// (CentreSpread: their extent and quartiles); the sweep axis (chosen again when the colliders'
// count or spread changes by half) and the sweep list (kept while the axis stays: colliders that go
// or lose their shape leave it, those that come, gain one or take a gone one's index are merged in,
// and only items whose boxes changed move). Only pairs with a trigger can report, so while
// triggers are few each looks along the list from itself, as far as the longest extent reaches.
// None of it changes which pairs report; the enters of one step come in sweep order along the axis
// in use (along the axis, then by the collider's index in the system's list).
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
#include "platform/physics/CentreSpread.h"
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
    // collider is kept apart, packed (ProxyBox, in boxes_).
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
        CentreSpread::Places spreadAt = {0, 0, 0};  // where its centre stands in spread_
    };
    struct ProxyBox {
        Bounds aabb;
        const GameObject* object = nullptr;
        const Rigidbody* body = nullptr;
        bool hasShape = false;
        bool trigger = false;
        bool fresh = false;  // to be read whole at the next step
    };
    // A proxy's extent on the sweep axis and what the pair filter needs, packed for the sweep.
    struct SweepItem {
        float min;
        float max;
        const GameObject* object;
        const Rigidbody* body;
        uint32_t proxy;
        bool trigger;
        // The sweep order: along the axis, then by index (indices are unique, so the order is total).
        bool operator<(const SweepItem& o) const { return min < o.min || (min == o.min && proxy < o.proxy); }
    };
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
    // The sweep axis, chosen again only when the colliders' count or spread has changed much since
    // the last choice.
    int SweepAxis();
    int ChooseSweepAxis();
    // While a centre has a NaN coordinate the sorted centres do not serve: the extent and the
    // quartiles are gathered from every box.
    void GatherCentreExtent();
    int ChooseSweepAxisByGathering(const Vector3& meanSize);
    // Reads every collider again after a shape or the hierarchy changed; otherwise only those whose
    // transforms moved, and whole the ones added or whose body may have changed.
    void RefreshProxies();
    void Refresh(size_t index, bool readShape);
    // Keeps the centres and the sweep list in step with a proxy that gains or loses its shape.
    void GainShape(size_t index);
    void LoseShape(size_t index);
    void RebuildSpread();
    // The proxy's item in the kept sweep list leaves it at the next sort.
    void DropFromSweep(size_t index);
    // The sweep list in order along the axis: kept while the axis stays (the items of colliders gone
    // dropped, those whose boxes changed moved to their new places, those of colliders come merged
    // in), built and sorted afresh otherwise.
    void SortSweep(int axis);
    // The proxy's item as its box, body and trigger flag stand now.
    SweepItem ItemOf(uint32_t index, int axis) const;
    void BuildSweep(int axis);
    void ForgetSweep();
    // Moves the item at `place`, whose extent changed, to where it belongs among the others.
    void Sift(size_t place);
    void MergeJoining(int axis);
    void PlaceItems(size_t from);
    void FindOverlaps();
    // The pairs with a trigger whose extents meet, in sweep order: found from the few triggers
    // outward, or (many triggers, or an extent that is not finite) by passing over every item.
    void PairsFromTriggers(size_t& sweepPairs, size_t& boxTests);
    void PairsAlongTheList(size_t& sweepPairs, size_t& boxTests);
    void TestPair(const SweepItem& sa, const SweepItem& sb, size_t& boxTests);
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
    size_t shaped_ = 0;           // proxies with a shape
    CentreSpread spread_;         // the centres of the proxies with a shape
    bool spreadLost_ = false;     // the centres went out of step with the boxes: gather afresh
    // Kept between steps; false until the list was first built and after the axis changed.
    std::vector<SweepItem> sweep_;
    bool sweepKept_ = false;
    // Parallel to proxies_: the place of the proxy's item in sweep_, or kGone. An item of a collider
    // gone is marked kGone in sweep_ and dropped at the next sort.
    std::vector<uint32_t> sweepPlace_;
    bool anyGone_ = false;
    std::vector<uint32_t> changed_;    // proxies whose items changed this step (maybe twice over)
    // Proxies without an item that are to be merged in: those that gained a shape, and those whose
    // index changed (their place among equal extents goes with it).
    std::vector<uint32_t> joining_;
    std::vector<SweepItem> joinBatch_;
    std::vector<uint32_t> triggerProxies_;  // the proxies of the triggers' items, while known
    bool triggersKnown_ = false;
    std::vector<uint32_t> triggerPlaces_;  // the places of the triggers' items, in sweep order
    // No item is longer than this on the sweep axis (it may be longer than the longest one).
    float sweepReach_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> candidates_;  // places of pairs to test, this step
    static constexpr uint32_t kGone = UINT32_MAX;
    bool anyFresh_ = false;
    uint64_t shapeVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    int sweepAxis_ = 0;
    std::vector<float> scratch_[3];  // the boxes' centres along each axis, for choosing the axis
    int axis_ = 0;
    Vector3 centreLow_{0, 0, 0};   // the proxies' box centres' extent this step
    Vector3 centreHigh_{0, 0, 0};
    size_t axisCount_ = 0;       // colliders when the axis was chosen; 0: not chosen yet
    Vector3 axisSpread_{0, 0, 0};  // extent of the boxes' centres then
    std::unordered_set<uint64_t> touching_;
    std::unordered_set<uint64_t> nextTouching_;
    std::vector<Contact> enters_;
    // Kept so a contact allocates nothing: the components of one object that hear of it.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> targets_;
    bool stepping_ = false;
    StepStats stats_;
};

}  // namespace platform
