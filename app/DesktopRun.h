// The desktop loop: a window, the mouse as the finger, sound, simulated ads on screen, P for a
// screenshot.
#pragma once

#include "app/AppOptions.h"

namespace app {

// Returns the process exit code; 2 when no window could be opened (the caller may fall back).
int RunDesktop(const AppOptions& options);

}  // namespace app
