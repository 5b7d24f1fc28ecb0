// SimulationPlots: the report's PNG plots, drawn by gnuplot from data files written beside them.
#pragma once

#include <string>
#include <vector>

#include "app/sim/SimulationSummary.h"

namespace app {

class SimulationPlots {
public:
    // Writes the data and the gnuplot scripts into folder/plots and runs gnuplot there; the names of
    // the PNG files made. Without gnuplot, one line on stderr and none.
    static std::vector<std::string> Draw(const SimulationSummary& summary, const std::string& folder);
};

}  // namespace app
