// FrameLevelList: the levels of the chosen chapter.
#pragma once

#include "investigation/services/FrameBase.h"

namespace investigation {

class FrameLevelList : public FrameOf<FrameLevelList> {
public:
    // The chapter whose levels are listed.
    int chapterIndex = 0;
};

}  // namespace investigation
