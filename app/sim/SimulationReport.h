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
    };

    // Writes the report into folder; false (after a line on stderr) when a file cannot be written.
    // Missing plots (no gnuplot) are logged and do not fail the report.
    static bool Write(const Run& run, const std::vector<SimulatedResult>& players, const std::string& folder);

    // The skill band of a talent from 0 to 1: 0 low, 1 middle, 2 high (thirds).
    static int Band(double talent);
    static const char* BandName(int band);
    // The p-th quantile (0 to 1) of the values, by linear interpolation; 0 for none.
    static double Quantile(std::vector<double> values, double p);
    // The sample at a minute, or the last one before it (the player stopped sooner).
    static const SimulatedResult::Sample* At(const SimulatedResult& player, int minute);
};

}  // namespace app
