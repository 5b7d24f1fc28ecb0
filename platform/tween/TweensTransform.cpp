// Tweens of transforms: moves, scales, rotations and shakes (the transform is the target).
#include <memory>
#include <stdexcept>

#include "platform/core/Transform.h"
#include "platform/tween/RotateDriver.h"
#include "platform/tween/ShakeDriver.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueDriver.h"

namespace platform {
namespace {

// Throws when no TweenSystem is current, so a factory called without one fails at the call and
// hands out no Tween. The driver passed to Create exists by then; its unique_ptr frees it as the
// exception leaves.
TweenSystem& RunningTweens() {
    TweenSystem* s = TweenSystem::Current();
    if (!s) throw std::logic_error("tweens need a running engine");
    return *s;
}

// The factories in this file end here. Handing over &t as the target lets Tweens::Kill(t) find the
// tween and ends it with the transform, which the bare Transform pointers in the accessors below
// rely on.
Tween Create(Transform& t, std::unique_ptr<TweenDriver> driver, float duration, Ease ease = kDefaultEase) {
    return Tween(RunningTweens().CreateTweener(std::move(driver), duration, &t, ease));
}

// An accessor for ValueDriver: Get is read when the driver captures its start, Set is called on
// each Apply.
struct WorldPosition {
    Transform* t;
    Vector3 Get() const { return t->position(); }
    void Set(const Vector3& v) const { t->position(v); }
};

struct LocalPosition {
    Transform* t;
    Vector3 Get() const { return t->localPosition(); }
    void Set(const Vector3& v) const { t->localPosition(v); }
};

struct LocalScale {
    Transform* t;
    Vector3 Get() const { return t->localScale(); }
    void Set(const Vector3& v) const { t->localScale(v); }
};

// One axis of a vector property; the other axes are read fresh on every write, so other tweens
// and code may move them meanwhile.
template <class Whole>
struct Axis {
    Whole whole;
    // Index into the Vector3: 0 is x, 1 is y, 2 is z. It is not checked, and the callers below
    // pass constants.
    int axis;
    float Get() const { return whole.Get()[axis]; }
    void Set(float v) const {
        // Reading the whole vector first keeps the other two axes: at (1, 2, 3), axis 1 and v 5
        // write (1, 5, 3).
        Vector3 p = whole.Get();
        p[axis] = v;
        whole.Set(p);
    }
};

template <class Access>
Tween Vector(Transform& t, const Vector3& end, float duration) {
    // Only the end is fixed here. The driver reads the start through Access when it captures, so a
    // move made between creation and start is taken into account.
    return Create(t, std::make_unique<ValueDriver<Vector3, Access>>(Access{&t}, end), duration);
}

template <class Whole>
Tween OneAxis(Transform& t, int axis, float end, float duration) {
    using A = Axis<Whole>;
    // The driver interpolates a single float, so a MoveX and a MoveY can run together on one
    // transform without overwriting each other, which two Move tweens would do.
    return Create(t, std::make_unique<ValueDriver<float, A>>(A{Whole{&t}, axis}, end), duration);
}

Tween Shake(Transform& t, ShakeDriver::Channel channel, float duration, const Vector3& strength, int vibrato,
            float randomness, bool fadeOut) {
    // Filled by position, so the order must match ShakeSettings. The duration goes to the tweener
    // as well, and a change to one must reach the other.
    ShakeSettings s{duration, strength, vibrato, randomness, fadeOut};
    // Linear replaces the default out-quad, which would hurry through the early part of the shake
    // and slow down the rest.
    return Create(t, std::make_unique<ShakeDriver>(t, channel, s), duration, Ease::Linear);
}

}  // namespace

Tween Tweens::Move(Transform& t, const Vector3& end, float duration) { return Vector<WorldPosition>(t, end, duration); }
Tween Tweens::MoveX(Transform& t, float end, float duration) { return OneAxis<WorldPosition>(t, 0, end, duration); }
Tween Tweens::MoveY(Transform& t, float end, float duration) { return OneAxis<WorldPosition>(t, 1, end, duration); }
Tween Tweens::MoveZ(Transform& t, float end, float duration) { return OneAxis<WorldPosition>(t, 2, end, duration); }

// The end is relative to the parent, so the object keeps travelling with a parent that moves
// meanwhile, whereas Move heads for a fixed world point.
Tween Tweens::LocalMove(Transform& t, const Vector3& end, float duration) {
    return Vector<LocalPosition>(t, end, duration);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
    return OneAxis<LocalPosition>(t, 0, end, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
    return OneAxis<LocalPosition>(t, 1, end, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) {
    return OneAxis<LocalPosition>(t, 2, end, duration);
}

Tween Tweens::Scale(Transform& t, const Vector3& end, float duration) { return Vector<LocalScale>(t, end, duration); }
Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    // Each axis still runs from its own start: from (1, 2, 1) to a uniform 3, an eased factor of
    // 0.5 gives (2, 2.5, 2).
    return Vector<LocalScale>(t, Vector3(uniform, uniform, uniform), duration);
}
Tween Tweens::ScaleX(Transform& t, float end, float duration) { return OneAxis<LocalScale>(t, 0, end, duration); }
Tween Tweens::ScaleY(Transform& t, float end, float duration) { return OneAxis<LocalScale>(t, 1, end, duration); }
Tween Tweens::ScaleZ(Transform& t, float end, float duration) { return OneAxis<LocalScale>(t, 2, end, duration); }

Tween Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    // The false selects the world rotation, where LocalRotate passes true; the mode decides
    // whether euler is an end or an amount to add.
    return Create(t, std::make_unique<RotateDriver>(t, false, euler, mode), duration);
}

Tween Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return Create(t, std::make_unique<RotateDriver>(t, true, euler, mode), duration);
}

Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The Vector3 argument selects the overload below; a plain float would make this one call
    // itself without end. All three axes shake, so a flat shake needs the vector overload with z
    // at 0.
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, ShakeDriver::Channel::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, ShakeDriver::Channel::LocalRotation, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace platform
