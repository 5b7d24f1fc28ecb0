// FramePause: the pause popup of a level.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FramePause : public FrameOf<FramePause> {};

}  // namespace investigation
