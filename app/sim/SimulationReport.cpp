// Sections: formatting and statistics helpers; the progress table and the header; the knife
// summary; the investigation summary (time spent, losses by level); the files (players.csv,
// summary.md, plots) and the public helpers (BandName, Quantile, At, Write).
#include "app/sim/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/sim/SimulationPlots.h"
#include "app/sim/SimulationTuning.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/OutputFile.h"

namespace app {
namespace {

using Players = std::vector<SimulatedResult>;

std::string Fmt(double v, int decimals = 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string Row(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& c : cells) line += " " + c + " |";
    return line + "\n";
}

std::string Rule(size_t columns) {
    std::string line = "|";
    for (size_t i = 0; i < columns; ++i) line += "---|";
    return line + "\n";
}

// "median (10th–90th)" of the values.
std::string Spread(const std::vector<double>& v, int decimals = 0) {
    if (v.empty()) return "–";
    return Fmt(SimulationReport::Quantile(v, 0.5), decimals) + " (" +
           Fmt(SimulationReport::Quantile(v, 0.1), decimals) + "–" + Fmt(SimulationReport::Quantile(v, 0.9), decimals) +
           ")";
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

std::vector<const SimulatedResult*> InBand(const Players& players, int band) {
    std::vector<const SimulatedResult*> in;
    for (const auto& p : players) {
        if (band < 0 || SimulationReport::Band(p.Value("talent")) == band) in.push_back(&p);
    }
    return in;
}

// Per-hour rate of a total over the players' hours of play.
std::vector<double> PerHour(const std::vector<const SimulatedResult*>& ps, const std::string& name) {
    std::vector<double> v;
    for (const auto* p : ps) v.push_back(p->Value(name) / std::max(1e-9, p->Value("hours")));
    return v;
}

std::vector<double> LevelAt(const std::vector<const SimulatedResult*>& ps, int minute) {
    std::vector<double> v;
    for (const auto* p : ps) {
        if (const auto* s = SimulationReport::At(*p, minute)) v.push_back(s->level);
    }
    return v;
}

// The progress table: levels reached (or cleared) after 10 minutes, an hour and all the hours.
void ProgressTable(std::ostream& out, const Players& players, double hours, const char* what) {
    const int end = static_cast<int>(std::lround(hours * 60));
    out << "## " << what << " by skill band\n\nMedian (10th–90th percentile) over the band's players.\n\n";
    // The times of play asked about, each once and none past the end.
    std::vector<std::pair<std::string, int>> times{{"after 10 min", 10}, {"after 1 h", 60}};
    std::erase_if(times, [end](const auto& t) { return t.second >= end; });
    times.emplace_back("after " + Fmt(hours, hours == std::floor(hours) ? 0 : 2) + " h", end);
    std::vector<std::string> head{"band", "players"};
    for (const auto& t : times) head.push_back(t.first);
    out << Row(head) << Rule(head.size());
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        std::vector<std::string> cells{band < 0 ? "all" : SimulationReport::BandName(band), std::to_string(ps.size())};
        for (const auto& t : times) cells.push_back(Spread(LevelAt(ps, t.second)));
        out << Row(cells);
    }
    out << "\n";
}

void Header(std::ostream& out, const SimulationReport::Run& run, size_t players, const char* skill) {
    out << "# Balance simulation: the " << run.game << " game\n\n";
    const bool shard = run.to > 0 && (run.from > 0 || run.to < run.players);
    out << players << " players (of " << run.players << " asked";
    if (shard) out << "; this shard plays players " << run.from << " to " << run.to - 1;
    out << "), " << Fmt(run.hours, 2) << " h of play each, seed "
        << run.seed << "; " << run.jobs << " workers took " << Fmt(run.seconds) << " s.\n\n";
    out << "Each player plays sessions of 8 to 30 minutes (uniform). Between sessions the game waits in the "
           "background for 20 minutes to 3 hours, or, one time in four, is closed for a night of 8 to 14 hours and "
           "started anew; so lives refill and daily gifts come. Play starts on a Monday between 8 and 12 o'clock.\n\n";
    out << "Skill: " << skill << " Bands by talent: low below 1/3, middle to 2/3, high above.\n\n";
    out << "## Tuning\n\n" << Row({"name", "value"}) << Rule(2);
    for (const auto& [name, value] : run.tuning) out << Row({"`" + name + "`", value});
    out << "\n";
}

void KnifeSummary(std::ostream& out, const SimulationReport::Run& run, const Players& players) {
    Header(out, run, players.size(),
           "a talent t, uniform from 0 to 1; reaction delay 0.15 + 0.25·(1 − t) s (noise sd 0.03, kept within 0.1 "
           "to 0.5 s); hold discipline, the chance to lift for a gear, 0.90 + 0.10·t (noise sd 0.02, 0.7 to 1); "
           "willingness to take a video that continues a failed run, uniform from 0 to 1, apart from the talent.");
    ProgressTable(out, players, run.hours, "Levels reached");
    out << "## Coins per hour\n\nMedian (10th–90th percentile) per player. Coins come from the success screen and the "
           "reward boxes; the roulette is what they are spent on.\n\n";
    out << Row({"band", "earned on wins", "earned in boxes", "spent on roulettes", "roulettes", "balance at the end"})
        << Rule(6);
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        std::vector<double> balance;
        for (const auto* p : ps) balance.push_back(p->Value("coins"));
        out << Row({band < 0 ? "all" : SimulationReport::BandName(band), Spread(PerHour(ps, "earned_wins")),
                    Spread(PerHour(ps, "earned_boxes")), Spread(PerHour(ps, "spent_roulettes")),
                    Spread(PerHour(ps, "roulettes"), 1), Spread(balance)});
    }
    out << "\n## Knives owned\n\nThe first knife is owned from the start; the others come from the roulette or a "
           "reward box.\n\n";
    out << Row({"knives", "players who own them", "minute of play (median, 10th–90th)"}) << Rule(3);
    for (size_t n = 1; n < 9; ++n) {
        std::vector<double> minutes;
        for (const auto& p : players) {
            if (p.skinMinutes.size() > n) minutes.push_back(p.skinMinutes[n]);
        }
        if (minutes.empty()) break;
        out << Row({std::to_string(n + 1),
                    Fmt(100.0 * static_cast<double>(minutes.size()) / static_cast<double>(players.size()), 0) + " %",
                    Spread(minutes)});
    }
    out << "\n## Failures by level\n\nA run fails only on a gear. Runs count the continues a video bought. "
           "\"Chopped through\": the player had chosen to keep holding over the gear; the rest lifted too late.\n\n";
    std::map<int, LevelRuns> levels;
    for (const auto& p : players) {
        for (const auto& [level, l] : p.levels) {
            levels[level].runs += l.runs;
            levels[level].failed += l.failed;
            levels[level].greedy += l.greedy;
        }
    }
    out << Row({"level", "runs", "failed", "failure rate", "chopped through", "lifted too late"}) << Rule(6);
    for (const auto& [level, l] : levels) {
        out << Row({std::to_string(level), std::to_string(l.runs), std::to_string(l.failed),
                    Fmt(l.runs ? 100.0 * l.failed / l.runs : 0) + " %", std::to_string(l.greedy),
                    std::to_string(l.failed - l.greedy)});
    }
    out << "\n## Ads per hour\n\nMean per player: interstitials (the launch splash and between levels) and rewarded "
           "videos (continues).\n\n";
    out << Row({"band", "interstitials", "rewarded videos", "videos declined"}) << Rule(4);
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        out << Row({band < 0 ? "all" : SimulationReport::BandName(band), Fmt(Mean(PerHour(ps, "interstitials")), 2),
                    Fmt(Mean(PerHour(ps, "rewarded_videos")), 2), Fmt(Mean(PerHour(ps, "revives_declined")), 2)});
    }
    out << "\n";
}

