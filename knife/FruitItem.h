// FruitItem: the root of a placed fruit; numbers its slices at start-up and puts them back for reuse.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class Piece;

class FruitItem : public platform::ComponentOf<FruitItem> {
public:
    void Start() override;

    // Every slice kinematic and back in its place.
    void ChildPositionReset();
    // Hands this fruit back to the object pool.
    void AutoRecycleObj();

private:
    std::vector<platform::Vector3> listP;
    std::vector<platform::Ref<Piece>> listObj;
    platform::Ref<platform::Transform> parents;
};

}  // namespace knife
