// InvestigationTour: the investigation game's part of the screen tour: home, a two-picture level, a
// clue popup, the time-up popup, a single-picture level, a night level's opening and a story.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace app {

class InvestigationTour {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        float settle;
        std::string picture;  // saved before act, when not empty
        std::function<void()> act;
    };

    std::vector<Step> Steps();
    // A tap the tour asked for, once: pressed for one frame where a finger would.
    bool TakeTap(platform::Vector2& at);

private:
    void PlayLevel(int book, int chapter, int level);
    std::optional<platform::Vector2> tap_;
};

}  // namespace app
