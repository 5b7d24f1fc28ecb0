// LayoutCheck: `--check-layout`: the screen tour's stops at three screen shapes, each screen's texts
// and buttons checked against what cuts, hides or shrinks them as a player would see it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"

namespace app {

// Where a text's lines land when it is drawn: its pixel size and each line's rectangle (screen
// pixels, origin bottom-left, as the draw list's).
struct TextPlacement {
    int pixels = 0;
    std::vector<platform::Rect> lines;
};
using PlaceText = std::function<TextPlacement(const platform::DrawItem& text)>;

struct LayoutRules {
    // The smallest text a player reads comfortably on this screen, in pixels.
    float readablePixels = 10;
    // Overlaps and overhangs smaller than this, in pixels, are antialiasing, not layout.
    float slack = 2;
};

// The problems of one drawn screen, a line each. `canvases` is what the UI draws, in order;
// `overlay` what is drawn over it (the banner, a running ad), in the same pixels.
std::vector<std::string> FindLayoutProblems(const platform::DrawList& canvases, const platform::DrawList& overlay,
                                            const PlaceText& place, const LayoutRules& rules);

// Visits every screen of both games at 540 x 960, 390 x 844 and 1280 x 720 and prints one line per
// problem; 0 when there is none, 1 otherwise.
int RunLayoutCheck(const AppOptions& options);

}  // namespace app