// Coins a player spent on time (each play's purchases at their prices) and on lives.
double SpentOnTime(const SimulatedResult& p) {
    const investigation::InvestigationTuning& t = investigation::InvestigationTuning::Current();
    double spent = 0;
    for (const auto& play : p.plays) {
        for (int i = 0; i < play.bought; ++i) spent += i == 0 ? t.timePrice : t.timePrice + t.timePriceStep;
    }
    return spent;
}

// Why levels are lost, level by level: a level is lost only when its clock runs out and no time is
// bought; a lost play whose wrong taps cost at least half the limit counts as lost to the penalties.
void LevelLosses(std::ostream& out, const Players& players) {
    struct Level {
        int plays = 0, lost = 0, penalties = 0, timeups = 0, hints = 0;
    };
    std::map<std::tuple<int, int, int>, Level> levels;
    const investigation::InvestigationTuning& t = investigation::InvestigationTuning::Current();
    for (const auto& p : players) {
        for (const auto& play : p.plays) {
            Level& l = levels[{play.book, play.chapter, play.level}];
            ++l.plays;
            l.timeups += play.timeups;
            l.hints += play.hints;
            if (play.won) continue;
            ++l.lost;
            if (static_cast<float>(play.wrong) * t.wrongTapPenalty >= t.timeLimit / 2) ++l.penalties;
        }
    }
    out << "\n## Failures by level\n\nLost: the clock ran out and no time was bought (each costs a life). Lost to "
           "penalties: the play's wrong taps cost at least half the time limit; the rest ran out while searching.\n\n";
    out << Row({"level", "plays", "lost", "lost to penalties", "lost searching", "time-ups per play", "hints per play"})
        << Rule(7);
    for (const auto& [key, l] : levels) {
        const double n = std::max(1, l.plays);
        out << Row({std::to_string(std::get<0>(key) + 1) + "." + std::to_string(std::get<1>(key) + 1) + "." +
                        std::to_string(std::get<2>(key) + 1),
                    std::to_string(l.plays), Fmt(100.0 * l.lost / n, 1) + " %", std::to_string(l.penalties),
                    std::to_string(l.lost - l.penalties), Fmt(l.timeups / n, 2), Fmt(l.hints / n, 2)});
    }
}

