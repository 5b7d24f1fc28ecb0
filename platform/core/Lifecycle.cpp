/*
 * Decides when components get Awake, OnEnable, OnDisable and OnDestroy, and takes objects and
 * components apart. Sync compares a component's flags with the state of its object and delivers
 * what is due, so repeating it without a change does nothing. The QueueDestroy functions mark
 * their target and hand it to the engine, while DestroyObject and DestroyComponent run the
 * callbacks and release ownership at once.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
// A depth rather than a flag, so suspensions nest: after two Suspend calls and one Resume it is 1
// and callbacks are still held back.
int suspendDepth = 0;

void ForEachComponentInHierarchy(GameObject& root, void (*f)(Component&)) {
    root.ForEachInHierarchy([&](GameObject& g) {
        for (size_t i = 0; i < g.components().size(); ++i) f(*g.components()[i]);
    });
}
}  // namespace

bool Lifecycle::Suspended() { return suspendDepth > 0; }
void Lifecycle::Suspend() { ++suspendDepth; }
void Lifecycle::Resume() { --suspendDepth; }

void Lifecycle::Sync(Component& c) {
    if (!c.Alive() || !c.owner_) return;
    GameObject& g = *c.owner_;
    if (g.activeInHierarchy_ && !c.awakened_) {
        // Set before the call, so a Sync triggered from inside Awake does not run Awake again.
        c.awakened_ = true;
        Engine::Guard("Awake", [&] { c.Awake(); });
    }
    if (!c.Alive()) return;
    // Worked out after Awake, so a component that disables itself there gets no OnEnable.
    bool shouldLive = g.activeInHierarchy_ && c.enabled_ && c.awakened_;
    if (shouldLive && !c.enableLive_) {
        c.enableLive_ = true;
        // Asked on each enable until the component has started. Switching an object off and on
        // later gives OnDisable and OnEnable, but no second Awake.
        if (!c.started_) Engine::Current().PendStart(c);
        Engine::Guard("OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldLive && c.enableLive_) {
        c.enableLive_ = false;
        Engine::Guard("OnDisable", [&] { c.OnDisable(); });
    }
}

void Lifecycle::ActivateScene(Scene& scene) {
    // A root's Awake may move it to the persistent scene or destroy it, which shifts the list; walk a
    // snapshot so the roots after it are still activated.
    std::vector<std::pair<GameObject*, std::shared_ptr<LifeToken>>> roots;
    for (const auto& r : scene.roots_) roots.emplace_back(r.get(), r->Token());
    for (auto& [root, token] : roots) {
        // The shared token can be read even after an earlier root's Awake has freed this one.
        if (!token->alive) continue;
        root->ForEachInHierarchy([](GameObject& g) {
            if (!g.activeInHierarchy_) return;
            for (size_t k = 0; k < g.components_.size(); ++k) Sync(*g.components_[k]);
        });
    }
}

void Lifecycle::QueueDestroy(GameObject& obj) {
    if (!obj.Alive() || obj.destroyQueued_) return;
    // Keeps a second Destroy of the same object out of the queue.
    obj.destroyQueued_ = true;
    Engine::Current().QueueDestroy(obj);
}

void Lifecycle::QueueDestroy(Component& c) {
    if (!c.Alive() || c.destroyQueued_) return;
    if (c.owner_ && &c == static_cast<Component*>(c.owner_->transform_)) {
        Debug::LogWarning("a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    c.destroyQueued_ = true;
    Engine::Current().QueueDestroy(c);
}

void Lifecycle::KeepAcrossLoads(GameObject& obj) {
    if (obj.parent_) {
        Debug::LogWarning("only root objects can be kept across scene loads: " + obj.name());
        return;
    }
    Scene* from = obj.scene_;
    Scene& to = SceneManager::PersistentScene();
    // A detached object has no scene to move from, and one already kept needs no move.
    if (!from || from == &to) return;
    // Canvases stack by scene among equal orders.
    if (Transform::InLayout(obj)) Transform::LayoutTreeChanged();
    // Only the ownership moves here; scene_ still names the old scene until SetSceneRecursive
    // updates the whole subtree.
    to.AddRoot(from->TakeRoot(obj));
    obj.SetSceneRecursive(&to);
}

// Works in full passes over the tree: every OnDisable comes before the first OnDestroy, and
// objects are marked dead only after all their components.
void Lifecycle::DestroyObject(GameObject& obj) {
    if (!obj.Alive()) return;
    obj.destroyQueued_ = true;
    if (Transform::InLayout(obj)) Transform::LayoutTreeChanged();
    // Disable first: OnDisable for what is live, routines stopped.
    obj.ForEachInHierarchy([](GameObject& g) {
        g.activeInHierarchy_ = false;
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            if (c.enableLive_) {
                c.enableLive_ = false;
                Engine::Guard("OnDisable", [&] { c.OnDisable(); });
            }
            Engine::Current().scheduler().StopAll(c);
        }
    });
    ForEachComponentInHierarchy(obj, [](Component& c) {
        // A component that never woke gets no OnDestroy.
        if (c.awakened_) Engine::Guard("OnDestroy", [&] { c.OnDestroy(); });
        // Stops routines again, since the callbacks since the first pass may have started some.
        Engine::Current().scheduler().StopAll(c);
        c.MarkDead();
    });
    obj.ForEachInHierarchy([](GameObject& g) { g.MarkDead(); });

    // Release the memory: out of the parent's children or the scene's roots.
    std::unique_ptr<GameObject> owned;
    if (obj.parent_) {
        auto& siblings = obj.parent_->children_;
        // From the end: the children made last are the ones most often destroyed.
        auto rit = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& p) { return p.get() == &obj; });
        if (rit != siblings.rend()) {
            // A reverse iterator's base lies one past its element, hence the step. For b in [a, b,
            // c], next(rit) is at a and its base is b.
            auto it = std::next(rit).base();
            // Taken out before the erase, so the object is freed when owned goes out of scope and
            // the sibling list is already consistent.
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (obj.scene_) {
        owned = obj.scene_->TakeRoot(obj);
    }
    // A detached template root is owned elsewhere; its owner frees it.
}

void Lifecycle::DestroyComponent(Component& c) {
    if (!c.Alive()) return;
    Transform::StructureChanged();
    if (c.owner_ && Transform::InLayout(*c.owner_)) Transform::LayoutTreeChanged();
    if (c.enableLive_) {
        c.enableLive_ = false;
        Engine::Guard("OnDisable", [&] { c.OnDisable(); });
    }
    Engine::Current().scheduler().StopAll(c);
    if (c.awakened_) Engine::Guard("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDead();
    GameObject* g = c.owner_;
    if (!g) return;
    auto it = std::find_if(g->components_.begin(), g->components_.end(), [&](const auto& p) { return p.get() == &c; });
    // Erasing frees the component, so c must not be used after this.
    if (it != g->components_.end()) g->components_.erase(it);
}

}  // namespace platform
