// AniRotate: the whole turns an animated piece spins while it comes in.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace investigation {

class AniRotate : public platform::ComponentOf<AniRotate> {
public:
    // Full turns about Z; negative turns spin the other way.
    int32_t speed = 1;
};

}  // namespace investigation
