// ComRotZ: turns its object about its own Z axis at a constant speed.
#pragma once

#include "platform/core/Component.h"

namespace investigation {

class ComRotZ : public platform::ComponentOf<ComRotZ> {
public:
    // Degrees per second.
    float speed = 90;

    void Update() override;
};

}  // namespace investigation
