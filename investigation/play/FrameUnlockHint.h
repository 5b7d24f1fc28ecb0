// FrameUnlockHint: the offer to unlock hints for the level with a video.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameUnlockHint : public FrameOf<FrameUnlockHint> {};

}  // namespace investigation
