// WorldPose: a transform's position, rotation and lossy scale in world space, as one value.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// Composed the way Transform composes a child under its parent.
struct WorldPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
};

}  // namespace platform
