// ScreenTour: a headless walk through both games' screens that saves a picture of each (the splash,
// the knife menu, shop, album, a run with its HUD, the success, reward and failure screens; then the
// investigation home, levels of both kinds, a night level's opening, the clue and time-up popups and
// a story animation).
#pragma once

#include <functional>
#include <string>

#include "app/cli/AppOptions.h"

namespace platform {
class SdlRenderer;
}

namespace app {

// Writes <folder>/<screen>.png for each screen reached within the time limit; returns the exit code.
int RunScreenTour(const AppOptions& options, const std::string& folder);

// What the tour does at each screen it stops at, with the renderer that draws it.
using TourVisit = std::function<void(const std::string& screen, platform::SdlRenderer& renderer)>;
// The same walk on a surface of width x height pixels, calling visit at each screen.
int RunScreenTour(const AppOptions& options, int width, int height, const TourVisit& visit);

}  // namespace app
