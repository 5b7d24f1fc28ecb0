/*
 * Moves its object along a fixed direction while the game is started, and calls CloseRoad on the
 * road manager each time the distance covered reaches creatRoadDis.
 */
#include "knife/CameraFollow.h"

#include "knife/GameRoot.h"
#include "knife/RoadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace knife {

void CameraFollow::setSpeed(int i) {
    static constexpr float table[] = {2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
    // 1 selects 2.2 and 5 selects 3.0; any other value leaves speed unchanged.
    if (i >= 1 && i <= 5) speed = table[i - 1];
}

void CameraFollow::Start() { dir = glm::normalize(path1->position() - path2->position()); }

void CameraFollow::FixedUpdate() {
    if (!GameRoot::ins || !GameRoot::ins->GameStart()) return;
    const float step = speed * GameRoot::ins->WorldPace() * platform::Time::deltaTime();
    if (step <= 0) return;
    transform().Translate(dir * step);
    length += step;
    if (length >= static_cast<float>(creatRoadDis)) {
        if (roadManager) roadManager->CloseRoad();
        length = 0;
    }
}

}  // namespace knife
