/*
 * Builds a sequence by handing each call, with the ids of the sequence and the tween, to the tween
 * system. The handle holds no timeline itself, so the methods can be const and return a copy of it
 * for chaining. When no system exists, a call does nothing and the chain still goes on.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/TweenSystem.h"

namespace platform {

Sequence Sequence::Append(Tween tween) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Append(id_, tween.id());
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Join(id_, tween.id());
    return *this;
}

Sequence Sequence::Insert(float at, Tween tween) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Insert(id_, TweenSeconds(at), tween.id());
    return *this;
}

Sequence Sequence::Prepend(Tween tween) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->Prepend(id_, tween.id());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->AppendInterval(id_, TweenSeconds(seconds));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->PrependInterval(id_, TweenSeconds(seconds));
    return *this;
}

// The callback is taken by value and moved on, so its captured state is not copied a second time
// here.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->AppendCallback(id_, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    if (TweenSystem* s = TweenSystem::Existing()) s->InsertCallback(id_, TweenSeconds(at), std::move(callback));
    return *this;
}

}  // namespace platform
