// FruitCreator: places fruit, obstacles and the finish board along the track.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class FruitCreator : public platform::ComponentOf<FruitCreator> {
public:
    bool Complete1() const { return complete; }
    void Complete1(bool v) { complete = v; }
    void setSpeed(int i);

    platform::Ref<platform::GameObject> Parent;
    platform::Ref<platform::Transform> path1;
    platform::Ref<platform::Transform> path2;
    platform::Ref<platform::Transform> fruit;
    float dis = 3;
    float speed = 2.4f;

private:
    bool complete = false;
};

}  // namespace knife
