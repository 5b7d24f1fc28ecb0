// Copies and destroys: handles re-pointed into the copy and nowhere else, the callbacks a copy and a
// destroy fire and their order, and the order of what stays behind.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

class Tracer : public ComponentOf<Tracer> {
public:
    std::string id = "t";
    // Destroyed in OnDestroy: its destroy waits for a later round of the same frame.
    Ref<GameObject> takeAlong;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override {
        calls.push_back(id + ".OnDestroy");
        if (takeAlong) Destroy(*takeAlong);
    }
};

class Links : public ComponentOf<Links> {
public:
    Links() = default;
    // Goes through temporaries and grows its list while copying, as game components do: handles
    // made and dropped mid-copy must neither be re-pointed nor keep the real ones from it.
    Links(const Links& other) : ComponentOf<Links>(other), list(other.list) {
        Ref<GameObject> a = other.first;
        Ref<GameObject> b = other.second;
        {
            // Set twice, then gone before the copy ends (on the heap, where a handle kept past its
            // life shows).
            auto twice = std::make_unique<Ref<GameObject>>();
            *twice = other.first;
            *twice = other.second;
        }
        first = a;
        second = b;
        for (size_t i = 0; i < other.extra.size(); ++i) list.push_back(other.extra[i]);
    }
    Ref<GameObject> first;
    Ref<GameObject> second;
    std::vector<Ref<Object>> list;
    std::vector<Ref<Object>> extra;  // appended to list in the copy, not copied itself
};

// Every object and component below root (and root), parents first, each object's components in
// order: two copies of one hierarchy list their counterparts at the same places.
void Flatten(GameObject& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (const auto& c : root.components()) out.push_back(c.get());
    for (int i = 0; i < root.transform().childCount(); ++i) Flatten(root.transform().GetChild(i).gameObject(), out);
}

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    harness::Harness h;
};

// A template three levels deep with a tracer on every object.
std::unique_ptr<GameObject> MakeTree() {
    auto root = GameObject::CreateDetached("tree");
    root->AddComponent<Tracer>().id = "root";
    for (int i = 0; i < 3; ++i) {
        GameObject& branch = GameObject::Create("branch" + std::to_string(i), root->transform());
        branch.AddComponent<Tracer>().id = "b" + std::to_string(i);
        for (int k = 0; k < 2; ++k) {
            GameObject& leaf = GameObject::Create("leaf", branch.transform());
            leaf.AddComponent<Tracer>().id = "b" + std::to_string(i) + "l" + std::to_string(k);
        }
    }
    return root;
}

TEST_F(InstantiateTest, EveryHandleIntoTheTemplateLandsOnItsCounterpart) {
    // Few handles and many (two more are first and second): the copy looks them up differently
    // past a handful.
    for (size_t handles : {size_t{2}, size_t{6}, size_t{7}, size_t{60}}) {
        SCOPED_TRACE(handles);
        auto tmpl = MakeTree();
        GameObject& outside = GameObject::Create("outside");
        GameObject& gone = GameObject::Create("gone");
        auto& links = tmpl->transform().GetChild(1).gameObject().AddComponent<Links>();
        std::vector<Object*> inside;
        Flatten(*tmpl, inside);
        links.first = &tmpl->transform().GetChild(2).GetChild(1).gameObject();
        links.second = &outside;
        // Inside targets in a scrambled order, with outside, dead and empty ones among them.
        for (size_t k = 0; links.list.size() + links.extra.size() < handles; ++k) {
            std::vector<Ref<Object>>& into = k % 2 ? links.extra : links.list;
            switch (k % 5) {
                case 3: into.emplace_back(&outside); break;
                case 4: into.emplace_back(k % 10 == 4 ? nullptr : &gone); break;
                default: into.emplace_back(inside[(k * 7) % inside.size()]); break;
            }
        }
        const std::vector<Ref<Object>> expectList = [&] {
            std::vector<Ref<Object>> all = links.list;
            all.insert(all.end(), links.extra.begin(), links.extra.end());
            return all;
        }();
        DestroyImmediate(gone);

        GameObject& copy = Instantiate(*tmpl);
        std::vector<Object*> copied;
        Flatten(copy, copied);
        ASSERT_EQ(copied.size(), inside.size());
        auto counterpart = [&](Object* target) -> Object* {
            for (size_t i = 0; i < inside.size(); ++i) {
                if (inside[i] == target) return copied[i];
            }
            return target;
        };
        auto* copiedLinks = copy.transform().GetChild(1).gameObject().GetComponent<Links>();
        ASSERT_NE(copiedLinks, nullptr);
        EXPECT_EQ(copiedLinks->first.get(), &copy.transform().GetChild(2).GetChild(1).gameObject());
        EXPECT_EQ(copiedLinks->second.get(), &outside);
        ASSERT_EQ(copiedLinks->list.size(), expectList.size());
        for (size_t i = 0; i < expectList.size(); ++i) {
            SCOPED_TRACE(i);
            Object* target = expectList[i].get();
            EXPECT_EQ(copiedLinks->list[i].get(), counterpart(target));
            // Nothing of the copy may still reach into the template.
            for (Object* t : inside) EXPECT_NE(copiedLinks->list[i].get(), t);
        }
        // The template's handles are its own still.
        EXPECT_EQ(links.first.get(), &tmpl->transform().GetChild(2).GetChild(1).gameObject());
        DestroyImmediate(copy);
        DestroyImmediate(outside);
    }
}

