// FrameEndingWin: the win ending: the chapter's clues found so far and the coin award.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameEndingWin : public FrameOf<FrameEndingWin> {};

}  // namespace investigation
