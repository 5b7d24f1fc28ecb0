// Trigger contacts: OnTriggerEnter once when an overlap begins, on both sides, for the pairs that
// report, and never for switched-off colliders or inactive objects.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/physics/PhysicsSystem.h"
#include "tests/platform/physics/PhysicsTestObjects.h"
#include "tests/support/Harness.h"

using namespace physicstest;
using platform::GameObject;
using platform::Vector3;

namespace {

// Places box colliders by hand, steps the harness a counted number of frames, and compares the
// names gathered by the recorder component on an object with the contacts expected. Moving,
// switching or destroying something only shows up in these checks after the next step, so the
// tests alternate a change with a step. Hits pile up over a test and are not reset between checks,
// so a second contact reads as a count of 2. The later tests attach components that switch off,
// destroy or throw from inside the callback, while contacts are still being delivered.
const Vector3 kFar{50, 0, 0};

class TriggerEnterTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the harness starts over each time. The exact
    // collider counts further down rely on no collider being left from an earlier test.
    harness::Harness h;
};

TEST_F(TriggerEnterTest, FiresOnceWhenTheOverlapBeginsAndAgainAfterLeaving) {
    GameObject& blade = MakeBlade();
    GameObject& slice = MakeBox("slice", kFar);
    // Stepping while the boxes are apart shows that the later hit comes from the move and not from
    // creating the objects.
    h.Step(3);
    EXPECT_TRUE(Hits(blade).empty());

    slice.transform().position({0.5f, 0, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"slice"});
    EXPECT_EQ(Hits(slice), std::vector<std::string>{"blade"}) << "both sides hear of it";

    // Nothing moves for twenty steps, so a contact has to be remembered from one step to the next
    // to keep the count at 1.
    h.Step(20);
    EXPECT_EQ(Hits(blade).size(), 1u) << "not again while the overlap lasts";

    // The slice has to be seen apart by a step before it returns; otherwise each step would find
    // it overlapping and no new contact would begin.
    slice.transform().position(kFar);
    h.Step(2);
    slice.transform().position({0, 0.5f, 0});
    h.Step(2);
    EXPECT_EQ(Hits(blade).size(), 2u) << "again after leaving and coming back";
}

TEST_F(TriggerEnterTest, MovingBladeEntersEachObjectItSweepsInto) {
    GameObject& blade = MakeBlade();
    // The boxes stand at x = 3, 6 and 9, far enough apart for the blade to meet them one after
    // another, which fixes the order of the names expected below.
    for (int i = 1; i <= 3; ++i) MakeBox("fruit_" + std::to_string(i), {3.0f * float(i), 0, 0});
    h.Step(1);
    // 40 frames of 0.3 units carry the blade 12 units, past the last box at 9. The step inside the
    // loop matters: one jump of 12 would pass over all three.
    for (int frame = 0; frame < 40; ++frame) {
        blade.transform().Translate({0.3f, 0, 0}, platform::Space::World);
        h.Step(1);
    }
    EXPECT_EQ(Hits(blade), (std::vector<std::string>{"fruit_1", "fruit_2", "fruit_3"}));
}

// One row of the pair table. The name becomes part of the test name, so it must be unique and hold
// only letters, digits and underscores; reports holds for both sides alike.
struct PairCase {
    const char* name;
    BodySetup a, b;
    bool reports;
};

// Takes the harness from the fixture and adds only the parameter interface, since TestWithParam
// would bring in a second ::testing::Test base.
class PairRules : public TriggerEnterTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, ATriggerAndABodyAreNeeded) {
    const PairCase& c = GetParam();
    GameObject& a = MakeBox("a", {0, 0, 0}, c.a);
    GameObject& b = MakeBox("b", {0.5f, 0, 0}, c.b);
    // The first step can report the overlap and the second would expose a repeat, so a count of 1
    // means exactly once.
    h.Step(2);
    EXPECT_EQ(Hits(a).size(), c.reports ? 1u : 0u);
    EXPECT_EQ(Hits(b).size(), c.reports ? 1u : 0u);
}

