// TweenControls: the fluent settings, controls and queries shared by Tween and Sequence handles.
#pragma once

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Object;

// Every call on the handle of a killed tween does nothing and every query reads as "not there", so
// a handle can be kept past its tween's end. Settings return the handle for chaining:
// t.SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(3, LoopType::Yoyo).OnComplete(fn).
// Timing settings (delay, loops) are fixed once the tween starts or joins a sequence.
template <class Self>
class TweenControls {
public:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }

    Self SetEase(Ease ease) const;
    // overshoot: back amount, elastic amplitude or number of flashes; period: elastic period or
    // flash weighting (see Ease).
    Self SetEase(Ease ease, float overshoot, float period = kDefaultPeriod) const;
    // A custom curve, AnimationCurve-like: normalised time in, eased fraction out.
    Self SetEase(std::function<float(float)> curve) const;
    Self SetDelay(float seconds) const;
    // loops < 0 repeats forever (inside a sequence, once); 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: runs on unscaled time, ignoring Time::timeScale.
    Self SetUpdate(bool unscaledTime) const;
    // false: the tween stays (inactive but restartable) after it completes.
    Self SetAutoKill(bool autoKill) const;
    // The end value is added to the start value taken when the tween starts.
    Self SetRelative(bool relative = true) const;
    // Kill(target) finds the tween; the target's death kills it without another setter call.
    Self SetTarget(Object& target) const;
    Self SetTimeScale(float scale) const;

    // Each replaces an earlier callback of its kind. OnStart: once, after the delay, when the start
    // values are taken. OnUpdate: every frame the tween moves. OnStepComplete: every loop's end.
    // OnComplete: at the end of the last loop. OnKill: whenever the tween goes away (completion,
    // Kill, its target's death, its sequence's end).
    Self OnStart(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnStepComplete(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;
    Self OnKill(std::function<void()> callback) const;

    void Play() const;
    void Pause() const;
    void TogglePause() const;
    // Back to the start values (and the delay, if asked) and playing.
    void Restart(bool includeDelay = true) const;
    // Back to the start values, paused.
    void Rewind() const;
    // Runs the rest at once, every callback in order; an endless tween ends its current loop.
    void Complete() const;
    // complete: first writes the end values (and calls OnComplete).
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, without the delay; of all loops or of the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless tweens).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    friend bool operator==(const TweenControls& a, const TweenControls& b) { return a.id_ == b.id_; }

protected:
    Self Same() const { return Self(id_); }

    TweenId id_;
};

}  // namespace platform
