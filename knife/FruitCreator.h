// FruitCreator: places fruit, obstacles and the finish board along the track.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class FruitCreator : public platform::ComponentOf<FruitCreator> {
public:
    void Start() override;
    void FixedUpdate() override;

    // True once the finish board is placed: nothing more is placed until it is cleared.
    bool Complete1() const { return complete; }
    void Complete1(bool v) { complete = v; }
    void setSpeed(int i);

    // The placement point, for the scene's tools and tests.
    const platform::Vector3& PlacementPoint() const { return pos; }

    platform::Ref<platform::GameObject> Parent;
    platform::Ref<platform::Transform> path1;
    platform::Ref<platform::Transform> path2;
    platform::Ref<platform::Transform> fruit;
    float dis = 3;
    float speed = 2.4f;
    // The placement point runs faster than the rig; it waits while it is this far (in units along
    // the track) ahead of `fruit`, so a long run keeps a bounded stretch of placed objects. 0: no
    // limit. The placement marker must travel with the rig for the limit to mean anything.
    float maxLead = 0;

private:
    void DrawObstacleInterval();
    void PlaceObstacle();
    void PlaceFruit();
    platform::Transform* ParentTransform() const;

    platform::Vector3 dir{0, 0, 1};
    float length = 0;
    platform::Vector3 pos{0, 0, 0};
    int index = 0;
    int targetindex = 0;
    bool complete = false;
};

}  // namespace knife
