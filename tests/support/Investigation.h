// The investigation game opened in a test as a player reaches it: the launch scene first, so the
// ad placements exist and have loaded, then the investigation scene.
#pragma once

#include <functional>

#include "tests/support/Harness.h"

namespace harness {

struct InvestigationStart {
    // How the simulated ad network behaves (an ad settings preset: "always", "never", "flaky").
    const char* ads = "always";
    // Today's daily gift taken before the scene loads, so no popup covers the home screen.
    bool giftTaken = true;
    // Writes the store before the scene reads it.
    std::function<void()> beforeLoad;
    // Frames run once the scene is loaded.
    int frames = 2;
};

// The ad layer outlives scene loads: called again in one test, it only loads the game's scene anew.
void OpenInvestigation(Harness& h, const InvestigationStart& start = {});

// Nothing but the home screen shows: every other screen and popup of the game is switched off, so a
// test opens exactly the screens it is about.
void ShowOnlyHome();

}  // namespace harness
