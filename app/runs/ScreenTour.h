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
// atPicture, when given, is called after each picture is saved, with the renderer that drew it (a
// benchmark times the screens there).
int RunScreenTour(const AppOptions& options, const std::string& folder,
                  const std::function<void(const std::string& picture, platform::SdlRenderer& renderer)>& atPicture = {});

}  // namespace app
