// FrameSettings: the music and sound switches.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameSettings : public FrameOf<FrameSettings> {};

}  // namespace investigation
