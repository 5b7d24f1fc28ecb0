// AniTime: marks one piece of a composed animation and times its moves in and out.
#pragma once

#include "platform/core/Component.h"

namespace investigation {

class AniTime : public platform::ComponentOf<AniTime> {
public:
    // Seconds of the piece's move and spin, in and out alike.
    float duration = 1;
    // Seconds from the start of the in-timeline to this piece's start.
    float inDelay = 0;
    // With autoOut: the pause between arriving and leaving. Otherwise: when the piece starts
    // leaving in the out-timeline.
    float outDelay = 0;
    // The piece leaves again by itself once it has come in.
    bool autoOut = false;
};

}  // namespace investigation
