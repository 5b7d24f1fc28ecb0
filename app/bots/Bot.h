// Bot: a player for either game, as the runs drive it (headless, window, monkey, simulated player):
// it sets the finger before each frame, follows the game after it, and at the end says what it did
// in one line and in tallies a simulation sums over many bots. MakeBot gives the game's own.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Knife: per level, runs started (continues included), and runs ended by a gear, of which the
// player had chosen to chop through the gear (greedy) rather than lifted too late.
struct LevelRuns {
    int runs = 0;
    int failed = 0;
    int greedy = 0;
};

// Investigation: one record per level played to its outcome: where, the seconds on its clock, and how.
struct LevelPlay {
    int book = 0;
    int chapter = 0;
    int level = 0;
    float seconds = 0;
    bool won = false;
    int timeups = 0;
    int hints = 0;
    int wrong = 0;
    int bought = 0;
};

// What bots counted, summed over the bots that played one after another (each launch of a game
// has its own). Counts keep the order they were first added in: the order a report lists them.
struct BotTallies {
    std::vector<std::pair<std::string, int>> counts;
    std::map<int, LevelRuns> levels;
    std::vector<LevelPlay> plays;

    void Count(const std::string& name, int value);
    void Add(const BotTallies& other);
};

class Bot {
public:
    virtual ~Bot() = default;

    // Call before each frame: sets the finger for that frame.
    virtual void BeforeFrame() = 0;
    // Call after each frame: follows what happened in it.
    virtual void AfterFrame() = 0;
    // The one-line summary printed at the end of an autoplay run.
    virtual std::string ReportJson(float seconds) const = 0;
    // Log lines a headless autoplay run writes before that summary.
    virtual void LogSummary() const {}
    // Adds what this bot counted.
    virtual void AddTallies(BotTallies& to) const = 0;

    // True while the bot is in a run it must play to its end before another player takes the
    // finger (a knife run cannot be left mid-way).
    virtual bool inRun() const { return false; }
    // Runs the bot started without input because no screen offered a way (a replay cannot repeat them).
    virtual int startsWithoutInput() const { return 0; }
};

}  // namespace app
