// SimulationPlots: the report's PNG plots, drawn by gnuplot from data files written beside them.
#pragma once

#include <string>
#include <vector>

#include "app/sim/SimulatedPlayer.h"

namespace app {

class SimulationPlots {
public:
    // Writes the data and the gnuplot scripts into folder/plots and runs gnuplot there; the names of
    // the PNG files made. Without gnuplot, one line on stderr and none.
    static std::vector<std::string> Draw(const std::string& game, double hours,
                                         const std::vector<SimulatedResult>& players, const std::string& folder);
};

}  // namespace app
