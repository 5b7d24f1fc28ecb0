// FrameQuitApp: the quit-the-game screen; what it shows comes with the scene.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameQuitApp : public FrameOf<FrameQuitApp> {};

}  // namespace investigation
