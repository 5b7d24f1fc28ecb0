// Tweens: creating tweens (values, transforms, shakes, sequences) and controlling them by target.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Object;
class Transform;

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

// The value type a getter returns.
template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

// Every tween starts at the next tween update of the engine (this frame's, when created before it)
// or after its delay, and takes its start value then. It eases with out-quad unless told otherwise
// (kDefaultEase) and dies when it completes. A tween with a target (the transform, or the object
// given) is killed, without another setter call, once that target is destroyed.
class Tweens {
public:
    // Tweens a value through its getter and setter: float, int (rounded), Vector2, Vector3 or Color,
    // the type being the getter's. With a target, Kill(target) finds it and the target's death ends it.
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end, float duration) {
        return ToValue<TweenValueOf<Getter>>(nullptr, std::forward<Getter>(getter), std::forward<Setter>(setter), end,
                                             duration);
    }
    template <class Getter, class Setter>
    static Tween To(Object& target, Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end, float duration) {
        return ToValue<TweenValueOf<Getter>>(&target, std::forward<Getter>(getter), std::forward<Setter>(setter), end,
                                             duration);
    }
    // A value running from `from` to `to`, handed to onValue on every update. It has no target:
    // give it one (SetTarget) when onValue touches an object that may be destroyed first.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls callback once, after delay seconds.
    static Tween DelayedCall(float delay, std::function<void()> callback);
    static platform::Sequence Sequence();

    // Transforms: world and local position, one axis of either, local scale, rotation.
    static Tween Move(Transform& t, const Vector3& end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, const Vector3& end, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);
    // euler in degrees: the end angles, or in the adding modes the angles to add.
    static Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);

    // Shakes of the local position and rotation (strength in units or degrees, per axis or for all),
    // ending exactly where they started; linear unless eased. See ShakeDriver for the path.
    static Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // For UI elements, over their own getter and setter (the element is the target): the anchored
    // position of a rect transform, one axis of it, and the alpha of a colour (image, text, ...).
    static Tween AnchorPos(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& end,
                           float duration);
    static Tween AnchorPosX(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float end,
                            float duration);
    static Tween AnchorPosY(Object& target, TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float end,
                            float duration);
    static Tween Fade(Object& target, TweenGetter<Color> getter, TweenSetter<Color> setter, float alpha,
                      float duration);

    // By target: every live tween whose target is obj, those inside sequences included (their
    // sequences go on; completing one of those only writes its end values). Each returns how many
    // tweens it touched.
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static bool IsTweening(const Object& target);
    static int KillAll(bool complete = false);
    // Live tweens and sequences, nested ones included.
    static int ActiveCount();

private:
    template <class T, class Getter, class Setter>
    static Tween ToValue(Object* target, Getter&& getter, Setter&& setter, const T& end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                      "Tweens::To tweens float, int, Vector2, Vector3 or Color");
        return ToImpl(target, TweenGetter<T>(std::forward<Getter>(getter)),
                      TweenSetter<T>(std::forward<Setter>(setter)), end, duration);
    }
    static Tween ToImpl(Object* target, TweenGetter<float> g, TweenSetter<float> s, float end, float duration);
    static Tween ToImpl(Object* target, TweenGetter<int> g, TweenSetter<int> s, int end, float duration);
    static Tween ToImpl(Object* target, TweenGetter<Vector2> g, TweenSetter<Vector2> s, Vector2 end, float duration);
    static Tween ToImpl(Object* target, TweenGetter<Vector3> g, TweenSetter<Vector3> s, Vector3 end, float duration);
    static Tween ToImpl(Object* target, TweenGetter<Color> g, TweenSetter<Color> s, Color end, float duration);
};

}  // namespace platform
