// FrameEndingFail: the failure ending: a life lost, replay or back.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameEndingFail : public FrameOf<FrameEndingFail> {};

}  // namespace investigation