TEST_F(InstantiateTest, CopyNamesOrderAndCallbacksFollowTheTemplate) {
    auto tmpl = MakeTree();
    tmpl->transform().GetChild(1).gameObject().SetActive(false);
    GameObject& before = GameObject::Create("before");
    EXPECT_TRUE(calls.empty()) << "a template never runs callbacks";

    GameObject& copy = Instantiate(*tmpl);
    EXPECT_EQ(copy.name(), "tree(Clone)");
    EXPECT_EQ(tmpl->name(), "tree");
    std::vector<std::string> names;
    copy.ForEachInHierarchy([&](GameObject& g) { names.push_back(g.name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"tree(Clone)", "branch0", "leaf", "leaf", "branch1", "leaf", "leaf",
                                               "branch2", "leaf", "leaf"}));
    // Parents first; the inactive branch and what hangs from it wait.
    const std::vector<std::string> woken{"root.Awake", "root.OnEnable", "b0.Awake",   "b0.OnEnable",
                                         "b0l0.Awake", "b0l0.OnEnable", "b0l1.Awake", "b0l1.OnEnable",
                                         "b2.Awake",   "b2.OnEnable",   "b2l0.Awake", "b2l0.OnEnable",
                                         "b2l1.Awake", "b2l1.OnEnable"};
    EXPECT_EQ(calls, woken);
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[roots.size() - 2], &before);
    EXPECT_EQ(roots.back(), &copy);

    calls.clear();
    h.Step(1, harness::kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Start", "b0.Start", "b0l0.Start", "b0l1.Start", "b2.Start",
                                               "b2l0.Start", "b2l1.Start"}));
    // A second copy of the copy: "(Clone)" again, the same callbacks.
    calls.clear();
    GameObject& again = Instantiate(copy, &before.transform());
    EXPECT_EQ(again.name(), "tree(Clone)(Clone)");
    EXPECT_EQ(&again.transform().parent()->gameObject(), &before);
    EXPECT_EQ(calls, woken);
}

TEST_F(InstantiateTest, DestroysRunInQueueOrderAndInRoundsWithinTheFrame) {
    auto tmpl = MakeTree();
    GameObject& a = Instantiate(*tmpl);
    GameObject& later = GameObject::Create("later");
    later.AddComponent<Tracer>().id = "later";
    GameObject& other = GameObject::Create("other");
    auto& lone = other.AddComponent<Tracer>();
    lone.id = "lone";
    a.GetComponent<Tracer>()->takeAlong = &later;
    h.Step(1, harness::kFrame);
    calls.clear();

    Destroy(lone);
    Destroy(a.transform().GetChild(2).gameObject());
    Destroy(a);
    Destroy(lone);  // twice: once is enough
    EXPECT_TRUE(calls.empty()) << "a destroy waits for the end of the frame";
    h.Step(1, harness::kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "lone.OnDisable", "lone.OnDestroy",
                         "b2.OnDisable", "b2l0.OnDisable", "b2l1.OnDisable", "b2.OnDestroy", "b2l0.OnDestroy",
                         "b2l1.OnDestroy",
                         "root.OnDisable", "b0.OnDisable", "b0l0.OnDisable", "b0l1.OnDisable", "b1.OnDisable",
                         "b1l0.OnDisable", "b1l1.OnDisable", "root.OnDestroy", "b0.OnDestroy", "b0l0.OnDestroy",
                         "b0l1.OnDestroy", "b1.OnDestroy", "b1l0.OnDestroy", "b1l1.OnDestroy",
                         // Queued from root.OnDestroy: the same frame, a round later.
                         "later.OnDisable", "later.OnDestroy"}));
    EXPECT_EQ(other.GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(GameObject::Find("later"), nullptr);
    EXPECT_EQ(GameObject::Find("tree(Clone)"), nullptr);
    // The queue is empty again: the next frame destroys nothing.
    calls.clear();
    h.Step(1, harness::kFrame);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InstantiateTest, DestroyingOneKeepsTheOrderOfTheRest) {
    // Which one goes: first, middle, last.
    for (int victim : {0, 2, 4}) {
        SCOPED_TRACE(victim);
        GameObject& parent = GameObject::Create("parent");
        std::vector<GameObject*> roots{&parent}, children;
        for (int i = 0; i < 5; ++i) {
            children.push_back(&GameObject::Create("c" + std::to_string(i), parent.transform()));
            roots.push_back(&GameObject::Create("r" + std::to_string(i)));
        }
        DestroyImmediate(*children[victim]);
        children.erase(children.begin() + victim);
        DestroyImmediate(*roots[victim + 1]);
        roots.erase(roots.begin() + victim + 1);

        std::vector<GameObject*> seen;
        for (int i = 0; i < parent.transform().childCount(); ++i) seen.push_back(&parent.transform().GetChild(i).gameObject());
        EXPECT_EQ(seen, children);
        auto now = SceneManager::GetActiveScene().GetRootGameObjects();
        std::vector<GameObject*> tail(now.end() - static_cast<long>(roots.size()), now.end());
        EXPECT_EQ(tail, roots);
        for (GameObject* r : roots) DestroyImmediate(*r);
    }
}

}  // namespace