void InvestigationSummary(std::ostream& out, const SimulationReport::Run& run, const Players& players) {
    Header(out, run, players.size(),
           "a talent t, uniform from 0 to 1; search time, the seconds a look takes, 1.5 to 6 s times 1.6 − 0.9·t "
           "(noise sd 0.05); wrong-tap chance per look 0.04 + 0.16·(1 − t) (noise sd 0.02, 0.01 to 0.3); the chance "
           "a point stays unseen until a hint 0.15 + 0.20·(1 − t); hint use (chance per look once under 45 s) "
           "uniform from 0.1 to 0.6; buying time when it runs out, uniform from 0.3 to 0.95; willingness to watch "
           "ads (hint video, award double, a life), uniform from 0 to 1.");
    ProgressTable(out, players, run.hours, "Levels cleared");
    std::vector<double> doneAt;
    for (const auto& p : players) {
        if (p.Value("story_done_minute") >= 0) doneAt.push_back(p.Value("story_done_minute"));
    }
    out << "A level counts once, when first won. The story has "
        << Fmt(players.empty() ? 0 : players.front().Value("story_levels"), 0) << " levels; " << doneAt.size() << " of "
        << players.size() << " players finished it";
    if (!doneAt.empty())
        out << ", at minute " << Spread(doneAt) << " of play, and then played it again from the first level";
    out << ".\n\n";
    const investigation::InvestigationTuning& tuning = investigation::InvestigationTuning::Current();
    out << "## Per hour by skill band\n\nMean per player per hour of play. A lost level costs a life.\n\n";
    out << Row({"band", "levels played", "won", "lives lost", "time-ups", "hints", "time bought", "lives by video",
                "lives for coins"})
        << Rule(9);
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        out << Row({band < 0 ? "all" : SimulationReport::BandName(band), Fmt(Mean(PerHour(ps, "levels"))),
                    Fmt(Mean(PerHour(ps, "won"))), Fmt(Mean(PerHour(ps, "lost")), 2),
                    Fmt(Mean(PerHour(ps, "timeups")), 2), Fmt(Mean(PerHour(ps, "hints")), 2),
                    Fmt(Mean(PerHour(ps, "time_bought")), 2), Fmt(Mean(PerHour(ps, "life_videos")), 2),
                    Fmt(Mean(PerHour(ps, "lives_bought")), 2)});
    }
    out << "\n## Coins per hour\n\nMedian (10th–90th percentile) per player. Spent: time purchases and full refills "
           "of lives; earned (daily gifts, awards, videos): the change of the balance plus what was spent.\n\n";
    out << Row({"band", "earned", "spent on time", "spent on lives", "balance at the end"}) << Rule(5);
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        std::vector<double> earned, time, lives, balance;
        for (const auto* p : ps) {
            const double h = std::max(1e-9, p->Value("hours"));
            const double onTime = SpentOnTime(*p);
            const double onLives = p->Value("lives_bought") * tuning.livesRefillCoins;
            time.push_back(onTime / h);
            lives.push_back(onLives / h);
            earned.push_back((p->Value("coins") - investigation::PlayerModel::StartCoin + onTime + onLives) / h);
            balance.push_back(p->Value("coins"));
        }
        out << Row({band < 0 ? "all" : SimulationReport::BandName(band), Spread(earned), Spread(time), Spread(lives),
                    Spread(balance)});
    }
    struct Chapter {
        int plays = 0, won = 0, timeups = 0, hints = 0, wrong = 0, bought = 0;
        std::vector<double> wonSeconds;
        int stalled = 0;
    };
    std::map<std::pair<int, int>, Chapter> chapters;
    for (const auto& p : players) {
        for (const auto& play : p.plays) {
            Chapter& c = chapters[{play.book, play.chapter}];
            ++c.plays;
            c.won += play.won ? 1 : 0;
            c.timeups += play.timeups;
            c.hints += play.hints;
            c.wrong += play.wrong;
            c.bought += play.bought;
            if (play.won) c.wonSeconds.push_back(play.seconds);
        }
        if (!p.plays.empty() && p.Value("story_done_minute") < 0) {
            ++chapters[{p.plays.back().book, p.plays.back().chapter}].stalled;
        }
    }
    out << "\n## Chapters\n\nPer chapter (book.chapter as the player counts): plays, the share won, the seconds on "
           "the clock of a won play (median, 10th–90th), time-ups, hints, wrong taps and purchases per play, and the "
           "players who had not finished the story and whose last level played after "
        << Fmt(run.hours, 2) << " h is in it (where they stall).\n\n";
    out << Row({"chapter", "plays", "won", "seconds per won level", "time-ups", "hints", "wrong taps", "time bought",
                "players stalled here"})
        << Rule(9);
    for (const auto& [key, c] : chapters) {
        const double n = std::max(1, c.plays);
        out << Row({std::to_string(key.first + 1) + "." + std::to_string(key.second + 1), std::to_string(c.plays),
                    Fmt(100.0 * c.won / n, 0) + " %", Spread(c.wonSeconds), Fmt(c.timeups / n, 2), Fmt(c.hints / n, 2),
                    Fmt(c.wrong / n, 2), Fmt(c.bought / n, 2), std::to_string(c.stalled)});
    }
    LevelLosses(out, players);
    out << "\n## Ads per hour\n\nMean per player: interstitials (the launch splash and after a lost level) and "
           "rewarded videos (hints, award doubles, lives).\n\n";
    out << Row({"band", "interstitials", "rewarded videos", "award doubles", "lives by video"}) << Rule(5);
    for (int band = -1; band < 3; ++band) {
        const auto ps = InBand(players, band);
        if (ps.empty()) continue;
        out << Row({band < 0 ? "all" : SimulationReport::BandName(band), Fmt(Mean(PerHour(ps, "interstitials")), 2),
                    Fmt(Mean(PerHour(ps, "rewarded_videos")), 2), Fmt(Mean(PerHour(ps, "award_videos")), 2),
                    Fmt(Mean(PerHour(ps, "life_videos")), 2)});
    }
    out << "\n";
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::string error;
    if (platform::OutputFile::Save(file, text, error)) return true;
    std::fprintf(stderr, "fingertip: %s\n", error.c_str());
    return false;
}

