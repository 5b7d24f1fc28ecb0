// RoadManager: the three road segments, the rearmost recycled to the front as the rig travels.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class RoadManager : public platform::ComponentOf<RoadManager> {
public:
    void Start() override;

    // Moves the rearmost segment ahead of the frontmost one.
    void CloseRoad();
    void CreatorFruits() {}

    int ClosedIndex() const { return closedIndex; }
    int BornIndex() const { return bornIndex; }

    std::array<platform::Ref<platform::GameObject>, 3> roads;
    platform::Ref<platform::Transform> parents;
    platform::Ref<platform::Transform> path1;
    platform::Ref<platform::Transform> path2;
    float road_Length = 30;

private:
    bool Complete() const;

    int closedIndex = 2;
    int bornIndex = 0;
    platform::Vector3 dir{0, 0, 1};
};

}  // namespace knife