// A pair reports when it has at least one trigger and at least one body, on the same side or on
// different ones. Two static triggers lack a body and two bodies lack a trigger, so both stay
// silent. An empty setup is a plain static collider.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairRules,
    ::testing::Values(
        PairCase{"kinematic_trigger_and_static_collider", {.trigger = true, .body = true}, {}, true},
        PairCase{"static_trigger_and_kinematic_collider", {.trigger = true}, {.body = true}, true},
        PairCase{"static_trigger_and_dynamic_collider", {.trigger = true}, {.body = true, .kinematic = false}, true},
        PairCase{"two_triggers_one_body", {.trigger = true, .body = true}, {.trigger = true}, true},
        PairCase{"static_trigger_and_static_collider", {.trigger = true}, {}, false},
        PairCase{"two_static_triggers", {.trigger = true}, {.trigger = true}, false},
        PairCase{"two_bodies_no_trigger", {.body = true}, {.body = true}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TriggerEnterTest, SwitchedOffCollidersNeverTriggerAndReenablingTriggersAgain) {
    GameObject& blade = MakeBlade();
    GameObject& slice = MakeBox("slice", {0.5f, 0, 0});
    auto* collider = blade.GetComponent<platform::BoxCollider>();
    // Switched off before the first step, so the boxes overlap from the start without a contact
    // ever having begun.
    collider->enabled(false);
    h.Step(5);
    EXPECT_TRUE(Hits(blade).empty()) << "a disabled collider never triggers";
    EXPECT_TRUE(Hits(slice).empty());

    collider->enabled(true);
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 1u);
    // The blade switches itself off when it starts a cut and on again at the next touch: the same
    // slice, still overlapping, enters again.
    collider->enabled(false);
    // This step with the collider off ends the first contact. Neither box moves, so the rise from
    // 1 to 2 comes from the switch alone.
    h.Step(1);
    collider->enabled(true);
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 2u);
}

TEST_F(TriggerEnterTest, InactiveObjectsNeverTriggerAndReactivatedOnesDo) {
    GameObject& blade = MakeBlade();
    GameObject& slice = MakeBox("slice", {0.5f, 0, 0});
    slice.SetActive(false);
    h.Step(5);
    EXPECT_TRUE(Hits(blade).empty());

    slice.SetActive(true);
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 1u);
    // Pooled objects are deactivated and reused in place.
    slice.SetActive(false);
    h.Step(1);
    slice.SetActive(true);
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 2u);
}

TEST_F(TriggerEnterTest, AnInactiveParentSilencesItsChildren) {
    GameObject& blade = MakeBlade();
    GameObject& fruit = GameObject::Create("fruit");
    // The slice's own active flag is never touched in this test; only the parent's state changes.
    // The parent has no collider, so the blade can only ever name the slice.
    GameObject& slice = GameObject::Create("slice", fruit.transform());
    slice.AddComponent<platform::BoxCollider>();
    fruit.SetActive(false);
    h.Step(3);
    EXPECT_TRUE(Hits(blade).empty());
    fruit.SetActive(true);
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"slice"});
}

