// Sections: the histogram; one player's figures for each game; merging; the summary as text.
#include "app/sim/SimulationSummary.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "app/sim/SimulationReport.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/services/PlayerModel.h"

namespace app {
namespace {

// Write puts this line first and Read refuses any text that starts otherwise, so a changed line
// format needs a changed text here.
constexpr const char* kSummaryMagic = "fingertip-simulation-summary 1";
// Values added between two sorts of a histogram's bins.
constexpr size_t kPendingValues = 256;

// The per-hour figures of each game's tables: totals of the players' table over their hours of play.
const std::vector<std::string> kKnifePerHour{"earned_wins",   "earned_boxes",    "spent_roulettes", "roulettes",
                                             "interstitials", "rewarded_videos", "revives_declined"};
const std::vector<std::string> kInvestigationPerHour{
    "levels",      "won",          "lost",          "timeups",         "hints",       "time_bought",
    "life_videos", "lives_bought", "interstitials", "rewarded_videos", "award_videos"};

// Seventeen significant digits bring a double back exactly, so a value read from a shard still
// falls into the same bin, and Merge can compare hours with !=.
std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Coins a player spent on time: each play's purchases at their prices.
double SpentOnTime(const SimulatedResult& p) {
    const investigation::InvestigationTuning& t = investigation::InvestigationTuning::Current();
    double spent = 0;
    for (const auto& play : p.plays) {
        // The step is added once, not per purchase: at a price of 100 and a step of 50, three
        // purchases cost 100 + 150 + 150 = 400.
        for (int i = 0; i < play.bought; ++i) spent += i == 0 ? t.timePrice : t.timePrice + t.timePriceStep;
    }
    return spent;
}

}  // namespace

// Counts below 1 are dropped, so each bin holds at least one value. count_ is current at once,
// while the value itself may wait in pending_.
void Histogram::Add(double value, int64_t count) {
    if (count <= 0) return;
    pending_.emplace_back(value, count);
    count_ += count;
    if (pending_.size() >= kPendingValues) Settle();
}

// Bins() settles the other histogram first, so its waiting values come along. Merging a histogram
// with itself changes nothing.
void Histogram::Merge(const Histogram& other) {
    if (&other == this || other.Empty()) return;
    const auto& theirs = other.Bins();
    pending_.insert(pending_.end(), theirs.begin(), theirs.end());
    count_ += other.count_;
    Settle();
}

// Sorts the values added since the last time in with the bins, one bin per distinct value.
void Histogram::Settle() const {
    // Const, yet it rewrites the mutable members: a reference from Bins() shows later values only
    // after the next settling, and threads reading one histogram need a lock.
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end());
    std::vector<std::pair<double, int64_t>> merged;
    merged.reserve(bins_.size() + pending_.size());
    std::merge(bins_.begin(), bins_.end(), pending_.begin(), pending_.end(), std::back_inserter(merged));
    size_t out = 0;
    // Equal values are now neighbours and are folded in place; out never passes i. Bins (1,2)
    // (3,1) with pending (1,1) (2,1) become (1,3) (2,1) (3,1).
    for (size_t i = 0; i < merged.size(); ++i) {
        if (out > 0 && merged[out - 1].first == merged[i].first) {
            merged[out - 1].second += merged[i].second;
        } else {
            merged[out++] = merged[i];
        }
    }
    merged.resize(out);
    merged.shrink_to_fit();
    bins_ = std::move(merged);
    // Many histograms wait for few values each: none keeps a batch's room.
    pending_ = {};
}

const std::vector<std::pair<double, int64_t>>& Histogram::Bins() const {
    Settle();
    return bins_;
}

// Reads bins_ as they are, so the caller settles first. With bins (1,3) (2,1), ranks 0 to 2 give 1
// and rank 3 gives 2.
double Histogram::At(int64_t rank) const {
    int64_t below = 0;
    for (const auto& [value, n] : bins_) {
        below += n;
        if (rank < below) return value;
    }
    return bins_.empty() ? 0 : bins_.back().first;
}

