// SimulatedPlayer: one player of the balance simulator: a skill drawn from the seed, then sessions of
// headless play through the real game with breaks between them, counted and sampled every minute.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/InvestigationBot.h"

namespace app {

// What one simulated player did; written by the player's process, read by the report.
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
    std::map<int, AutoplayBot::Stats::LevelRuns> levels;
    std::vector<InvestigationBot::Stats::Play> plays;

    double Value(const std::string& name) const;
    void Set(const std::string& name, double value);
};

class SimulatedPlayer {
public:
    struct Plan {
        std::string game = "knife";
        int index = 0;
        // The seed of the whole simulation; each player's own is drawn from it and the index.
        uint64_t runSeed = 1;
        double hours = 2;
        std::string dataDir;
        // A player exactly as a single autoplay run plays: the bot's own skill, one session of all
        // the hours, and the run's seed used as it is (the check that both agree).
        bool asAutoplay = false;
    };

    static uint64_t PlayerSeed(uint64_t runSeed, int index);
    // Plays the plan in this process (the engine is one per process: one player at a time).
    static SimulatedResult Run(const Plan& plan);

    static std::string Write(const SimulatedResult& result);
    // False when the text is not a whole result.
    static bool Read(const std::string& text, SimulatedResult& result);
};

}  // namespace app
