// Ref<T>: a weak handle to a scene object or component that reads as null once the object dies.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "platform/core/Object.h"

namespace platform {

class RefBase;

// While an object hierarchy is being copied, every handle copied along with it is recorded so the
// copy's handles can be pointed at the copied objects afterwards.
class CloneContext {
public:
    static CloneContext* Current();
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;

protected:
    ~CloneContext() = default;
    static void SetCurrent(CloneContext* ctx);
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* obj) : obj_(obj), token_(obj ? obj->Token() : nullptr) {}
    RefBase(const RefBase& o) : obj_(o.obj_), token_(o.token_) { TrackIfCloning(); }
    RefBase(RefBase&& o) noexcept : obj_(o.obj_), token_(std::move(o.token_)) {
        o.obj_ = nullptr;
        TrackIfCloning();
    }
    RefBase& operator=(const RefBase& o) {
        obj_ = o.obj_;
        token_ = o.token_;
        TrackIfCloning();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        obj_ = o.obj_;
        token_ = std::move(o.token_);
        o.obj_ = nullptr;
        TrackIfCloning();
        return *this;
    }
    ~RefBase() {
        if (CloneContext* ctx = CloneContext::Current()) ctx->Untrack(this);
    }

    Object* RawObject() const { return token_ && token_->alive ? obj_ : nullptr; }
    // Re-points the handle; used by the copy of a hierarchy.
    void Retarget(Object* obj) {
        obj_ = obj;
        token_ = obj ? obj->Token() : nullptr;
    }
    // The object this handle was set to, alive or not (for remapping only).
    Object* TargetEvenIfDead() const { return obj_; }

private:
    void TrackIfCloning() {
        if (CloneContext* ctx = CloneContext::Current()) ctx->Track(this);
    }

    Object* obj_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(ToObject(p)) {}
    Ref(T& p) : RefBase(ToObject(&p)) {}
    template <class U>
        requires std::convertible_to<U*, T*> && (!std::same_as<U, T>)
    Ref(const Ref<U>& o) : RefBase(ToObject(static_cast<T*>(o.get()))) {}

    T* get() const { return static_cast<T*>(RawObject()); }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static Object* ToObject(T* p) { return p; }
    T& Deref() const {
        T* p = get();
        if (!p) throw NullReference(std::string("null or destroyed ") + typeid(T).name());
        return *p;
    }
};

}  // namespace platform
