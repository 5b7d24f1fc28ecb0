// RoadManager: the three road segments, the rearmost recycled to the front as the rig travels.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

class RoadManager : public platform::ComponentOf<RoadManager> {
public:
    std::array<platform::Ref<platform::GameObject>, 3> roads;
    platform::Ref<platform::Transform> parents;
    platform::Ref<platform::Transform> path1;
    platform::Ref<platform::Transform> path2;
    float road_Length = 30;
};

}  // namespace knife
