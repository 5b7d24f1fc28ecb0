// FrameFindClue: the popup that shows a clue a found point revealed.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameFindClue : public FrameOf<FrameFindClue> {};

}  // namespace investigation
