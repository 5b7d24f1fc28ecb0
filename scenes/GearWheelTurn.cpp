#include "scenes/GearWheelTurn.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace scenes {

void GearWheelTurn::LateUpdate() {
    const platform::Transform* spinning = saw.get();
    if (!spinning) return;
    // The saw turns about its local up only: its rotation is (cos a/2, 0, sin a/2, 0).
    const platform::Quaternion q = spinning->localRotation();
    const float angle = 2.0f * std::atan2(q.y, q.w);
    const platform::Quaternion turn = glm::angleAxis(angle, platform::Vector3(0, 0, 1));
    // A saw at rest leaves the wheel's pose, and so the picture, as it was.
    if (transform().localRotation() != turn) transform().localRotation(turn);
}

}  // namespace scenes
