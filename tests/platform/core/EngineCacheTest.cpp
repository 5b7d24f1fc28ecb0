// The engine's caches stay true: component lookup by class memo, the per-callback dispatch lists,
// cached world poses, and the scene's tag index and object count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

class Plain : public ComponentOf<Plain> {};

class Ticker : public ComponentOf<Ticker> {
public:
    std::string id = "t";
    void Update() override { calls.push_back(id + ".Update"); }
};

// Overrides nothing itself; its subclass below does, without a ComponentOf of its own.
class Quiet : public ComponentOf<Quiet> {};
class LoudQuiet : public Quiet {
public:
    void Update() override { calls.push_back("loud.Update"); }
    void FixedUpdate() override { calls.push_back("loud.FixedUpdate"); }
};

class HiddenUpdate : public ComponentOf<HiddenUpdate> {
    void Update() override {}
};

// Adds, destroys, disables and enables others while the Update list is being walked.
class Meddler : public ComponentOf<Meddler> {
public:
    Ref<Ticker> victim;
    Ref<Ticker> sleeper;
    bool spawn = false;
    void Update() override {
        calls.push_back("meddler.Update");
        if (spawn) {
            spawn = false;
            gameObject().AddComponent<Ticker>().id = "spawned";
        }
        if (victim) DestroyImmediate(*victim);
        if (sleeper) sleeper->enabled(!sleeper->enabled());
    }
};

class EngineCacheTest : public ::testing::Test {
protected:
    EngineCacheTest() : h(Options()) { calls.clear(); }
    static harness::HarnessOptions Options() {
        harness::HarnessOptions o;
        o.registerScenes = false;
        return o;
    }
    size_t Count(const std::string& call) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), call)); }
    harness::Harness h;
};

TEST_F(EngineCacheTest, LookupByClassFindsBasesInterfacesAndSubclasses) {
    GameObject& g = GameObject::Create("g");
    auto& box = g.AddComponent<BoxCollider>();
    auto& mesh = g.AddComponent<MeshCollider>();
    auto& button = g.AddComponent<Button>();
    g.AddComponent<LoudQuiet>();
    // Ask twice: the second answer comes from the memo.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(g.GetComponent<Collider>(), &box);
        EXPECT_EQ(g.GetComponent<MeshCollider>(), &mesh);
        EXPECT_EQ(g.GetComponents<Collider>().size(), 2u);
        EXPECT_EQ(g.GetComponent<Selectable>(), &button);
        EXPECT_EQ(g.GetComponent<IPointerClickHandler>(), static_cast<IPointerClickHandler*>(&button));
        EXPECT_NE(g.GetComponent<Quiet>(), nullptr);
        EXPECT_NE(g.GetComponent<LoudQuiet>(), nullptr);
        EXPECT_EQ(g.GetComponent<Image>(), nullptr);
        EXPECT_EQ(g.GetComponent<Transform>(), &g.transform());
    }
    DestroyImmediate(box);
    EXPECT_EQ(g.GetComponent<Collider>(), &mesh);
}

TEST_F(EngineCacheTest, CallbacksAClassOverridesAreKnownUpItsBases) {
    EXPECT_EQ(ComponentCallbacksOf<Plain>() & kCallAll, 0);
    EXPECT_EQ(ComponentCallbacksOf<Ticker>(), kCallUpdate);
    // An Image overrides nothing the engine walks each frame; a Button tints itself every Update.
    EXPECT_EQ(ComponentCallbacksOf<Image>() & (kCallFixedUpdate | kCallUpdate | kCallLateUpdate), 0);
    EXPECT_TRUE(ComponentCallbacksOf<Button>() & kCallUpdate);
    // An override the check cannot see counts as one.
    EXPECT_TRUE(ComponentCallbacksOf<HiddenUpdate>() & kCallUpdate);
}

TEST_F(EngineCacheTest, ASubclassWithoutItsOwnComponentOfStillGetsItsCallbacks) {
    GameObject::Create("g").AddComponent<LoudQuiet>();
    h.Step(1, 0.02f);
    EXPECT_EQ(Count("loud.Update"), 1u);
    EXPECT_EQ(Count("loud.FixedUpdate"), 1u);
}

TEST_F(EngineCacheTest, ChangesDuringDispatchKeepTheirMeaning) {
    GameObject& g = GameObject::Create("g");
    auto& meddler = g.AddComponent<Meddler>();
    auto& victim = g.AddComponent<Ticker>();
    victim.id = "victim";
    auto& sleeper = g.AddComponent<Ticker>();
    sleeper.id = "sleeper";
    meddler.victim = &victim;
    meddler.sleeper = &sleeper;
    meddler.spawn = true;
    h.Step();
    // Destroyed and disabled before their turn: not called; added during the walk: next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler.Update"}));
    calls.clear();
    h.Step();  // the sleeper is enabled again before its turn; the spawned one has started
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler.Update", "sleeper.Update", "spawned.Update"}));
    calls.clear();
    for (int i = 0; i < 3; ++i) h.Step();  // lists compact at the ends of frames; order stays
    EXPECT_EQ(Count("spawned.Update"), 3u);
    EXPECT_EQ(Count("sleeper.Update"), 1u);
}

