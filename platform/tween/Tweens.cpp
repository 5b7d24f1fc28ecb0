/*
 * Builds ready-made tweens by wrapping getters, setters or a callback in small access types that a
 * ValueDriver reads through Get and writes through Set. The driver goes to the TweenSystem, and
 * the returned id is wrapped in a handle for further settings. Functions that create something go
 * through System and throw when no engine runs. Those that control or query use Existing, so they
 * never create a system and answer 0 or false when there is none.
 */
#include "platform/tween/Tweens.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/Object.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueDriver.h"

namespace platform {
namespace {

TweenSystem& System() {
    TweenSystem* s = TweenSystem::Current();
    if (!s) throw std::logic_error("tweens need a running engine");
    return *s;
}

template <class T>
struct FunctionAccess {
    TweenGetter<T> get;
    TweenSetter<T> set;
    T Get() const { return get(); }
    void Set(const T& v) const { set(v); }
};

// A tween of no object's value: it starts at `from` and hands every value to a callback.
struct CallbackAccess {
    // The start value is fixed here rather than read from anywhere, so a relative tween adds to
    // it: from 2 with a relative end of 5 runs to 7.
    float from;
    std::function<void(float)> onValue;
    float Get() const { return from; }
    void Set(float v) const {
        if (onValue) onValue(v);
    }
};

// The target serves for lifetime and lookup only; values pass through the getter and setter. The
// default ease holds until the handle's SetEase changes it.
template <class T>
Tween MakeTo(Object* target, TweenGetter<T> g, TweenSetter<T> s, const T& end, float duration) {
    auto driver =
        std::make_unique<ValueDriver<T, FunctionAccess<T>>>(FunctionAccess<T>{std::move(g), std::move(s)}, end);
    return Tween(System().CreateTweener(std::move(driver), duration, target, kDefaultEase));
}

// One axis of a Vector2 getter/setter pair, the other axis read fresh on every write.
struct Vector2AxisAccess {
    TweenGetter<Vector2> get;
    TweenSetter<Vector2> set;
    // 0 for x, 1 for y.
    int axis;
    float Get() const { return get()[axis]; }
    // Because the other axis is re-read, an x tween and a y tween can run on the same position
    // without undoing each other's writes.
    void Set(float v) const {
        Vector2 p = get();
        p[axis] = v;
        set(p);
    }
};

// Tweens the alpha of a colour. The colour is read again on every write, so a change of red, green
// or blue made during the fade is kept.
struct AlphaAccess {
    TweenGetter<Color> get;
    TweenSetter<Color> set;
    float Get() const { return get().a; }
    void Set(float v) const {
        Color c = get();
        c.a = v;
        set(c);
    }
};

// Like MakeTo, but for an access type whose tweened value may differ from what its getter returns,
// such as one float out of a Vector2.
template <class T, class Access>
Tween Make(Object* target, Access access, const T& end, float duration) {
    auto driver = std::make_unique<ValueDriver<T, Access>>(std::move(access), end);
    return Tween(System().CreateTweener(std::move(driver), duration, target, kDefaultEase));
}

}  // namespace

// With a null target no object's death ends the tween and Kill(target) cannot find it, so whatever
// the getter and setter refer to must outlive it or the handle must be used to kill it.
Tween Tweens::ToImpl(Object* target, TweenGetter<float> g, TweenSetter<float> s, float end, float duration) {
    return MakeTo<float>(target, std::move(g), std::move(s), end, duration);
}
Tween Tweens::ToImpl(Object* target, TweenGetter<int> g, TweenSetter<int> s, int end, float duration) {
    return MakeTo<int>(target, std::move(g), std::move(s), end, duration);
}
Tween Tweens::ToImpl(Object* target, TweenGetter<Vector2> g, TweenSetter<Vector2> s, Vector2 end, float duration) {
    return MakeTo<Vector2>(target, std::move(g), std::move(s), end, duration);
}
Tween Tweens::ToImpl(Object* target, TweenGetter<Vector3> g, TweenSetter<Vector3> s, Vector3 end, float duration) {
    return MakeTo<Vector3>(target, std::move(g), std::move(s), end, duration);
}
Tween Tweens::ToImpl(Object* target, TweenGetter<Color> g, TweenSetter<Color> s, Color end, float duration) {
    return MakeTo<Color>(target, std::move(g), std::move(s), end, duration);
}

// Has no target, so it is reached through its handle or KillAll, not through the calls that take
// an object.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<float>(nullptr, CallbackAccess{from, std::move(onValue)}, to, duration);
}

// A tween of zero length with no driver: the delay is the whole wait, and completion makes the
// call. Even a delay of 0 waits for a frame's pass. The callback sits in OnComplete, so setting
// another OnComplete on the returned handle replaces it, and killing the tween without completing
// it cancels the call.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    return Tween(System().CreateTweener(nullptr, 0, nullptr, Ease::Linear))
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

// Inside the class the plain name means this function, so the handle type needs its namespace.
platform::Sequence Tweens::Sequence() { return platform::Sequence(System().CreateSequence()); }

Tween Tweens::AnchorPos(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& end,
                        float duration) {
    return MakeTo<Vector2>(&target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::AnchorPosX(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float end,
                         float duration) {
    return Make<float>(&target, Vector2AxisAccess{std::move(getter), std::move(setter), 0}, end, duration);
}

Tween Tweens::AnchorPosY(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float end,
                         float duration) {
    return Make<float>(&target, Vector2AxisAccess{std::move(getter), std::move(setter), 1}, end, duration);
}

Tween Tweens::Fade(Object& target, TweenGetter<Color> getter, TweenSetter<Color> setter, float alpha, float duration) {
    return Make<float>(&target, AlphaAccess{std::move(getter), std::move(setter)}, alpha, duration);
}

int Tweens::Kill(const Object& target, bool complete) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->KillTarget(target, complete) : 0;
}

int Tweens::Complete(const Object& target) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->CompleteTarget(target) : 0;
}

// The count covers tweens this call changed, so 0 can also mean they were paused already. Children
// of a sequence are left to their sequence.
int Tweens::Pause(const Object& target) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->SetPlayingTarget(target, false) : 0;
}

// Resumes from where each tween stopped; one that has completed stays at its end.
int Tweens::Play(const Object& target) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->SetPlayingTarget(target, true) : 0;
}

bool Tweens::IsTweening(const Object& target) {
    TweenSystem* s = TweenSystem::Existing();
    return s && s->IsTweening(target);
}

int Tweens::KillAll(bool complete) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->KillAll(complete) : 0;
}

// Counts paused tweens, children of sequences and completed tweens that were kept, not just those
// in motion.
int Tweens::ActiveCount() {
    TweenSystem* s = TweenSystem::Existing();
    return s ? static_cast<int>(s->ActiveCount()) : 0;
}

}  // namespace platform
