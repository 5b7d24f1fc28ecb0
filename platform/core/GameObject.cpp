#include "platform/core/GameObject.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform->CheckType();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    MarkDead();
    // Children go first so nothing outlives the transform it hangs from.
    children_.clear();
    components_.clear();
    if (scene_) scene_->Leave(*this);
}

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
    ref.RecomputeActive(true, !Lifecycle::Suspended());
    return ref;
}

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

Component& GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->owner_ = this;
    c->CheckType();
    components_.push_back(std::move(c));
    if (scene_) Engine::Current().Register(ref);
    Transform::StructureChanged();
    if (Transform::InLayout(*this)) Transform::LayoutTreeChanged();
    if (activeInHierarchy_ && !Lifecycle::Suspended()) Lifecycle::Sync(ref);
    return ref;
}

void GameObject::SetSceneRecursive(Scene* scene) {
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
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    RecomputeActive(parentActive, !Lifecycle::Suspended());
}

void GameObject::RecomputeActive(bool parentActive, bool dispatch) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (dispatch) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            Lifecycle::Sync(c);
            if (!now) Engine::Current().scheduler().StopAll(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RecomputeActive(activeInHierarchy_, dispatch);
}

GameObject* GameObject::Find(const std::string& name) {
    for (const auto& scene : Engine::Current().scenes().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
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
    if (&c == static_cast<Component*>(&c.gameObject().transform())) {
        Debug::LogWarning("a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    Lifecycle::DestroyComponent(c);
}

void DontDestroyOnLoad(GameObject& obj) { Lifecycle::KeepAcrossLoads(obj); }

// ---- copying ----

namespace {

class HierarchyCopy final : public CloneContext {
public:
    HierarchyCopy() : previous_(CloneContext::Current()) { SetCurrent(this); }
    ~HierarchyCopy() { SetCurrent(previous_); }
    HierarchyCopy(const HierarchyCopy&) = delete;
    HierarchyCopy& operator=(const HierarchyCopy&) = delete;

    void Track(RefBase* ref) override { tracked_.insert(ref); }
    void Untrack(RefBase* ref) override { tracked_.erase(ref); }

    std::unordered_map<const Object*, Object*> mapping;

    void Remap() {
        // Stop tracking first: retargeting copies handles itself.
        SetCurrent(previous_);
        for (RefBase* ref : tracked_) {
            auto it = mapping.find(ref->TargetEvenIfDead());
            if (it != mapping.end()) ref->Retarget(it->second);
        }
        tracked_.clear();
    }

private:
    CloneContext* previous_;
    std::unordered_set<RefBase*> tracked_;
};

}  // namespace

std::unique_ptr<GameObject> Lifecycle::CopyHierarchy(const GameObject& src, std::unordered_map<const Object*, Object*>& mapping) {
    std::unique_ptr<Transform> transform(static_cast<Transform*>(src.transform_->Clone().release()));
    std::unique_ptr<GameObject> copy(new GameObject(src.name_, std::move(transform)));
    mapping[&src] = copy.get();
    mapping[src.transform_] = copy->transform_;
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    for (size_t i = 1; i < src.components_.size(); ++i) {
        std::unique_ptr<Component> c = src.components_[i]->Clone();
        c->owner_ = copy.get();
        c->CheckType();
        mapping[src.components_[i].get()] = c.get();
        copy->components_.push_back(std::move(c));
    }
    for (const auto& child : src.children_) {
        std::unique_ptr<GameObject> cc = CopyHierarchy(*child, mapping);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    InstantiatePose pose{original.transform().localPosition(), original.transform().localRotation()};
    if (!parent) {
        pose.position = original.transform().position();
        pose.rotation = original.transform().rotation();
    }
    return Lifecycle::Place(original, parent, pose, parent != nullptr);
}

GameObject& Instantiate(const GameObject& original, const InstantiatePose& pose, Transform* parent) {
    return Lifecycle::Place(original, parent, pose, false);
}

GameObject& Lifecycle::Place(const GameObject& original, Transform* parent, const InstantiatePose& pose, bool local) {
    std::unique_ptr<GameObject> copy;
    {
        HierarchyCopy ctx;
        copy = CopyHierarchy(original, ctx.mapping);
        ctx.Remap();
    }
    copy->name_ = original.name_ + "(Clone)";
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
