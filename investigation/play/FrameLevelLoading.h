// FrameLevelLoading: the short loading screen before a level.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameLevelLoading : public FrameOf<FrameLevelLoading> {};

}  // namespace investigation
