// FrameReport: the feedback popup.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameReport : public FrameOf<FrameReport> {};

}  // namespace investigation
