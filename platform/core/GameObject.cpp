/*
 * Builds, activates, searches and copies the object tree of a scene. A new object is constructed
 * outside every scene, linked to its parent or to a scene's roots, given its scene by
 * SetSceneRecursive, and only then activated by RecomputeActive, because an object without a scene
 * counts as inactive. Instantiate takes the same path after cloning the whole tree and redirecting
 * handles that pointed inside the original. Callbacks and destruction are left to Lifecycle, which
 * shares the active flags and ownership lists kept here.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <functional>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

// The transform takes slot 0 of components_, which owns it; transform_ only borrows it.
// CopyHierarchy relies on that slot when it starts its component loop at 1.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, size_t componentCapacity)
    : name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    components_.reserve(componentCapacity);
    transform->owner_ = this;
    transform->CheckType();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Each child runs this same destructor and leaves its own scene, so Leave here concerns this
// object alone. A detached template has no scene to leave.
GameObject::~GameObject() {
    MarkDead();
    // Children go first so nothing outlives the transform it hangs from.
    children_.clear();
    components_.clear();
    if (scene_) scene_->Leave(*this);
}

// The scene lists objects by tag, so the object has to leave its list while tag_ still holds the
// old value and join again under the new one.
void GameObject::tag(std::string t) {
    if (scene_) scene_->Unindex(*this);
    tag_ = std::move(t);
    if (scene_) scene_->Index(*this);
}

GameObject& GameObject::Create(std::string name, std::unique_ptr<Transform> transform) {
    Engine& engine = Engine::Current();
    Scene* target = engine.scenes().BuildTarget();
    if (!target) target = &engine.scenes().Active();
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), std::move(transform)));
    GameObject& ref = *obj;
    target->AddRoot(std::move(obj));
    ref.SetSceneRecursive(target);
    // A root has no parent to hold it back, hence true. While callbacks are suspended the active
    // flags are still set, but the components stay unsynced until Lifecycle::ActivateScene reaches
    // them.
    ref.RecomputeActive(true, !Lifecycle::Suspended());
    return ref;
}

// A parent outside every scene passes on its null scene_, so the new object joins the template and
// stays inactive without running callbacks.
GameObject& GameObject::Create(std::string name, Transform& parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), std::move(transform)));
    GameObject& ref = *obj;
    GameObject& p = parent.gameObject();
    ref.parent_ = &p;
    p.children_.push_back(std::move(obj));
    ref.SetSceneRecursive(p.scene_);
    if (Transform::InLayout(ref)) Transform::LayoutTreeChanged();
    ref.RecomputeActive(p.activeInHierarchy_, !Lifecycle::Suspended());
    return ref;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, std::unique_ptr<Transform> transform) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
}

// A component attached outside a scene is not registered here; SetSceneRecursive registers it when
// its object first enters one.
Component& GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->owner_ = this;
    c->CheckType();
    components_.push_back(std::move(c));
    if (scene_) Engine::Current().Register(ref);
    Transform::StructureChanged();
    if (Transform::InLayout(*this)) Transform::LayoutTreeChanged();
    // Awake and OnEnable can run right here, before AddComponent returns to its caller, so the
    // component must already be owned and registered.
    if (activeInHierarchy_ && !Lifecycle::Suspended()) Lifecycle::Sync(ref);
    return ref;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    // Read before scene_ is overwritten. Going from no scene to A registers the components; moving
    // on from A to B only leaves A and enters B, so nothing is registered twice.
    bool entering = scene && !scene_;
    if (scene != scene_) {
        if (scene_) scene_->Leave(*this);
        if (scene) scene->Enter(*this);
    }
    scene_ = scene;
    if (entering) {
        for (auto& c : components_) Engine::Current().Register(*c);
    }
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (Transform::InLayout(*this)) Transform::LayoutTreeChanged();
    // A root inside a scene behaves as if its parent were active. Under an inactive parent only
    // activeSelf_ changes, and RecomputeActive returns with nothing to do.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    RecomputeActive(parentActive, !Lifecycle::Suspended());
}

void GameObject::RecomputeActive(bool parentActive, bool dispatch) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr;
    // Descendants depend on this flag and their own activeSelf_, so an unchanged result ends the
    // walk. If a parent turns active above a child with activeSelf_ false, that child stays false
    // and its subtree is not visited.
    if (now == activeInHierarchy_) return;
    // Stored before dispatching because Sync reads the flag from the object.
    activeInHierarchy_ = now;
    if (dispatch) {
        // Indexed because a callback may add a component and regrow the list, which would
        // invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            Lifecycle::Sync(c);
            if (!now) Engine::Current().scheduler().StopAll(c);
        }
    }
    // Passes the member rather than now: if a callback above switched this object again, the
    // children follow its latest state.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RecomputeActive(activeInHierarchy_, dispatch);
}

GameObject* GameObject::Find(const std::string& name) {
    for (const auto& scene : Engine::Current().scenes().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            // The visitor cannot stop early, so after a match the rest of this root is walked with
            // found left alone. The first match wins, parents before children.
            root->ForEachInHierarchy([&](GameObject& g) {
                if (!found && g.activeInHierarchy_ && g.name_ == name) found = &g;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (const auto& scene : Engine::Current().scenes().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->ForEachInHierarchy([&](GameObject& g) {
                if (g.activeInHierarchy_ && g.tag_ == tag) out.push_back(&g);
            });
        }
    }
    return out;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // Collects every match to return the first; null when no active object has the tag.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- destroying ----

void Destroy(GameObject& obj) { Lifecycle::QueueDestroy(obj); }

void Destroy(GameObject* obj) {
    if (obj) Destroy(*obj);
}

void Destroy(Component& c) { Lifecycle::QueueDestroy(c); }

void DestroyImmediate(GameObject& obj) { Lifecycle::DestroyObject(obj); }

void DestroyImmediate(Component& c) {
    if (!c.Alive()) return;
    // Destroying the transform alone would leave transform_ dangling. The check belongs here
    // because Lifecycle::DestroyComponent does not make it.
    if (&c == static_cast<Component*>(&c.gameObject().transform())) {
        Debug::LogWarning("a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    Lifecycle::DestroyComponent(c);
}

void DontDestroyOnLoad(GameObject& obj) { Lifecycle::KeepAcrossLoads(obj); }

// ---- copying ----

namespace {

// The current clone context for the length of one copy: it gathers the handles reported to Track
// so Remap can redirect them. The context that was current before comes back afterwards, so copies
// can nest.
class HierarchyCopy final : public CloneContext {
public:
    HierarchyCopy() : previous_(CloneContext::Current()) { SetCurrent(this); }
    ~HierarchyCopy() { SetCurrent(previous_); }
    HierarchyCopy(const HierarchyCopy&) = delete;
    HierarchyCopy& operator=(const HierarchyCopy&) = delete;

    void Track(RefBase* ref) override { tracked_.push_back(ref); }
    // tracked_ holds plain pointers that Remap follows, so a handle that goes away has to be
    // dropped from it.
    void Untrack(RefBase* ref) override {
        // A handle set more than once while copying is listed once per setting: every entry goes.
        for (size_t i = tracked_.size(); i-- > 0;) {
            if (tracked_[i] == ref) {
                // Walking from the end means the entry moved in from the back has already been
                // checked. Untracking A from [A, B, A] pops the last A, keeps B, then puts B over
                // the first A, leaving [B].
                tracked_[i] = tracked_.back();
                tracked_.pop_back();
            }
        }
    }

    // Pairs of original and copy, filled by CopyHierarchy in visiting order; Remap may sort them
    // by original.
    Lifecycle::CopyMapping mapping;

    void Remap() {
        // Stop tracking first: retargeting copies handles itself.
        SetCurrent(previous_);
        if (tracked_.empty()) return;
        // A few handles look through the copied pairs; many sort them once and search.
        constexpr size_t kLinearHandles = 8;
        if (tracked_.size() > kLinearHandles) {
            // With 8 handles the pairs stay unsorted; a ninth makes the sort happen. std::less
            // gives a total order even for pointers to unrelated objects, which a plain < does not
            // promise.
            std::sort(mapping.begin(), mapping.end(), [](const auto& a, const auto& b) {
                return std::less<const Object*>()(a.first, b.first);
            });
        }
        for (RefBase* ref : tracked_) {
            const Object* target = ref->TargetEvenIfDead();
            if (!target) continue;
            if (tracked_.size() > kLinearHandles) {
                auto it = std::lower_bound(mapping.begin(), mapping.end(), target, [](const auto& pair, const Object* t) {
                    return std::less<const Object*>()(pair.first, t);
                });
                // A target that is not among the pairs lies outside the original, so the handle
                // keeps pointing at it.
                if (it != mapping.end() && it->first == target) ref->Retarget(it->second);
            } else {
                for (const auto& [from, to] : mapping) {
                    if (from == target) {
                        ref->Retarget(to);
                        break;
                    }
                }
            }
        }
        tracked_.clear();
    }

private:
    CloneContext* previous_;
    std::vector<RefBase*> tracked_;
};

}  // namespace

size_t Lifecycle::CopiedCount(const GameObject& src) {
    // One for the object plus its components, transform included, which matches the pairs
    // CopyHierarchy adds. An object with a transform, two components and one bare child gives (1 +
    // 3) + (1 + 1) = 6.
    size_t n = 1 + src.components_.size();
    for (const auto& child : src.children_) n += CopiedCount(*child);
    return n;
}

// The copy is built outside every scene with activeInHierarchy_ false, so no lifecycle callback is
// dispatched until Place activates it. Only the root gets the name passed in; children keep
// theirs.
std::unique_ptr<GameObject> Lifecycle::CopyHierarchy(const GameObject& src, std::string name, CopyMapping& mapping) {
    std::unique_ptr<Transform> transform(static_cast<Transform*>(src.transform_->Clone().release()));
    std::unique_ptr<GameObject> copy(new GameObject(std::move(name), std::move(transform), src.components_.size()));
    mapping.emplace_back(&src, copy.get());
    mapping.emplace_back(src.transform_, copy->transform_);
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    // Slot 0 is the transform, already cloned and handed to the constructor.
    for (size_t i = 1; i < src.components_.size(); ++i) {
        std::unique_ptr<Component> c = src.components_[i]->Clone();
        c->owner_ = copy.get();
        c->CheckType();
        mapping.emplace_back(src.components_[i].get(), c.get());
        copy->components_.push_back(std::move(c));
    }
    copy->children_.reserve(src.children_.size());
    for (const auto& child : src.children_) {
        std::unique_ptr<GameObject> cc = CopyHierarchy(*child, child->name_, mapping);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    InstantiatePose pose{original.transform().localPosition(), original.transform().localRotation()};
    if (!parent) {
        // Without a parent the copy becomes a root, so it takes the world pose and appears where
        // the original stands, even if the original is nested.
        pose.position = original.transform().position();
        pose.rotation = original.transform().rotation();
    }
    return Lifecycle::Place(original, parent, pose, parent != nullptr);
}

GameObject& Instantiate(const GameObject& original, const InstantiatePose& pose, Transform* parent) {
    // The given pose is in world space even when there is a parent.
    return Lifecycle::Place(original, parent, pose, false);
}

GameObject& Lifecycle::Place(const GameObject& original, Transform* parent, const InstantiatePose& pose, bool local) {
    std::unique_ptr<GameObject> copy;
    {
        // The context closes before the copy is activated, so handles set in Awake or OnEnable are
        // not taken for copied ones.
        HierarchyCopy ctx;
        ctx.mapping.reserve(CopiedCount(original));
        std::string name;
        // 7 is the length of "(Clone)".
        name.reserve(original.name_.size() + 7);
        name.append(original.name_).append("(Clone)");
        copy = CopyHierarchy(original, std::move(name), ctx.mapping);
        ctx.Remap();
    }
    GameObject& ref = *copy;
    Engine& engine = Engine::Current();
    bool parentActive;
    if (parent) {
        GameObject& p = parent->gameObject();
        ref.parent_ = &p;
        p.children_.push_back(std::move(copy));
        ref.SetSceneRecursive(p.scene_);
        parentActive = p.activeInHierarchy_;
    } else {
        Scene* target = engine.scenes().BuildTarget();
        if (!target) target = &engine.scenes().Active();
        target->AddRoot(std::move(copy));
        ref.SetSceneRecursive(target);
        parentActive = true;
    }
    // The pose is set after linking, since a world pose depends on the parent, and before
    // RecomputeActive, so Awake and OnEnable already see the final place.
    if (local) {
        ref.transform_->localPosition(pose.position);
        ref.transform_->localRotation(pose.rotation);
    } else {
        ref.transform_->position(pose.position);
        ref.transform_->rotation(pose.rotation);
    }
    // Components came into the scene with the copy.
    Transform::StructureChanged();
    if (Transform::InLayout(ref)) Transform::LayoutTreeChanged();
    ref.RecomputeActive(parentActive, !Suspended());
    return ref;
}

}  // namespace platform
