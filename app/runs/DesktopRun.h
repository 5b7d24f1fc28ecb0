// The desktop loop: a window (of --window's size, the game letterboxed in its portrait shape), the
// mouse as the finger, sound, simulated ads on screen, P for a screenshot, and with --autoplay the
// game's bot playing where a person can watch it.
#pragma once

#include "app/cli/AppOptions.h"

namespace app {

// Returns the process exit code; 2 when no window could be opened (the caller may fall back).
int RunDesktop(const AppOptions& options);

}  // namespace app
