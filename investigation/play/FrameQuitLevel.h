// FrameQuitLevel: the confirmation before leaving a level at the cost of a life.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameQuitLevel : public FrameOf<FrameQuitLevel> {};

}  // namespace investigation
