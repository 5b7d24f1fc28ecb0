// ScreenReading: what a player sees of the knife panels — which panel shows, where a button that
// takes taps sits on screen, a number written on a panel. Shared by the autoplay bot and the tour.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace app {

// The panel object of that name, when it is showing.
platform::GameObject* ShownPanel(const char* name);
// The screen centre of the button at `path` under `root`, when it shows and takes taps.
bool TappableButton(const platform::GameObject& root, const std::string& path, platform::Vector2& at);
// A whole number written by the text at `path` under `root` (a payout), or 0.
int ShownNumber(const platform::GameObject& root, const std::string& path);

}  // namespace app
