#include "knife/RotateObj.h"

#include "knife/GameRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace knife {

void RotateObj::Start() { rotate = transform().rotation(); }

void RotateObj::FixedUpdate() {
    if (!pause) return;
    // The world up vector is applied as an axis of the object's own frame; for an object turned
    // only about its up axis the two agree.
    platform::Transform& t = transform();
    // A saw behind a menu left alone winds down with the road.
    const float pace = GameRoot::ins ? GameRoot::ins->WorldPace() : 1.0f;
    if (pace <= 0) return;
    const float angle = platform::Time::deltaTime() * speed * pace;
    t.localRotation(t.localRotation() * platform::Quat::AngleAxis(angle, t.up()));
}

void RotateObj::ResetRotateObj(bool _ro) {
    pause = _ro;
    transform().rotation(rotate);
}

}  // namespace knife
