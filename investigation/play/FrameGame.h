// FrameGame: the screen on which a level is played.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameGame : public FrameOf<FrameGame> {};

}  // namespace investigation
