// CameraFollow: the camera rig travelling along the track and recycling road behind it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class RoadManager;

class CameraFollow : public platform::ComponentOf<CameraFollow> {
public:
    void Start() override;
    void FixedUpdate() override;
    void setSpeed(int i);

    platform::Ref<RoadManager> roadManager;
    float speed = 2.2f;
    int creatRoadDis = 10;
    platform::Ref<platform::Transform> path1;
    platform::Ref<platform::Transform> path2;
    platform::Ref<platform::Transform> leftMove;

private:
    platform::Vector3 dir{0, 0, 1};
    float length = 0;
};

}  // namespace knife
