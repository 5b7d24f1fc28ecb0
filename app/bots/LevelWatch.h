// LevelWatch: what a person sees open on the screen, as one line each time it changes: the scene
// loaded, a knife run started, an investigation level open with its points where they show. The
// page writes these lines to its console (log=1), so a test can tap what a person would tap.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"

namespace investigation {
class GameModel;
}

namespace app {

class LevelWatch {
public:
    // Gets each line: the kind ("scene", "level") and its JSON.
    explicit LevelWatch(std::function<void(const std::string& kind, const std::string& json)> line)
        : line_(std::move(line)) {}

    // Call after each frame.
    //   scene {"name":"knife"}
    //   level {"game":"knife","level":3}
    //   level {"game":"investigation","book":1,"chapter":1,"level":1,
    //          "points":[{"top":{"x":..,"y":..},"bottom":{"x":..,"y":..}},...]}
    // Points are in the same game pixels as the input lines (origin bottom left), one entry per
    // point of the level, in the level's order; the level line comes once the level takes taps and
    // its pictures stand still.
    //   found {"point":2,"found":1,"of":5}
    // for each point found after that.
    void AfterFrame();

private:
    std::function<void(const std::string&, const std::string&)> line_;
    std::string scene_;
    bool knifeRunning_ = false;
    platform::Ref<investigation::GameModel> level_;
    // The points of the level opening, as the frame before showed them.
    nlohmann::json settling_;
    size_t found_ = 0;
};

}  // namespace app
