/*
 * Merges tallies by name and by level, while play records are simply appended.
 */
#include "app/bots/Bot.h"

namespace app {

void BotTallies::Count(const std::string& name, int value) {
    for (auto& [have, count] : counts) {
        if (have == name) {
            count += value;
            return;
        }
    }
    // A zero value still adds its name, fixing its place in the order.
    counts.emplace_back(name, value);
}

void BotTallies::Add(const BotTallies& other) {
    for (const auto& [name, value] : other.counts) Count(name, value);
    for (const auto& [level, runs] : other.levels) {
        // A level first met here starts from zeros.
        LevelRuns& at = levels[level];
        at.runs += runs.runs;
        at.failed += runs.failed;
        at.greedy += runs.greedy;
    }
    plays.insert(plays.end(), other.plays.begin(), other.plays.end());
}

}  // namespace app
