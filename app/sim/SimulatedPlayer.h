// SimulatedPlayer: one player of the balance simulator: a skill drawn from the seed, then sessions of
// headless play through the real game with breaks between them, counted and sampled every minute.
#pragma once

#include <cstdint>
#include <string>

#include "app/sim/SimulatedResult.h"

namespace app {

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