double Histogram::Quantile(double p) const {
    if (count_ == 0) return 0;
    Settle();
    // For 10, 20, 30, 40 and p = 0.5 this is 1.5, so the result lies halfway between ranks 1 and
    // 2: 25. At p = 1 both ranks are the last one.
    const double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(count_ - 1);
    const auto lo = static_cast<int64_t>(std::floor(at));
    const int64_t hi = std::min(count_ - 1, lo + 1);
    const double low = At(lo);
    return low + (At(hi) - low) * (at - static_cast<double>(lo));
}

// Summed from the sorted bins instead of kept as a running total, so the rounding does not depend
// on the order in which players or shards were added.
double Histogram::Mean() const {
    if (count_ == 0) return 0;
    double sum = 0;
    for (const auto& [value, n] : Bins()) sum += value * static_cast<double>(n);
    return sum / static_cast<double>(count_);
}

SimulationSummary::SimulationSummary(std::string game, double hours) : game_(std::move(game)), hours_(hours) {}

// Rounded, as a fractional number of hours times 60 can land just below the whole minute.
int SimulationSummary::endMinute() const { return static_cast<int>(std::lround(hours_ * 60)); }

// The bands are 0 to 2, as in InBand; another band would have to be added in both places.
int64_t SimulationSummary::players() const { return Players(0) + Players(1) + Players(2); }

// An unknown name gives 0, which the caller cannot tell from a value that is 0.
double SimulationSummary::FirstPlayerValue(const std::string& name) const {
    for (const auto& [n, v] : firstValues_) {
        if (n == name) return v;
    }
    return 0;
}

void SimulationSummary::Add(const SimulatedResult& p) {
    for (const auto& [name, v] : p.values) {
        if (std::find(columns_.begin(), columns_.end(), name) == columns_.end()) columns_.push_back(name);
    }
    // Only the first call sets these, which is why players must come in ascending order; Merge
    // compares the indices instead.
    if (firstIndex_ < 0) {
        firstIndex_ = p.index;
        firstValues_ = p.values;
    }
    const int band = SimulationReport::Band(p.Value("talent"));
    AddCount({"players", band}, 1);
    // The level and the balance at every minute; a player who stopped sooner stays at the last sample.
    if (!p.series.empty()) {
        // Both ends count, so one hour gives 61 samples. A series of 31 samples repeats its last
        // one for minutes 31 to 60; an empty series adds nothing.
        for (int m = 0; m <= endMinute(); ++m) {
            const auto& s =
                p.series[static_cast<size_t>(std::min<int64_t>(m, static_cast<int64_t>(p.series.size()) - 1))];
            // The band goes into a and the minute into b, so InBand can pool this figure; coins_at
            // has its minute in a and must be read with Hist.
            AddValue({"level_at", band, m}, s.level);
            AddValue({"coins_at", m}, s.coins);
        }
    }
    // The floor keeps a player with no time played from dividing by zero.
    const double hours = std::max(1e-9, p.Value("hours"));
    for (const std::string& name : game_ == "knife" ? kKnifePerHour : kInvestigationPerHour)
        AddValue({"hour_" + name, band}, p.Value(name) / hours);
    AddValue({"coins", band}, p.Value("coins"));
    if (game_ == "knife") {
        AddKnife(p, band);
    } else {
        AddInvestigation(p, band);
    }
}

void SimulationSummary::AddKnife(const SimulatedResult& p, int) {
    for (size_t n = 1; n < p.skinMinutes.size(); ++n) AddValue({"owned_minute", static_cast<int>(n)}, p.skinMinutes[n]);
    // A count of 0 still creates its key, so Counts("knife_failed") also lists the levels nobody
    // failed.
    for (const auto& [level, l] : p.levels) {
        AddCount({"knife_runs", level}, l.runs);
        AddCount({"knife_failed", level}, l.failed);
        AddCount({"knife_greedy", level}, l.greedy);
    }
}

