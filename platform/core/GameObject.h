// GameObject: a named node of a scene, owning its components and (through its transform) its children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class Component;
class Transform;
class Scene;
class Engine;

class GameObject : public Object {
public:
    // A new active object at the root of the scene being built, or else of the active scene.
    static GameObject& Create(std::string name = "GameObject", std::unique_ptr<Transform> transform = nullptr);
    // A new object under parent (world pose of a child at the origin of the parent).
    static GameObject& Create(std::string name, Transform& parent, std::unique_ptr<Transform> transform = nullptr);
    // An object outside every scene: a template that Instantiate copies. It never runs callbacks.
    static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject",
                                                      std::unique_ptr<Transform> transform = nullptr);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void tag(std::string t);
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects of every loaded scene.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Visits this object and its descendants, parents first.
    template <class F> void ForEachInHierarchy(F&& f);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Lifecycle;
    friend class Component;

    // Room for the transform and a few components, so building an object does not regrow its list.
    GameObject(std::string name, std::unique_ptr<Transform> transform, size_t componentCapacity = 4);
    Component& Attach(std::unique_ptr<Component> c);
    template <class T> void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    void SetSceneRecursive(Scene* scene);
    void RecomputeActive(bool parentActive, bool dispatch);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    int tagSlot_ = -1;  // place in the scene's list of objects with this tag; -1 when not listed
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Deferred to the end of the frame; handles read null from then on.
void Destroy(GameObject& obj);
void Destroy(Component& c);
void Destroy(GameObject* obj);
// At once; must not be called on an object whose callback is running further up the stack unless it
// touches no member afterwards.
void DestroyImmediate(GameObject& obj);
void DestroyImmediate(Component& c);

// Copies a template or a live object with all components and children. The copy's root is named
// after the original with "(Clone)" appended; handles that pointed inside the original point into
// the copy. The copy goes under parent (local pose kept) or at the root of the active scene.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const struct InstantiatePose& pose, Transform* parent = nullptr);

// Moves a root object into the scene that survives every load.
void DontDestroyOnLoad(GameObject& obj);

}  // namespace platform

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

struct InstantiatePose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) {
            if (c->Alive()) return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) out.push_back(t);
    }
    return out;
}

template <class F> void GameObject::ForEachInHierarchy(F&& f) {
    f(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(f);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) out.push_back(t);
    }
    for (const auto& child : children_) child->AppendComponentsInChildren(out, includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    // One list for the whole walk: screen managers ask for every screen below them many times a frame.
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform
