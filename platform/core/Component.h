// Component: behaviour attached to a GameObject, with the lifecycle callbacks the engine dispatches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class RenderTexture;
class Engine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const {
        if (!owner_) ThrowUnattached();
        return *owner_;
    }
    inline Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine at once up to its first wait; it then resumes between frames while this
    // component's object stays active. A name lets StopRoutine(name) find it.
    RoutineId StartRoutine(Routine routine, std::string routineName = {});
    void StopRoutine(RoutineId id);
    void StopRoutine(const std::string& routineName);
    void StopAllRoutines();

    // Lifecycle, in dispatch order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnRenderImage(RenderTexture& /*src*/, RenderTexture& /*dest*/) {}
    // True for components whose OnRenderImage does work (the renderer skips the others).
    virtual bool HasImageEffect() const { return false; }

    // A copy with the same field values, not yet attached to any object.
    virtual std::unique_ptr<Component> Clone() const = 0;

    // This component's class as the engine sees it (set by ComponentOf, checked on attaching).
    const ComponentType& type() const { return *type_; }
    // A T, by the memo of this component's class: no RTTI walk after the first ask.
    template <class T>
    T* As() {
        if (!type_->Is<T>(this)) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(this);
        } else {
            return dynamic_cast<T*>(this);
        }
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

protected:
    // Copies the field values; the copy belongs to no object until attached.
    Component(const Component& other) : Object(other), type_(other.type_), enabled_(other.enabled_) {}
    void BindType(const ComponentType& t) { type_ = &t; }
    GameObject* owner() const { return owner_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;
    friend class Scheduler;
    template <class, class> friend class ComponentOf;

    [[noreturn]] static void ThrowUnattached();
    // Called as the component joins an object: a class deriving from a ComponentOf class without
    // its own ComponentOf gets a type of its own.
    void CheckType();

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = &ComponentTypeOf<Component>();
    Engine* listedIn_ = nullptr;  // the engine whose dispatch lists hold this component
    int32_t listIndex_[3] = {-1, -1, -1};  // positions in those lists (FixedUpdate, Update, LateUpdate)
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableLive_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyQueued_ = false;
    int routineCount_ = 0;  // lets stopping skip the scheduler scan for the many without routines
};

// Gives a component class its Clone(): derive as `class Kinef : public ComponentOf<Kinef>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    ComponentOf() { this->BindType(ComponentTypeOf<Derived>()); }
    ComponentOf(const ComponentOf& other) : Base(other) { this->BindType(ComponentTypeOf<Derived>()); }

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const { return gameObject().transform(); }
template <class T> T* Component::GetComponent() const { return gameObject().GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject().GetComponentInParent<T>(); }

}  // namespace platform
