// SimulationRun: `--simulate GAME`: many simulated players, each in a process of its own (the engine
// is one per process), run by a pool of worker threads, then the balance report.
#pragma once

#include "app/cli/AppOptions.h"

namespace app {

// The whole simulation (or, with --sim-player, the one player a worker asked for); the exit code:
// 2 for options that cannot run, 1 when players failed or the report could not be written.
// With --players-from / --players-to, only that shard of the players plays, each as in the whole run.
int RunSimulation(const AppOptions& options);

// `--report-from DIR... --out DIR`: one report of the shards' players; 2 when they do not merge.
int MergeSimulationReports(const AppOptions& options);

}  // namespace app
