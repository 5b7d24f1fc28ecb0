/*
 * Lays three segments end to end along a direction taken from two path points, then keeps the road
 * going by moving the rear segment to the front.
 */
#include "knife/RoadManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace knife {

bool RoadManager::Complete() const {
    for (const auto& r : roads) {
        if (!r) return false;
    }
    return true;
}

void RoadManager::Start() {
    dir = glm::normalize(path1->position() - path2->position());
    if (!Complete()) {
        platform::Debug::LogError("road manager needs three road segments");
        return;
    }
    // Along the track the order is roads[2], roads[1], roads[0].
    roads[1]->transform().position(roads[2]->transform().position() + dir * road_Length);
    roads[0]->transform().position(roads[1]->transform().position() + dir * road_Length);
    closedIndex = 2;
    bornIndex = 0;
}

void RoadManager::CloseRoad() {
    if (!Complete()) return;
    platform::GameObject& rear = *roads[closedIndex];
    rear.SetActive(false);
    rear.transform().position(roads[bornIndex]->transform().position() + dir * road_Length);
    // bornIndex must take closedIndex before that moves on. From closed 2 and born 0, successive
    // calls give closed 1 and born 2, then 0 and 1, then 2 and 0 again.
    bornIndex = closedIndex;
    rear.SetActive(true);
    closedIndex = closedIndex - 1 < 0 ? 2 : closedIndex - 1;
}

}  // namespace knife
