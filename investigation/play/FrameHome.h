// FrameHome: the investigation game's home screen.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameHome : public FrameOf<FrameHome> {};

}  // namespace investigation
