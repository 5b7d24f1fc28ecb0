// SimulationTuning: the balance numbers a simulation may override by name (--set NAME=VALUE).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

class SimulationTuning {
public:
    // Applies each NAME=VALUE to the game's tuning table; false, with one line in `error` naming the
    // known names, for an unknown name or a value that is not a number in the name's range.
    static bool Apply(const std::string& game, const std::vector<std::string>& sets, std::string& error);
    // Every name of the game's table with the value in force, as text, in table order.
    static std::vector<std::pair<std::string, std::string>> Values(const std::string& game);
    // The names of the game's table, separated by ", ".
    static std::string Names(const std::string& game);
};

}  // namespace app
