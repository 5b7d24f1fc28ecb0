/*
 * Ties a component to its object and the running engine: name and tag come from the owner,
 * routines go to the current engine's scheduler, and a change of enabled state goes through
 * Lifecycle. Access through gameObject() throws while unattached.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Transform.h"

namespace platform {

Component::~Component() {
    if (listedIn_) listedIn_->Unlist(*this);
}

void Component::ThrowUnattached() { throw NullReference("component is not attached to an object"); }

void Component::CheckType() {
    // The constructors bind the nearest ComponentOf class, while typeid gives the most derived
    // one; a mismatch would leave the wrong callback mask.
    if (typeid(*this) != type_->info()) type_ = &ComponentType::ForUnlisted(typeid(*this));
}
const std::string& Component::name() const { return gameObject().name(); }
const std::string& Component::tag() const { return gameObject().tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject().CompareTag(t); }

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Transform::StructureChanged();
    if (owner_ && Transform::InLayout(*owner_)) Transform::LayoutTreeChanged();
    // The flag is stored before Sync, so a callback setting the same value again returns early.
    // While Lifecycle is suspended, only the flag and the layout notices change.
    if (owner_ && owner_->activeInHierarchy() && !Lifecycle::Suspended()) Lifecycle::Sync(*this);
}

bool Component::isActiveAndEnabled() const { return enableLive_; }

RoutineId Component::StartRoutine(Routine routine, std::string routineName) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Debug::LogWarning("routine not started: object " + (owner_ ? owner_->name() : std::string("?")) +
                          " is inactive");
        return {};
    }
    return Engine::Current().scheduler().Start(*this, std::move(routine), std::move(routineName));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().scheduler().Stop(id); }
void Component::StopRoutine(const std::string& routineName) { Engine::Current().scheduler().Stop(*this, routineName); }
void Component::StopAllRoutines() { Engine::Current().scheduler().StopAll(*this); }

}  // namespace platform
