/*
 * Hands From on to the tween system; without one, nothing happens.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"

namespace platform {

Tween Tween::From() const {
    if (TweenSystem* s = TweenSystem::Existing()) s->From(id_);
    return *this;
}

}  // namespace platform
