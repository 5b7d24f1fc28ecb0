/*
 * Holds the settings, callbacks, controls and queries that tween and sequence handles share. A
 * handle keeps only an id, and each call looks the record up anew, so a call on a tween that is
 * gone changes nothing and a query answers with false or 0. Plain settings are written straight
 * into the record, while Restart, Rewind, Complete and Kill go through the tween system.
 */
#include "platform/tween/TweenControls.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace platform {
namespace {

// Null both when there is no system and when Find has no record for the id. Callers use the
// pointer at once and do not keep it.
TweenRecord* Edit(TweenId id) {
    TweenSystem* s = TweenSystem::Existing();
    return s ? s->Find(id) : nullptr;
}

}  // namespace

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    if (TweenRecord* r = Edit(id_)) {
        r->ease = ease;
        // Defaults are put back so that values from an earlier call do not carry over to this
        // ease.
        r->overshoot = kDefaultOvershoot;
        r->period = kDefaultPeriod;
        // Cleared because a custom curve would otherwise still win over the named ease.
        r->customEase = nullptr;
    }
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float overshoot, float period) const {
    if (TweenRecord* r = Edit(id_)) {
        r->ease = ease;
        r->overshoot = overshoot;
        r->period = period;
        r->customEase = nullptr;
    }
    return Same();
}

// An empty function brings back the named ease set before, since that is left in the record.
template <class Self>
Self TweenControls<Self>::SetEase(std::function<float(float)> curve) const {
    if (TweenRecord* r = Edit(id_)) r->customEase = std::move(curve);
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    TweenRecord* r = Edit(id_);
    // The full delay and the part still to wait are set together. Negative seconds count as none,
    // and a started or nested tween keeps its delay.
    if (r && !r->started && !r->nested) r->delay = r->delayLeft = std::max(0.0, TweenSeconds(seconds));
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    TweenRecord* r = Edit(id_);
    // Fixed once started or nested: a sequence item carries a span of its own, which a new loop
    // count here would not update.
    if (r && !r->started && !r->nested) {
        // Any negative count means endless, and 0 becomes one loop.
        r->loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        r->loopType = type;
    }
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool unscaledTime) const {
    if (TweenRecord* r = Edit(id_)) r->unscaled = unscaledTime;
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    if (TweenRecord* r = Edit(id_)) r->autoKill = autoKill;
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
    TweenRecord* r = Edit(id_);
    // Start hands this flag to the driver when it captures, so a later change would come too late.
    if (r && !r->started) r->relative = relative;
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetTarget(Object& target) const {
    if (TweenRecord* r = Edit(id_)) {
        // Pointer and token are replaced together, so that both describe the same object.
        r->target = &target;
        r->targetToken = target.Token();
    }
    return Same();
}

template <class Self>
Self TweenControls<Self>::SetTimeScale(float scale) const {
    // A negative scale is stored as 0, so it cannot run the tween backwards.
    if (TweenRecord* r = Edit(id_)) r->timeScale = std::max(0.0f, scale);
    return Same();
}

// Each event has room for one callback: a second call replaces the first.
template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> callback) const {
    if (TweenRecord* r = Edit(id_)) r->onStart = std::move(callback);
    return Same();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Edit(id_)) r->onUpdate = std::move(callback);
    return Same();
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Edit(id_)) r->onStepComplete = std::move(callback);
    return Same();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Edit(id_)) r->onComplete = std::move(callback);
    return Same();
}

template <class Self>
Self TweenControls<Self>::OnKill(std::function<void()> callback) const {
    if (TweenRecord* r = Edit(id_)) r->onKill = std::move(callback);
    return Same();
}

template <class Self>
void TweenControls<Self>::Play() const {
    if (TweenRecord* r = Edit(id_)) r->playing = true;
}

template <class Self>
void TweenControls<Self>::Pause() const {
    if (TweenRecord* r = Edit(id_)) r->playing = false;
}

template <class Self>
void TweenControls<Self>::TogglePause() const {
    if (TweenRecord* r = Edit(id_)) r->playing = !r->playing;
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Restart(id_, includeDelay);
}

template <class Self>
void TweenControls<Self>::Rewind() const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Rewind(id_);
}

template <class Self>
void TweenControls<Self>::Complete() const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Complete(id_);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Kill(id_, complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Edit(id_) != nullptr;
}

// A tween that has not started yet still counts as playing, as only the flag and completion are
// tested.
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRecord* r = Edit(id_);
    return r && r->playing && !r->complete;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    const TweenRecord* r = Edit(id_);
    return r && r->complete;
}

// Without loops this is the position in the current pass. It grows on the backward passes of a
// Yoyo too.
template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Edit(id_);
    if (!r) return 0;
    return static_cast<float>(includeLoops ? r->head() : r->pos);
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* r = Edit(id_);
    if (!r) return 0;
    return static_cast<float>(includeLoops ? r->span() : r->duration);
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const TweenRecord* r = Edit(id_);
    if (!r) return 0;
    // A tween without duration runs no passes, so its loop number tells nothing. Once complete, it
    // reports the whole count, at least 1.
    if (!(r->duration > 0)) return r->complete ? std::max(1, r->loops) : 0;
    // A pass counts as soon as its end is reached: loop 2 gives 2 halfway through and 3 at its
    // end.
    return static_cast<int>(r->loop + (r->pos >= r->duration ? 1 : 0));
}

// The template bodies are only in this source file, so each handle type must be instantiated here,
// or its calls from elsewhere would not link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace platform
