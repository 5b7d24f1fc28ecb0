// FrameLive: the lives screen: refill for coins or one life for a video.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameLive : public FrameOf<FrameLive> {};

}  // namespace investigation
