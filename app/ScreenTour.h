// ScreenTour: a headless walk through the knife game's screens that saves a picture of each (the
// splash, the menu, the shop, the album, a run with its HUD, the success, reward and failure screens).
#pragma once

#include <string>

#include "app/AppOptions.h"

namespace app {

// Writes <folder>/<screen>.png for each screen reached within the time limit; returns the exit code.
int RunScreenTour(const AppOptions& options, const std::string& folder);

}  // namespace app