void SimulationSummary::AddInvestigation(const SimulatedResult& p, int band) {
    const investigation::InvestigationTuning& t = investigation::InvestigationTuning::Current();
    const double hours = std::max(1e-9, p.Value("hours"));
    const double onTime = SpentOnTime(p);
    const double onLives = p.Value("lives_bought") * t.livesRefillCoins;
    // Income is worked back from the final balance: a start of 100, an end of 250, 60 spent on
    // time and 40 on lives mean 250 earned. Spending is priced by the tuning in force now, so it
    // must be the one the player played with.
    AddValue({"earned", band}, (p.Value("coins") - investigation::PlayerModel::StartCoin + onTime + onLives) / hours);
    AddValue({"spent_time", band}, onTime / hours);
    AddValue({"spent_lives", band}, onLives / hours);
    const bool storyDone = p.Value("story_done_minute") >= 0;
    // A negative minute means the story was not finished, so this histogram's Count is the number
    // of players who finished it.
    if (storyDone) AddValue({"story_done_minute"}, p.Value("story_done_minute"));
    for (const auto& play : p.plays) {
        const int book = play.book, chapter = play.chapter, level = play.level;
        AddCount({"level_plays", book, chapter, level}, 1);
        AddCount({"level_timeups", book, chapter, level}, play.timeups);
        AddCount({"level_hints", book, chapter, level}, play.hints);
        AddCount({"level_lost", book, chapter, level}, play.won ? 0 : 1);
        // Lost to the penalties: the play's wrong taps cost at least half the time limit.
        const bool penalties = static_cast<float>(play.wrong) * t.wrongTapPenalty >= t.timeLimit / 2;
        // With a limit of 60 and a penalty of 10, a lost play with three wrong taps counts here
        // and one with two does not.
        AddCount({"level_penalties", book, chapter, level}, !play.won && penalties ? 1 : 0);
        AddCount({"chapter_plays", book, chapter}, 1);
        AddCount({"chapter_won", book, chapter}, play.won ? 1 : 0);
        AddCount({"chapter_timeups", book, chapter}, play.timeups);
        AddCount({"chapter_hints", book, chapter}, play.hints);
        AddCount({"chapter_wrong", book, chapter}, play.wrong);
        AddCount({"chapter_bought", book, chapter}, play.bought);
        if (play.won) AddValue({"chapter_won_seconds", book, chapter}, play.seconds);
        // Seconds on the clock in bins of 10 s, won and lost apart.
        const int bin = static_cast<int>(std::floor(play.seconds / 10)) * 10;
        // A play of 27.4 s goes to bin 20. Adding to both names, one of them with 0, gives them
        // the same set of bins.
        AddCount({"times_won", bin}, play.won ? 1 : 0);
        AddCount({"times_lost", bin}, play.won ? 0 : 1);
    }
    // The last play marks the chapter where an unfinished player stopped; a player without plays
    // is in no chapter's count.
    if (!p.plays.empty() && !storyDone) AddCount({"chapter_stalled", p.plays.back().book, p.plays.back().chapter}, 1);
}

// The check comes before any change, so a refused summary leaves this one as it was.
bool SimulationSummary::Merge(const SimulationSummary& other, std::string& error) {
    if (other.game_ != game_ || other.hours_ != hours_) {
        error = "a summary of " + other.game_ + " for " + Number(other.hours_) + " h does not add to one of " + game_ +
                " for " + Number(hours_) + " h";
        return false;
    }
    for (const std::string& name : other.columns_) {
        if (std::find(columns_.begin(), columns_.end(), name) == columns_.end()) columns_.push_back(name);
    }
    // The lowest index wins whichever side it is on; -1 stands for no player yet, so an empty
    // summary takes over the other's first player.
    if (other.firstIndex_ >= 0 && (firstIndex_ < 0 || other.firstIndex_ < firstIndex_)) {
        firstIndex_ = other.firstIndex_;
        firstValues_ = other.firstValues_;
    }
    for (const auto& [key, n] : other.counts_) counts_[key] += n;
    for (const auto& [key, h] : other.histograms_) histograms_[key].Merge(h);
    return true;
}

int64_t SimulationSummary::Count(const Key& key) const {
    const auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second;
}

