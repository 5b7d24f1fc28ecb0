// SimulationSummary: what the balance report shows, as counts and histograms that add up: built player
// by player, merged shard by shard, and read back from a shard's folder. A whole run and the merge of
// its shards add the same integers, so both give the same figures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/SimulatedResult.h"

namespace app {

// The values seen and how often, one bin per distinct value (kept exact: the simulator's figures are
// integers, integers over one of the few lengths a player's play can have, or clock readings in frame
// steps, so the bins are as many as the values the game can produce, not as the players).
class Histogram {
public:
    void Add(double value, int64_t count = 1);
    void Merge(const Histogram& other);
    int64_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // The p-th quantile (0 to 1) of the values, by linear interpolation between the two nearest
    // ranks; 0 for none.
    double Quantile(double p) const;
    // The sum of the values over their count, added value by value in ascending order; 0 for none.
    double Mean() const;
    // The values in ascending order, each with its count.
    const std::vector<std::pair<double, int64_t>>& Bins() const;

private:
    void Settle() const;
    // The value at rank r (0 to count - 1) of the sorted values.
    double At(int64_t rank) const;

    mutable std::vector<std::pair<double, int64_t>> bins_;
    // Values added since the bins were last sorted in (a batch keeps adding one cheap).
    mutable std::vector<std::pair<double, int64_t>> pending_;
    int64_t count_ = 0;
};

class SimulationSummary {
public:
    // A figure: its name and up to three integers (a band, a minute, a level...).
    struct Key {
        std::string name;
        int a = 0, b = 0, c = 0;
        auto operator<=>(const Key&) const = default;
    };

    SimulationSummary() = default;
    SimulationSummary(std::string game, double hours);

    // Adds one player; players come in ascending index order.
    void Add(const SimulatedResult& player);
    // Adds a summary of later players (a shard after this one); false, with the reason, when it is
    // of another game or length of play.
    bool Merge(const SimulationSummary& other, std::string& error);

    const std::string& game() const { return game_; }
    double hours() const { return hours_; }
    // The minute of play of the last sample each player has (the report's end of play).
    int endMinute() const;
    int64_t players() const;
    int64_t Players(int band) const { return Count({"players", band}); }
    // The value names of the players' table, in the order first seen.
    const std::vector<std::string>& columns() const { return columns_; }
    // A value of the first player (the one with the lowest index).
    double FirstPlayerValue(const std::string& name) const;

    int64_t Count(const Key& key) const;
    // The histogram of a figure (an empty one when no player had it).
    const Histogram& Hist(const Key& key) const;
    // A figure over the players of a band, or of all bands for band -1; key.a is the band.
    Histogram InBand(Key key, int band) const;
    // The figures of one name, in the order of their integers.
    std::vector<std::pair<Key, int64_t>> Counts(const std::string& name) const;

    std::string Write() const;
    // False when the text is not a whole summary.
    bool Read(const std::string& text);

private:
    void AddCount(const Key& key, int64_t value) { counts_[key] += value; }
    void AddValue(const Key& key, double value) { histograms_[key].Add(value); }
    void AddKnife(const SimulatedResult& p, int band);
    void AddInvestigation(const SimulatedResult& p, int band);

    std::string game_;
    double hours_ = 0;
    std::vector<std::string> columns_;
    int firstIndex_ = -1;
    std::vector<std::pair<std::string, double>> firstValues_;
    std::map<Key, int64_t> counts_;
    std::map<Key, Histogram> histograms_;
};

}  // namespace app