std::string PlayersCsv(const Players& players) {
    std::ostringstream out;
    out.precision(6);
    std::vector<std::string> names;
    for (const auto& p : players) {
        for (const auto& [name, v] : p.values) {
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    out << "player,seed,band";
    for (const auto& n : names) out << ',' << n;
    out << '\n';
    for (const auto& p : players) {
        out << p.index << ',' << p.seed << ',' << SimulationReport::BandName(SimulationReport::Band(p.Value("talent")));
        for (const auto& n : names) out << ',' << p.Value(n);
        out << '\n';
    }
    return out.str();
}

// One row per play (investigation) or per level a knife player ran, players in order.
std::string PlaysCsv(const std::string& game, const Players& players) {
    std::ostringstream out;
    out.precision(6);
    if (game == "knife") {
        out << "player,level,runs,failed,chopped_through\n";
        for (const auto& p : players) {
            for (const auto& [level, l] : p.levels)
                out << p.index << ',' << level << ',' << l.runs << ',' << l.failed << ',' << l.greedy << '\n';
        }
        return out.str();
    }
    out << "player,play,book,chapter,level,seconds,won,timeups,hints,wrong_taps,time_bought\n";
    for (const auto& p : players) {
        int n = 0;
        for (const auto& play : p.plays) {
            out << p.index << ',' << n++ << ',' << play.book + 1 << ',' << play.chapter + 1 << ',' << play.level + 1
                << ',' << play.seconds << ',' << (play.won ? 1 : 0) << ',' << play.timeups << ',' << play.hints << ','
                << play.wrong << ',' << play.bought << '\n';
        }
    }
    return out.str();
}

std::string RunJson(const SimulationReport::Run& run) {
    nlohmann::json j;
    j["game"] = run.game;
    j["players"] = run.players;
    j["hours"] = run.hours;
    j["seed"] = run.seed;
    j["jobs"] = run.jobs;
    j["seconds"] = run.seconds;
    j["from"] = run.from;
    j["to"] = run.to > 0 ? run.to : run.players;
    nlohmann::json tuning = nlohmann::json::array();
    for (const auto& [name, value] : run.tuning) tuning.push_back({name, value});
    j["tuning"] = tuning;
    return j.dump(2) + "\n";
}

std::string ReadWhole(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    ok = ok && std::filesystem::is_regular_file(file);
    return text.str();
}

}  // namespace

bool SimulationReport::Merge(const std::vector<std::string>& shards, const std::string& folder, std::string& error) {
    Run merged;
    Players players;
    bool first = true;
    for (const std::string& shard : shards) {
        const std::filesystem::path dir(shard);
        bool ok = false;
        const std::string runText = ReadWhole(dir / "run.json", ok);
        nlohmann::json j = nlohmann::json::parse(runText, nullptr, false);
        if (!ok || j.is_discarded() || !j.is_object()) {
            error = shard + " is not a simulation report (no readable run.json)";
            return false;
        }
        Run run;
        try {
            run.game = j.at("game").get<std::string>();
            run.players = j.at("players").get<int>();
            run.hours = j.at("hours").get<double>();
            run.seed = j.at("seed").get<uint64_t>();
            run.jobs = j.at("jobs").get<int>();
            run.seconds = j.at("seconds").get<double>();
            for (const auto& t : j.at("tuning")) run.tuning.emplace_back(t.at(0).get<std::string>(), t.at(1).get<std::string>());
        } catch (const nlohmann::json::exception& e) {
            error = shard + "/run.json: " + e.what();
            return false;
        }
        if (first) {
            merged = run;
            merged.jobs = 0;
            merged.seconds = 0;
            first = false;
            // The report reads prices and penalties from the tables: set them as the shards played.
            std::vector<std::string> sets;
            for (const auto& [name, value] : run.tuning) sets.push_back(name + "=" + value);
            if (!SimulationTuning::Apply(run.game, sets, error)) {
                error = shard + "/run.json: " + error;
                return false;
            }
        } else if (run.game != merged.game || run.seed != merged.seed || run.hours != merged.hours ||
                   run.players != merged.players || run.tuning != merged.tuning) {
            error = shard + " is a shard of another run (game, seed, hours, players or tuning differ from " +
                    shards.front() + ")";
            return false;
        }
        merged.jobs += run.jobs;
        merged.seconds += run.seconds;
        const std::string results = ReadWhole(dir / "results.txt", ok);
        if (!ok) {
            error = "cannot read " + (dir / "results.txt").string();
            return false;
        }
        // Each player's text ends in a line "end".
        size_t at = 0;
        while (at < results.size()) {
            size_t end = results.find("\nend\n", at);
            if (end == std::string::npos) {
                error = (dir / "results.txt").string() + " ends in the middle of a player";
                return false;
            }
            end += 5;
            SimulatedResult r;
            if (!SimulatedPlayer::Read(results.substr(at, end - at), r) || r.game != merged.game) {
                error = (dir / "results.txt").string() + " holds a player that does not read";
                return false;
            }
            players.push_back(std::move(r));
            at = end;
        }
    }
    std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    for (size_t i = 1; i < players.size(); ++i) {
        if (players[i].index == players[i - 1].index) {
            error = "player " + std::to_string(players[i].index) + " is in two of the shards";
            return false;
        }
    }
    if (players.empty()) {
        error = "the shards hold no players";
        return false;
    }
    merged.from = 0;
    merged.to = merged.players;
    return Write(merged, players, folder);
}

int SimulationReport::Band(double talent) { return talent < 1.0 / 3 ? 0 : talent < 2.0 / 3 ? 1 : 2; }

const char* SimulationReport::BandName(int band) {
    static const char* const names[] = {"low", "middle", "high"};
    return band >= 0 && band < 3 ? names[band] : "all";
}

double SimulationReport::Quantile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double at = std::clamp(p, 0.0, 1.0) * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(at));
    const size_t hi = std::min(v.size() - 1, lo + 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

const SimulatedResult::Sample* SimulationReport::At(const SimulatedResult& player, int minute) {
    if (player.series.empty()) return nullptr;
    const size_t at = static_cast<size_t>(std::clamp(minute, 0, static_cast<int>(player.series.size()) - 1));
    return &player.series[at];
}

bool SimulationReport::Write(const Run& run, const Players& players, const std::string& folder) {
    const std::filesystem::path dir(folder);
    std::ostringstream summary;
    if (run.game == "knife") {
        KnifeSummary(summary, run, players);
    } else {
        InvestigationSummary(summary, run, players);
    }
    const std::vector<std::string> plots = SimulationPlots::Draw(run.game, run.hours, players, folder);
    if (!plots.empty()) {
        summary << "## Plots\n\n";
        for (const std::string& png : plots) summary << "![" << png << "](" << png << ")\n";
    }
    std::string results;
    for (const auto& p : players) results += SimulatedPlayer::Write(p);
    return WriteFile(dir / "summary.md", summary.str()) && WriteFile(dir / "players.csv", PlayersCsv(players)) &&
           WriteFile(dir / "plays.csv", PlaysCsv(run.game, players)) && WriteFile(dir / "run.json", RunJson(run)) &&
           WriteFile(dir / "results.txt", results);
}

}  // namespace app