const Histogram& SimulationSummary::Hist(const Key& key) const {
    // One shared empty histogram lets a missing figure be returned by reference without adding its
    // key to the map.
    static const Histogram none;
    const auto it = histograms_.find(key);
    return it == histograms_.end() ? none : it->second;
}

// Overwrites whatever the caller put in key.a. Pooling merges into a copy, so the bands' own
// histograms stay separate.
Histogram SimulationSummary::InBand(Key key, int band) const {
    if (band >= 0) {
        key.a = band;
        return Hist(key);
    }
    Histogram all;
    for (int b = 0; b < 3; ++b) {
        key.a = b;
        all.Merge(Hist(key));
    }
    return all;
}

std::vector<std::pair<SimulationSummary::Key, int64_t>> SimulationSummary::Counts(const std::string& name) const {
    std::vector<std::pair<Key, int64_t>> found;
    // Keys compare by name first, then by their integers, so this is the lowest possible key of
    // the name and the loop ends at the next name.
    for (auto it = counts_.lower_bound(Key{name, INT32_MIN, INT32_MIN, INT32_MIN});
         it != counts_.end() && it->first.name == name; ++it)
        found.emplace_back(it->first, it->second);
    return found;
}

// Fields are separated by spaces and read back with >>, so the game and the names must not be
// empty or contain spaces. The maps' order makes equal figures give equal count and hist lines.
std::string SimulationSummary::Write() const {
    std::ostringstream out;
    out << kSummaryMagic << '\n' << "game " << game_ << '\n' << "hours " << Number(hours_) << '\n';
    for (const std::string& c : columns_) out << "column " << c << '\n';
    out << "first " << firstIndex_ << '\n';
    for (const auto& [name, v] : firstValues_) out << "value " << name << ' ' << Number(v) << '\n';
    for (const auto& [k, n] : counts_)
        out << "count " << k.name << ' ' << k.a << ' ' << k.b << ' ' << k.c << ' ' << n << '\n';
    for (const auto& [k, h] : histograms_) {
        out << "hist " << k.name << ' ' << k.a << ' ' << k.b << ' ' << k.c;
        for (const auto& [value, n] : h.Bins()) out << ' ' << Number(value) << ' ' << n;
        out << '\n';
    }
    out << "end\n";
    return out.str();
}

// Replaces whatever the summary held. After false it may be partly filled, so only a true result
// leaves it fit to use.
bool SimulationSummary::Read(const std::string& text) {
    *this = SimulationSummary();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kSummaryMagic) return false;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string kind;
        l >> kind;
        bool ok = true;
        // The only way to succeed, and only once a game line was read; text after it is ignored.
        if (kind == "end") return !game_.empty();
        if (kind == "game") {
            ok = static_cast<bool>(l >> game_);
        } else if (kind == "hours") {
            ok = static_cast<bool>(l >> hours_);
        } else if (kind == "column") {
            std::string name;
            ok = static_cast<bool>(l >> name);
            if (ok) columns_.push_back(name);
        } else if (kind == "first") {
            ok = static_cast<bool>(l >> firstIndex_);
        } else if (kind == "value") {
            std::string name;
            double v = 0;
            ok = static_cast<bool>(l >> name >> v);
            if (ok) firstValues_.emplace_back(name, v);
        } else if (kind == "count") {
            Key k;
            int64_t n = 0;
            ok = static_cast<bool>(l >> k.name >> k.a >> k.b >> k.c >> n);
            // Repeated lines of one key add up instead of replacing each other.
            if (ok) counts_[k] += n;
        } else if (kind == "hist") {
            Key k;
            ok = static_cast<bool>(l >> k.name >> k.a >> k.b >> k.c);
            Histogram& h = histograms_[k];
            double value = 0;
            int64_t n = 0;
            while (ok && l >> value) {
                // A value without its count, or with a count below 1, rejects the whole text.
                ok = static_cast<bool>(l >> n) && n > 0;
                if (ok) h.Add(value, n);
            }
        } else {
            // An unknown kind of line, an empty line included, rejects the text rather than being
            // skipped.
            ok = false;
        }
        if (!ok) return false;
    }
    // No end line: the file was cut off.
    return false;
}

}  // namespace app
