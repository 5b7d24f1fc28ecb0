// FrameAnimation: the chapter's story animation played before its first level.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameAnimation : public FrameOf<FrameAnimation> {};

}  // namespace investigation
