// SimulationReport: the balance report of a simulation: summary.md, players.csv, plays.csv and the
// plots, written from a SimulationSummary while the players stream through, one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/ReportFile.h"
#include "app/sim/SimulatedPlayer.h"
#include "app/sim/SimulationSummary.h"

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

    // A report being written: players are added in ascending index order, each written to the tables
    // and counted into the summary and then dropped, so a report of any number of players needs the
    // memory of one.
    class Writer {
    public:
        Writer(const std::string& game, double hours, const std::string& folder);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        // False (after a line on stderr) when the tables cannot be written.
        bool Add(const SimulatedResult& player);
        int64_t players() const { return summary_.players(); }
        // Ends the tables and writes summary.md, the plots, run.json and histograms.txt; false (after
        // a line on stderr) when a file cannot be written.
        bool Finish(const Run& run);

    private:
        std::string folder_;
        SimulationSummary summary_;
        ReportFile players_, plays_;
        // The players' table's columns when its header was written (later players may bring more).
        size_t headerColumns_ = 0;
        bool ok_ = true;
        bool finished_ = false;
    };

    // Writes the report of these players into folder (as a Writer fed with them).
    static bool Write(const Run& run, const std::vector<SimulatedResult>& players, const std::string& folder);
    // Reads the shards' folders and writes one report of all their players into folder, as one run
    // of them all would: the summaries added, the tables joined in player order. False, with the
    // reason, when the shards do not belong to one run (another game, seed, hours or tuning, players
    // in two shards) or cannot be read.
    static bool Merge(const std::vector<std::string>& shards, const std::string& folder, std::string& error);

    // The skill band of a talent from 0 to 1: 0 low, 1 middle, 2 high (thirds).
    static int Band(double talent);
    static const char* BandName(int band);
    // The p-th quantile (0 to 1) of the values, by linear interpolation; 0 for none.
    static double Quantile(const std::vector<double>& values, double p);
};

}  // namespace app
