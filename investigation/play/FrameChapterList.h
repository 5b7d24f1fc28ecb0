// FrameChapterList: the chapters of the chosen book.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameChapterList : public FrameOf<FrameChapterList> {};

}  // namespace investigation
