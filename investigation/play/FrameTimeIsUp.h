// FrameTimeIsUp: the popup when a level's clock runs out: buy time or give up.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameTimeIsUp : public FrameOf<FrameTimeIsUp> {};

}  // namespace investigation
