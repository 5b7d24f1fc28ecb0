// FrameFirstOfDay: the daily coin gift.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameFirstOfDay : public FrameOf<FrameFirstOfDay> {};

}  // namespace investigation
