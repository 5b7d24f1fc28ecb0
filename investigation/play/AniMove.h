// AniMove: where an animated piece comes in to (end) and goes back to (start, where it was placed).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace investigation {

class AniMove : public platform::ComponentOf<AniMove> {
public:
    // Overwritten when the component is created with the object's local x and y.
    platform::Vector2 start{0, 0};
    // The local position the piece comes in to.
    platform::Vector2 end{0, 0};

    void Awake() override;
};

}  // namespace investigation
