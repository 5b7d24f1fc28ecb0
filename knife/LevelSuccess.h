// LevelSuccess: the end of both celebrations — the next level is stored and the scene reloads.
#pragma once

#include "platform/routine/Routine.h"

namespace knife {

// One second after it starts: "LEVEL" + 1, reload of the knife game scene, the success panel.
platform::Routine LevelSuccessRoutine();

}  // namespace knife
