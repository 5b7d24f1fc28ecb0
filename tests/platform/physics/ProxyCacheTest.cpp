// What the physics system keeps between steps stays true: a collider's box follows its moved
// parents, its body is found again when the hierarchy or the bodies change, and the kept sweep
// order finds exactly the overlaps a test of every pair finds, however the colliders move.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/physics/PhysicsTestObjects.h"
#include "tests/support/Harness.h"

using namespace physicstest;
using platform::GameObject;
using platform::Vector3;

namespace {

class ProxyCacheTest : public ::testing::Test {
protected:
    harness::Harness h;
};

TEST_F(ProxyCacheTest, AColliderMovesWithTheParentThatMoves) {
    GameObject& blade = MakeBlade();
    GameObject& rig = GameObject::Create("rig");
    rig.transform().position({10, 0, 0});
    GameObject& slice = MakeBox("slice", {10, 0, 0});
    slice.transform().SetParent(&rig.transform());
    h.Step(1);
    EXPECT_TRUE(Hits(blade).empty());
    rig.transform().position({0.5f, 0, 0});  // only the parent is written
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"slice"});
    rig.transform().Translate({20, 0, 0}, platform::Space::World);
    h.Step(1);
    rig.transform().localPosition({0, 0.5f, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade).size(), 2u) << "left and came back";
}

TEST_F(ProxyCacheTest, TheBodyIsFoundAgainWhenTheHierarchyOrTheBodiesChange) {
    // Two static colliders: they do not report until one of them belongs to a body.
    GameObject& collector = MakeBox("collector", {0, 0, 0}, {.trigger = true});
    GameObject& slice = MakeBox("slice", {0.5f, 0, 0});
    h.Step(2);
    EXPECT_TRUE(Hits(collector).empty());

    GameObject& fruit = GameObject::Create("fruit");
    auto& body = fruit.AddComponent<platform::Rigidbody>();
    body.isKinematic = true;
    slice.transform().SetParent(&fruit.transform());
    h.Step(1);
    EXPECT_EQ(Hits(collector), std::vector<std::string>{"slice"}) << "reparented under a body";

    body.enabled(false);
    h.Step(1);
    body.enabled(true);
    h.Step(1);
    EXPECT_EQ(Hits(collector).size(), 2u) << "the body went and came back";

    slice.transform().SetParent(nullptr);
    h.Step(1);
    auto& own = slice.AddComponent<platform::Rigidbody>();
    own.isKinematic = true;
    h.Step(1);
    EXPECT_EQ(Hits(collector).size(), 3u) << "out from under the body, then a body of its own";
}

TEST(ProxyCacheShapes, AShapeChangedInPlaceIsReadAgain) {
    // Nothing moves: each change below is only a field written, and the next step must see it.
    struct Change {
        const char* what;
        std::function<void(GameObject& near)> apply;
    };
    const std::vector<Change> changes = {
        {"box grown", [](GameObject& g) { g.GetComponent<platform::BoxCollider>()->size = {3, 1, 1}; }},
        {"box centre moved", [](GameObject& g) { g.GetComponent<platform::BoxCollider>()->center = {-1, 0, 0}; }},
        {"mesh grown", [](GameObject& g) { g.GetComponent<platform::MeshRenderer>()->size = {3, 1, 1}; }},
        {"mesh collider given a size", [](GameObject& g) { g.GetComponent<platform::MeshCollider>()->size = Vector3(3, 1, 1); }},
        {"mesh renderer added", [](GameObject& g) { g.AddComponent<platform::MeshRenderer>().size = {3, 1, 1}; }},
    };
    for (size_t k = 0; k < changes.size(); ++k) {
        harness::Harness local;
        GameObject& blade = MakeBlade();
        GameObject& near = GameObject::Create("near");
        near.transform().position({1.4f, 0, 0});
        if (k < 2) {
            near.AddComponent<platform::BoxCollider>();
        } else {
            if (k < 4) near.AddComponent<platform::MeshRenderer>();
            near.AddComponent<platform::MeshCollider>();
        }
        local.Step(2);
        ASSERT_TRUE(Hits(blade).empty()) << changes[k].what;
        changes[k].apply(near);
        local.Step(1);
        EXPECT_EQ(Hits(blade), std::vector<std::string>{"near"}) << changes[k].what;
    }
}

TEST_F(ProxyCacheTest, AColliderMovedAndGoneBeforeTheStepLeavesNothingBehind) {
    GameObject& blade = MakeBlade();
    GameObject& rig = GameObject::Create("rig");
    GameObject& slice = MakeBox("slice", {5, 0, 0});
    slice.transform().SetParent(&rig.transform());
    MakeBox("other", {5, 0, 0});
    h.Step(1);
    rig.transform().position({1, 0, 0});  // the slice is listed as moved
    platform::DestroyImmediate(slice);
    h.Step(1);
    blade.transform().position({5, 0, 0});
    h.Step(1);
    EXPECT_EQ(Hits(blade), std::vector<std::string>{"other"});
}

TEST_F(ProxyCacheTest, KeptOrderFindsWhatEveryPairFinds) {
    // Colliders jump about at random, some far, and now and then one is switched off or on: the
    // sweep axis, the order and the kept lists change under the caches; each step's touching pairs
    // must be those a test of every pair of the colliders switched on finds.
    constexpr int kCount = 40;
    std::vector<GameObject*> boxes;
    for (int i = 0; i < kCount; ++i) {
        BodySetup setup{.trigger = i % 2 == 0, .body = i % 3 == 0};
        boxes.push_back(&MakeBox("b" + std::to_string(i), {0, 0, 0}, setup));
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-4, 4);
    std::uniform_real_distribution<float> far(-400, 400);
    auto& physics = platform::PhysicsSystem::Current();
    for (int step = 0; step < 60; ++step) {
        // Some steps spread the boxes along one axis, some along another, some move only a few.
        const int axis = (step / 10) % 3;
        for (int i = 0; i < kCount; ++i) {
            if (step % 4 == 3 && i % 5 != 0) continue;
            Vector3 p(near(random), near(random), near(random));
            p[axis] = step % 7 == 0 ? far(random) : near(random) * 3;
            boxes[i]->transform().position(p);
        }
        if (step % 3 == 1) {
            auto* c = boxes[static_cast<size_t>(step * 7 % kCount)]->GetComponent<platform::Collider>();
            c->enabled(!c->enabled());
        }
        h.Step(1, 0.02f);
        std::set<std::pair<int, int>> expected;
        std::set<std::pair<int, int>> touching;
        for (int i = 0; i < kCount; ++i) {
            for (int j = i + 1; j < kCount; ++j) {
                auto* a = boxes[i]->GetComponent<platform::Collider>();
                auto* b = boxes[j]->GetComponent<platform::Collider>();
                const bool reports = (a->isTrigger || b->isTrigger) && (i % 3 == 0 || j % 3 == 0) &&
                                     a->enabled() && b->enabled();
                if (reports && platform::OrientedBox::Overlap(a->worldBox(), b->worldBox())) expected.insert({i, j});
                if (physics.IsTouching(*a, *b)) touching.insert({i, j});
            }
        }
        ASSERT_EQ(touching, expected) << "step " << step;
    }
}

}  // namespace
