// InvestigationTour: the investigation game's part of the screen tour: the daily gift, home, shop,
// lives, settings, the book, chapter and level lists, a story, a two-picture level with its clue,
// pause and report popups, the win ending, the loading screen, the time-up popup, the full-screen ad
// a lost level brings and the failure ending, a single-picture level and a night level.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Button;
}

namespace app {

class InvestigationTour {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        float settle;
        std::string picture;  // saved before act, when not empty
        std::function<void()> act;
        // The picture is saved only while this holds (always when it is empty).
        std::function<bool()> pictureWhen;
    };

    std::vector<Step> Steps();
    // A tap the tour asked for, once: pressed for one frame where a finger would.
    bool TakeTap(platform::Vector2& at);

private:
    void PlayLevel(int book, int chapter, int level);
    void Press(const platform::Button* button);
    std::optional<platform::Vector2> tap_;
};

}  // namespace app
