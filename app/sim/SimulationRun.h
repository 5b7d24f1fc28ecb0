// SimulationRun: `--simulate GAME`: many simulated players, each in a process of its own (the engine
// is one per process), run by a pool of worker threads, then the balance report.
#pragma once

#include "app/cli/AppOptions.h"

namespace app {

// The whole simulation (or, with --sim-player, the one player a worker asked for); the exit code:
// 2 for options that cannot run, 1 when players failed or the report could not be written.
int RunSimulation(const AppOptions& options);

}  // namespace app
