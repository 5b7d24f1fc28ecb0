// SimulatedResult: what one simulated player did; written by the player's process, read by the report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/bots/Bot.h"

namespace app {

struct SimulatedResult {
    struct Sample {
        int minute = 0;
        // Knife: the stored level; investigation: the levels won at least once so far.
        int level = 0;
        int coins = 0;
        int skins = 0;
    };
    std::string game;
    int index = 0;
    uint64_t seed = 0;
    // The skill and the totals, by name, in the order of the players' table.
    std::vector<std::pair<std::string, double>> values;
    std::vector<Sample> series;
    // Knife: the minute of play at which the player owned n + 1 knives.
    std::vector<int> skinMinutes;
    std::map<int, LevelRuns> levels;
    std::vector<LevelPlay> plays;

    double Value(const std::string& name) const;
    void Set(const std::string& name, double value);
};

}  // namespace app
