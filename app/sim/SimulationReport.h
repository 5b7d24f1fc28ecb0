// SimulationReport: the balance report of a simulation: summary.md, players.csv and the plots.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimulatedPlayer.h"

namespace app {

class SimulationReport {
public:
    struct Run {
        std::string game;
        int players = 0;
        double hours = 0;
        uint64_t seed = 0;
        int jobs = 0;
        double seconds = 0;
        std::vector<std::pair<std::string, std::string>> tuning;
        // The shard's players, from to to - 1 (to 0: all of them).
        int from = 0;
        int to = 0;
    };

    // Writes the report into folder: summary.md, players.csv, plays.csv (one row per play, or per
    // knife level), the plots, and what a merge reads back (run.json, results.txt); false (after a
    // line on stderr) when a file cannot be written. Missing plots (no gnuplot) are logged and do not
    // fail the report.
    static bool Write(const Run& run, const std::vector<SimulatedResult>& players, const std::string& folder);
    // Reads the shards' folders and writes one report of all their players into folder, as one run
    // of them all would; false, with the reason, when the shards do not belong to one run (another
    // game, seed, hours or tuning, a player twice) or cannot be read.
    static bool Merge(const std::vector<std::string>& shards, const std::string& folder, std::string& error);

    // The skill band of a talent from 0 to 1: 0 low, 1 middle, 2 high (thirds).
    static int Band(double talent);
    static const char* BandName(int band);
    // The p-th quantile (0 to 1) of the values, by linear interpolation; 0 for none.
    static double Quantile(std::vector<double> values, double p);
    // The sample at a minute, or the last one before it (the player stopped sooner).
    static const SimulatedResult::Sample* At(const SimulatedResult& player, int minute);
};

}  // namespace app
