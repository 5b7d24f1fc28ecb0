// ComponentType: what the engine knows of a component class without asking RTTI on every lookup:
// which per-frame callbacks it overrides, and a memo of the types it was asked to be.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Collider;
class Component;

// The callbacks the engine keeps a list for; a class is visited only for those it overrides.
enum ComponentCallback : uint8_t {
    kCallFixedUpdate = 1 << 0,
    kCallUpdate = 1 << 1,
    kCallLateUpdate = 1 << 2,
    kCallTriggerEnter = 1 << 3,
    kCallApplicationPause = 1 << 4,
    kCallApplicationQuit = 1 << 5,
    kCallAll = 0x3f,
};

// A small id for every type GetComponent is asked for, handed out on first use.
uint32_t NextComponentQueryId();
template <class T>
uint32_t ComponentQueryId() {
    static const uint32_t id = NextComponentQueryId();
    return id;
}

class ComponentType {
public:
    ComponentType(const std::type_info& info, uint8_t callbacks) : info_(&info), callbacks_(callbacks) {}
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::type_info& info() const { return *info_; }
    uint8_t callbacks() const { return callbacks_; }

    // Whether a component of this class is a T; the first answer per T comes from RTTI on c (a
    // component of exactly this class), later ones from the memo.
    template <class T>
    bool Is(Component* c) const {
        const uint32_t id = ComponentQueryId<T>();
        if (id < memo_.size() && memo_[id] != 0) return memo_[id] > 0;
        return Learn(id, dynamic_cast<T*>(c) != nullptr);
    }

    // The type of a class that did not pass through ComponentOf itself (it derives from a class
    // that did): looked up by its RTTI and assumed to override every callback.
    static const ComponentType& ForUnlisted(const std::type_info& info);

private:
    bool Learn(uint32_t id, bool is) const;

    const std::type_info* info_;
    uint8_t callbacks_;
    mutable std::vector<int8_t> memo_;  // per query id: 0 unknown, 1 is, -1 is not
};

// True when D, or a class between it and Component, overrides the callback. A callback D hides
// from this check (a private override) counts as overridden, so it is never skipped by mistake.
template <class Sig>
using ComponentMember = Sig Component::*;
#define FT_COMPONENT_OVERRIDES(D, fn, Sig) \
    (!requires { requires std::is_same_v<decltype(&D::fn), ComponentMember<Sig>>; })

template <class D>
constexpr uint8_t ComponentCallbacksOf() {
    uint8_t m = 0;
    if constexpr (FT_COMPONENT_OVERRIDES(D, FixedUpdate, void())) m |= kCallFixedUpdate;
    if constexpr (FT_COMPONENT_OVERRIDES(D, Update, void())) m |= kCallUpdate;
    if constexpr (FT_COMPONENT_OVERRIDES(D, LateUpdate, void())) m |= kCallLateUpdate;
    if constexpr (FT_COMPONENT_OVERRIDES(D, OnTriggerEnter, void(Collider&))) m |= kCallTriggerEnter;
    if constexpr (FT_COMPONENT_OVERRIDES(D, OnApplicationPause, void(bool))) m |= kCallApplicationPause;
    if constexpr (FT_COMPONENT_OVERRIDES(D, OnApplicationQuit, void())) m |= kCallApplicationQuit;
    return m;
}

#undef FT_COMPONENT_OVERRIDES

template <class D>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type(typeid(D), ComponentCallbacksOf<D>());
    return type;
}

}  // namespace platform
