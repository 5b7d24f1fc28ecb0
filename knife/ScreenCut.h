// ScreenCut: the P key saves a screenshot named after the local time into the "ScreenShot" folder.
#pragma once

#include "platform/core/Component.h"

namespace knife {

class ScreenCut : public platform::ComponentOf<ScreenCut> {
public:
    void Update() override;
};

}  // namespace knife
