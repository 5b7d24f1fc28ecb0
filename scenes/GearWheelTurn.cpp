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
    transform().localRotation(glm::angleAxis(angle, platform::Vector3(0, 0, 1)));
}

}  // namespace scenes
