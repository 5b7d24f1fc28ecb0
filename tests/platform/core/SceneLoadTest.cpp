// Scene loading at once, in the background with activation held back, additively, and objects kept
// across loads.
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// Registers three tiny scenes and watches when their builders run and their objects go. This
// counter rises when the second scene is built, the other when a Marker is destroyed, and lookups
// by name show which objects exist. Together they tell a load that was only requested from one
// that has taken effect.
int builds = 0;
int destroyed = 0;

class Marker : public ComponentOf<Marker> {
public:
    void OnDestroy() override { ++destroyed; }
};

class Loader : public ComponentOf<Loader> {
public:
    void Update() override {
        // Equality, not at least, makes the request go out once, in the second frame.
        if (++frames == 2) SceneManager::LoadScene(1);
    }
    int frames = 0;
};

class SceneLoadTest : public ::testing::Test {
protected:
    // The harness must exist before the scenes are registered, and its options come from a static
    // method because no member is ready yet. Its own scene registration is switched off so that
    // indices 0 to 2 belong to these builders.
    SceneLoadTest() : h(Options()) {
        builds = 0;
        destroyed = 0;
        SceneManager::Register(0, "first", [](Scene&) {
            GameObject::Create("first-object").AddComponent<Marker>();
            GameObject::Create("loader").AddComponent<Loader>();
        });
        SceneManager::Register(1, "second", [](Scene&) {
            ++builds;
            GameObject::Create("second-object").AddComponent<Marker>();
        });
        SceneManager::Register(2, "overlay", [](Scene&) { GameObject::Create("overlay-object"); });
    }
    static harness::HarnessOptions Options() {
        harness::HarnessOptions o;
        o.registerScenes = false;
        return o;
    }
    harness::Harness h;
};

TEST_F(SceneLoadTest, LoadFromGameCodeHappensAtTheEndOfTheFrame) {
    h.LoadScene(0);
    EXPECT_NE(GameObject::Find("first-object"), nullptr);
    h.Step(1);
    EXPECT_EQ(builds, 0);
    h.Step(1);  // the loader asks during this frame; the swap happens as it ends
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(GameObject::Find("first-object"), nullptr);
    EXPECT_NE(GameObject::Find("second-object"), nullptr);
    // Only the first scene's Marker is gone; the second scene's is alive.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
}

TEST_F(SceneLoadTest, BackgroundLoadWaitsForActivation) {
    h.LoadScene(2);
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before any Step, so the load cannot activate first.
    op->allowSceneActivation = false;
    h.Step(5);
    // Held back, progress stops at 0.9 and the builder has not run, however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(builds, 0);
    EXPECT_NE(GameObject::Find("overlay-object"), nullptr);
    op->allowSceneActivation = true;
    h.Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(GameObject::Find("overlay-object"), nullptr);
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheActiveScene) {
    h.LoadScene(0);
    // Called outside a frame, the load takes effect before the next line, with no Step. Additive
    // mode leaves the first scene active.
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    EXPECT_NE(GameObject::Find("first-object"), nullptr);
    EXPECT_NE(GameObject::Find("overlay-object"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
}

TEST_F(SceneLoadTest, KeptObjectsSurviveLoadsAndUnknownScenesAreRefused) {
    h.LoadScene(0);
    GameObject& kept = GameObject::Create("kept");
    kept.AddComponent<Marker>();
    DontDestroyOnLoad(kept);
    Ref<GameObject> ref = &kept;
    h.LoadScene(1);
    // Loading the active scene again rebuilds it, hence two builds, and the kept object has to
    // survive both loads.
    h.LoadScene(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(builds, 2);
    SceneManager::LoadScene(42);
    EXPECT_TRUE(h.log().Contains("scene with build index 42 is not registered"));
    // A refused load leaves the current scene in place.
    EXPECT_NE(GameObject::Find("second-object"), nullptr);
}

}  // namespace