TEST_F(EngineCacheTest, CachedWorldPoseFollowsParentsReparentingAndScale) {
    GameObject& root = GameObject::Create("root");
    GameObject& mid = GameObject::Create("mid", root.transform());
    GameObject& leaf = GameObject::Create("leaf", mid.transform());
    mid.transform().localPosition({0, 1, 0});
    leaf.transform().localPosition({0, 0, 2});
    EXPECT_EQ(leaf.transform().position(), Vector3(0, 1, 2));
    const uint64_t seen = leaf.transform().poseVersion();
    EXPECT_EQ(leaf.transform().poseVersion(), seen) << "an unmoved pose keeps its version";

    root.transform().localPosition({10, 0, 0});
    root.transform().localRotation(Quat::Euler(0, 90, 0));
    root.transform().localScale({2, 2, 2});
    EXPECT_NE(leaf.transform().poseVersion(), seen);
    const Vector3 p = leaf.transform().position();
    EXPECT_NEAR(p.x, 14, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    EXPECT_EQ(leaf.transform().lossyScale(), Vector3(2, 2, 2));

    // Kept in the world, then moved with its new parent.
    GameObject& other = GameObject::Create("other");
    other.transform().localPosition({0, -5, 0});
    leaf.transform().SetParent(&other.transform(), true);
    EXPECT_NEAR(leaf.transform().position().x, 14, 1e-4f);
    other.transform().Translate({0, 1, 0}, Space::World);
    EXPECT_NEAR(leaf.transform().position().y, 3, 1e-4f);
    // Local pose kept: the world pose is the new parent's.
    leaf.transform().SetParent(&mid.transform(), false);
    leaf.transform().localPosition({0, 0, 0});
    EXPECT_EQ(leaf.transform().position(), mid.transform().position());

    // A copy is placed afresh, not at the original's cached pose.
    GameObject& copy = Instantiate(mid, &other.transform());
    EXPECT_NEAR(copy.transform().position().y, other.transform().position().y + 1, 1e-4f);
}

TEST_F(EngineCacheTest, TagIndexFollowsTagsActivityDestroyAndLoads) {
    Scene& scene = SceneManager::GetActiveScene();
    auto tagged = [&](const Scene& s, const std::string& tag) { return s.ObjectsWithTag(tag).size(); };
    const size_t before = scene.ObjectCount();
    GameObject& a = GameObject::Create("a");
    a.tag("Gear");
    GameObject& b = GameObject::Create("b", a.transform());
    b.tag("Gear");
    EXPECT_EQ(tagged(scene, "Gear"), 2u);
    EXPECT_EQ(scene.ObjectCount(), before + 2);

    // Inactive objects stay indexed (the caller filters); a new tag moves the object.
    a.SetActive(false);
    EXPECT_EQ(tagged(scene, "Gear"), 2u);
    b.tag("Board");
    EXPECT_EQ(tagged(scene, "Gear"), 1u);
    EXPECT_EQ(scene.ObjectsWithTag("Board"), std::vector<GameObject*>{&b});
    EXPECT_TRUE(scene.ObjectsWithTag("Untagged").empty());

    // Copies of a template join the index.
    auto templ = GameObject::CreateDetached("gear-template");
    templ->tag("Gear");
    GameObject& copy = Instantiate(*templ);
    EXPECT_EQ(tagged(scene, "Gear"), 2u);

    // Destroyed objects leave at the end of the frame, children with them.
    Destroy(a);
    EXPECT_EQ(tagged(scene, "Gear"), 2u);
    h.Step();
    EXPECT_EQ(scene.ObjectsWithTag("Gear"), std::vector<GameObject*>{&copy});
    EXPECT_TRUE(scene.ObjectsWithTag("Board").empty());
    EXPECT_EQ(scene.ObjectCount(), before + 1);

    // Kept across loads: it moves to the persistent scene's index.
    DontDestroyOnLoad(copy);
    EXPECT_EQ(tagged(scene, "Gear"), 0u);
    EXPECT_EQ(tagged(SceneManager::PersistentScene(), "Gear"), 1u);
    EXPECT_EQ(scene.ObjectCount(), before);
}

TEST_F(EngineCacheTest, UnloadingASceneEmptiesItsIndexAndCount) {
    SceneManager::Register(7, "tagged", [](Scene&) {
        for (int i = 0; i < 3; ++i) GameObject::Create("g").tag("fruit");
    });
    h.LoadScene(7);
    const size_t live = h.engine().LiveObjectCount();
    EXPECT_EQ(SceneManager::GetActiveScene().ObjectsWithTag("fruit").size(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().ObjectCount(), 3u);
    h.LoadScene(7);  // the old copy goes, the new one comes
    EXPECT_EQ(SceneManager::GetActiveScene().ObjectsWithTag("fruit").size(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().ObjectCount(), 3u);
    EXPECT_EQ(h.engine().LiveObjectCount(), live);
}

}  // namespace