TEST_F(TriggerEnterTest, DestroyedCollidersAreForgotten) {
    GameObject& blade = MakeBlade();
    GameObject& slice = MakeBox("slice", {0.5f, 0, 0});
    h.Step(1);
    platform::Destroy(slice);
    // The blade keeps the hit from before, so the count must stay at 1: destroying an object
    // neither adds a hit nor takes one back.
    h.Step(3);
    EXPECT_EQ(Hits(blade).size(), 1u);
    EXPECT_EQ(platform::PhysicsSystem::Current().colliderCount(), 1u);
    // Same name and same position as the destroyed box, so only the identity of the object can
    // make this a new contact.
    MakeBox("slice", {0.5f, 0, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 2u) << "a new object in the same place is a new contact";
}

TEST_F(TriggerEnterTest, TheBodysObjectHearsOfItsChildColliders) {
    // A fruit root with a kinematic body; its slice colliders are children.
    GameObject& fruit = GameObject::Create("fruit");
    auto& rb = fruit.AddComponent<platform::Rigidbody>();
    rb.isKinematic = true;
    auto& fruitRecorder = fruit.AddComponent<EnterRecorder>();
    GameObject& slice = GameObject::Create("slice", fruit.transform());
    slice.AddComponent<platform::BoxCollider>();
    auto& sliceRecorder = slice.AddComponent<EnterRecorder>();
    // The collector is a trigger without a body. The pair still reports because the slice counts
    // as part of the body on its parent.
    GameObject& collector = MakeBox("collector", {0.5f, 0, 0}, {.trigger = true});
    h.Step(1);
    EXPECT_EQ(sliceRecorder.hits, std::vector<std::string>{"collector"});
    EXPECT_EQ(fruitRecorder.hits, std::vector<std::string>{"collector"});
    EXPECT_EQ(Hits(collector), std::vector<std::string>{"slice"}) << "the other side names the collider";
}

TEST_F(TriggerEnterTest, CollidersOfOneBodyDoNotTouchEachOther) {
    GameObject& knife = GameObject::Create("knife");
    // The blade is a trigger and the knife has a body, so the pair rule alone would let this
    // contact report. Sharing one body is what rules it out.
    knife.AddComponent<platform::Rigidbody>().isKinematic = true;
    knife.AddComponent<EnterRecorder>();
    GameObject& blade = GameObject::Create("blade", knife.transform());
    blade.AddComponent<platform::BoxCollider>().isTrigger = true;
    GameObject& handle = GameObject::Create("handle", knife.transform());
    handle.AddComponent<platform::BoxCollider>();
    h.Step(2);
    // Both children were created without a position and so overlap fully. The recorder sits on the
    // body's object, which would hear of a contact of either child.
    EXPECT_TRUE(Hits(knife).empty());
}

TEST_F(TriggerEnterTest, DisabledComponentsAreNotCalled) {
    GameObject& blade = MakeBlade();
    // Only the recorder is disabled. The blade's collider stays on, which is why the slice still
    // gets its hit.
    blade.GetComponent<EnterRecorder>()->enabled(false);
    GameObject& slice = MakeBox("slice", {0.5f, 0, 0});
    h.Step(1);
    EXPECT_TRUE(Hits(blade).empty());
    EXPECT_EQ(Hits(slice).size(), 1u);
}

// Turns off the collider of its own object from inside the callback, while the step may still have
// contacts to deliver. The object must have a BoxCollider, as the pointer is used unchecked.
class SwitchOffOnEnter : public platform::ComponentOf<SwitchOffOnEnter> {
public:
    void OnTriggerEnter(platform::Collider&) override { GetComponent<platform::BoxCollider>()->enabled(false); }
};

TEST_F(TriggerEnterTest, ABladeSwitchingItselfOffReportsNoFurtherContactsThatStep) {
    GameObject& blade = MakeBlade();
    blade.AddComponent<SwitchOffOnEnter>();
    // Both slices overlap the blade in the same step. They have neither trigger nor body, so they
    // add no contact between themselves.
    GameObject& s1 = MakeBox("s1", {0.4f, 0, 0});
    GameObject& s2 = MakeBox("s2", {-0.4f, 0, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 1u) << "the second contact is dropped once the blade is off";
    // Which slice comes first is left open, so the two counts are added: one slice has a hit and
    // the other has none.
    EXPECT_EQ(Hits(s1).size() + Hits(s2).size(), 1u) << "the slice of the reported contact still hears of it";
}

// Removes the other side of a contact while that contact is still being reported.
class DestroyOtherOnEnter : public platform::ComponentOf<DestroyOtherOnEnter> {
public:
    void OnTriggerEnter(platform::Collider& other) override { platform::DestroyImmediate(other.gameObject()); }
};

class ThrowOnEnter : public platform::ComponentOf<ThrowOnEnter> {
public:
    void OnTriggerEnter(platform::Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerEnterTest, CallbacksMayDestroyTheOtherObjectOrThrow) {
    GameObject& blade = MakeBlade();
    // The throwing component is added ahead of the destroying one. The slice being gone afterwards
    // shows that the exception did not keep the other component from being called.
    blade.AddComponent<ThrowOnEnter>();
    blade.AddComponent<DestroyOtherOnEnter>();
    MakeBox("slice", {0.5f, 0, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 1u);
    EXPECT_TRUE(h.log().Contains("boom")) << "the exception is logged";
    EXPECT_EQ(GameObject::Find("slice"), nullptr);
    // Further steps must cope with a contact whose other side no longer exists; the one collider
    // left is the blade's.
    h.Step(2);
    EXPECT_EQ(platform::PhysicsSystem::Current().colliderCount(), 1u);
}

}  // namespace
