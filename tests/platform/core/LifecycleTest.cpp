// The order of component callbacks, activation rules, destroy timing and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// Drives small recording components through whole frames and compares the exact sequence of
// callbacks with what the engine should produce. Recorder appends its id and the callback's name
// to this one shared list, so the order in the list is the order in which the engine called. The
// tests change objects through GameObject and Destroy, move time on with the harness's Step, then
// read the list. Many clear it midway so that a check covers only what came after. Other tests use
// the same fixture for handles, cloning, poses and sibling order.
std::vector<std::string> calls;

class Recorder : public ComponentOf<Recorder> {
public:
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
    // One callback serves both directions, so the flag picks the recorded name: true gives Pause,
    // false gives Resume.
    void OnApplicationPause(bool p) override { calls.push_back(id + (p ? ".Pause" : ".Resume")); }
};

class Thrower : public ComponentOf<Thrower> {
public:
    // Raised before the throw, so it counts calls that began, though none of them ever finishes.
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Carries a reference of each kind that cloning must handle: to an object, to a component, to
// something outside the copied tree, and several inside a vector.
class Holder : public ComponentOf<Holder> {
public:
    Ref<GameObject> inner;
    Ref<Recorder> innerRecorder;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> list;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each fixture, so entries left by an earlier test would break the exact
    // comparisons. This runs after the harness member has been constructed.
    void SetUp() override { calls.clear(); }
    harness::Harness h;
};

TEST_F(LifecycleTest, CallbacksRunInDocumentedOrder) {
    GameObject& g = GameObject::Create("g");
    g.AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    h.Step(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    h.engine().SetPaused(true);
    h.engine().SetPaused(false);
    // Only marks the object: the next check finds no OnDisable or OnDestroy yet.
    Destroy(g);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Pause", "r.Resume"}));
    // 0.001 s is less than the 0.02 s fixed step, so no FixedUpdate appears. The destroyed object
    // still gets its Update and LateUpdate in this frame, and is disabled and destroyed after
    // them.
    h.Step(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Pause", "r.Resume", "r.Update", "r.LateUpdate", "r.OnDisable",
                                               "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotCreatedUntilActivated) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active itself but sits under an inactive parent, and that alone holds back even
    // Awake.
    GameObject& child = GameObject::Create("child", parent.transform());
    child.AddComponent<Recorder>();
    h.Step(3);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    // No Step lies between SetActive and this check, so activation must call both callbacks down
    // the hierarchy before it returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    parent.SetActive(true);
    EXPECT_EQ(calls.back(), "r.OnEnable");  // Awake only once
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Awake"), 1);
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotUpdated) {
    GameObject& g = GameObject::Create("g");
    auto& r = g.AddComponent<Recorder>();
    r.enabled(false);
    // Drops the callbacks from adding and disabling the component, so the check below sees only
    // what the two frames add.
    calls.clear();
    h.Step(2);
    EXPECT_TRUE(calls.empty());
    r.enabled(true);
    // Start was held back while the component was disabled and comes now, once. The two default
    // frames of 1/35 s leave about 0.017 s after two fixed steps; 0.001 s more stays under 0.02 s,
    // so no FixedUpdate is expected.
    h.Step(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullOnlyAfterTheFrameEnds) {
    GameObject& g = GameObject::Create("g");
    Ref<Recorder> r = &g.AddComponent<Recorder>();
    Ref<GameObject> obj = &g;
    Destroy(g);
    // Destroy has been called but the frame has not ended, so both handles still read as set and
    // the object can still be used.
    EXPECT_TRUE(obj);
    EXPECT_TRUE(r);
    h.Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(r);
    // Going through a dead handle throws instead of reaching the destroyed component.
    EXPECT_THROW(r->enabled(), NullReference);
}

TEST_F(LifecycleTest, DestroyImmediateIsImmediateAndCoversChildren) {
    GameObject& g = GameObject::Create("g");
    GameObject& child = GameObject::Create("child", g.transform());
    Ref<GameObject> childRef = &child;
    child.AddComponent<Recorder>();
    calls.clear();
    // No Step follows: children, handles and callbacks are all dealt with before this returns. The
    // references g and child must not be used afterwards; only the Ref may be asked.
    DestroyImmediate(g);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject& g = GameObject::Create("g");
    auto& t = g.AddComponent<Thrower>();
    // Added after the thrower on the same object, so its Update count shows whether one
    // component's exception stops the others.
    g.AddComponent<Recorder>();
    calls.clear();
    h.Step(2, 0.001f);
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 2);
    // One entry per frame: the thrower is neither switched off after its first failure nor logged
    // once only.
    EXPECT_EQ(h.log().Count("exception in Update: boom"), 2);
}

TEST_F(LifecycleTest, InstantiateCopiesHierarchyAndRemapsInnerReferences) {
    auto tmpl = GameObject::CreateDetached("fruit");
    GameObject& outside = GameObject::Create("outside");
    // Parenting to the template's transform puts the slice in the detached tree, which is why
    // adding a Recorder to it records nothing.
    GameObject& inner = GameObject::Create("slice", tmpl->transform());
    inner.transform().localPosition({1, 2, 3});
    auto& rec = inner.AddComponent<Recorder>();
    rec.id = "slice";
    auto& holder = tmpl->AddComponent<Holder>();
    holder.inner = &inner;
    holder.innerRecorder = &rec;
    holder.outside = &outside;
    // The second entry points at the template's own root, so the root must be remapped as well as
    // its descendants.
    holder.list = {&inner.transform(), &tmpl->transform()};
    EXPECT_TRUE(calls.empty()) << "a template never runs callbacks";

    GameObject& copy = Instantiate(*tmpl);
    EXPECT_EQ(copy.name(), "fruit(Clone)");
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& copiedSlice = copy.transform().GetChild(0).gameObject();
    EXPECT_EQ(copiedSlice.name(), "slice");
    EXPECT_EQ(copiedSlice.transform().localPosition(), Vector3(1, 2, 3));
    auto* copiedHolder = copy.GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    // References into the template's tree must lead to the matching part of the copy, while the
    // outside one below keeps its target. Left alone, a clone's inner references would still act
    // on the template.
    EXPECT_EQ(copiedHolder->inner.get(), &copiedSlice);
    EXPECT_EQ(copiedHolder->innerRecorder.get(), copiedSlice.GetComponent<Recorder>());
    EXPECT_EQ(copiedHolder->outside.get(), &outside);
    EXPECT_EQ(copiedHolder->list[0].get(), &copiedSlice.transform());
    EXPECT_EQ(copiedHolder->list[1].get(), &copy.transform());
    EXPECT_EQ(holder.inner.get(), &inner) << "the template keeps its own references";
    // The names start with "slice" and not the default "r", so the copied field values were in
    // place before the clone's Awake ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"slice.Awake", "slice.OnEnable"}));
}

TEST_F(LifecycleTest, WorldAndLocalPoseFollowTheHierarchy) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().position({10, 0, 0});
    parent.transform().rotation(Quat::Euler(0, 90, 0));
    parent.transform().localScale({2, 2, 2});
    GameObject& child = GameObject::Create("child", parent.transform());
    child.transform().localPosition({0, 0, 1});
    // The local offset (0,0,1) is doubled by the parent's scale to (0,0,2), turned by the yaw of
    // 90 to (2,0,0), then moved by 10 along x, giving x = 12 and z = 0.
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // With true the world pose is kept, so what came from the parent moves into the child's local
    // values: x 12, scale 2, yaw 90.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition().x, 12, 1e-4);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-4);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(LifecycleTest, SiblingOrderAndFind) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", root.transform());
    GameObject& b = GameObject::Create("b", root.transform());
    GameObject::Create("c", b.transform());
    // Moving b to the front pushes a from index 0 to 1; the order of siblings is not fixed by
    // creation.
    b.transform().SetSiblingIndex(0);
    EXPECT_EQ(&root.transform().GetChild(0).gameObject(), &b);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    ASSERT_NE(root.transform().Find("b/c"), nullptr);
    // The path is followed step by step from root: c exists, but under b, so a/c finds nothing.
    EXPECT_EQ(root.transform().Find("a/c"), nullptr);
}

}  // namespace
