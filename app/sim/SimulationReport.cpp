// Sections: formatting helpers; the progress table and the header; the knife summary; the
// investigation summary (losses by level); the tables (players.csv, plays.csv) and the files built
// from the summary; reading shards; the Writer, Merge and the public helpers.
#include "app/sim/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/sim/ReportFile.h"
#include "app/sim/SimulationPlots.h"
#include "app/sim/SimulationTuning.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/services/PlayerModel.h"

namespace app {
namespace {

using Key = SimulationSummary::Key;

// Every number in the Markdown report passes through here. snprintf cuts the text to fit the 48
// bytes, so a huge value comes out short instead of overrunning the buffer. Fmt(12.345, 2) gives
// two decimals, and decimals 0 drops the point as well.
std::string Fmt(double v, int decimals = 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Each cell is closed by its own bar, so the cell count must equal the columns given to Rule, or
// the Markdown table breaks. {"a", "b"} gives "| a | b |". Cells are not escaped: a bar inside one
// would start a new column.
std::string Row(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& c : cells) line += " " + c + " |";
    return line + "\n";
}

// Markdown takes the row above this line as the table's head, so it follows directly after the
// head's Row. Rule(2) gives "|---|---|".
std::string Rule(size_t columns) {
    std::string line = "|";
    for (size_t i = 0; i < columns; ++i) line += "---|";
    return line + "\n";
}

// "median (10th–90th)" of the values.
std::string Spread(const Histogram& v, int decimals = 0) {
    // A band can have players and still no value for a key, so an empty histogram shows as a dash,
    // not as a median of 0.
    if (v.Empty()) return "–";
    return Fmt(v.Quantile(0.5), decimals) + " (" + Fmt(v.Quantile(0.1), decimals) + "–" +
           Fmt(v.Quantile(0.9), decimals) + ")";
}

// The tables loop over bands from -1 to 2, where -1 stands for all players together. This function
// and PlayersIn translate that -1; InBand is handed it as it is.
const char* BandLabel(int band) { return band < 0 ? "all" : SimulationReport::BandName(band); }

// A count of 0 makes the tables leave the band's row out, which happens easily in a small run or
// shard.
int64_t PlayersIn(const SimulationSummary& s, int band) { return band < 0 ? s.players() : s.Players(band); }

// The progress table: levels reached (or cleared) after 10 minutes, an hour and all the hours.
void ProgressTable(std::ostream& out, const SimulationSummary& s, double hours, const char* what) {
    const int end = s.endMinute();
    out << "## " << what << " by skill band\n\nMedian (10th–90th percentile) over the band's players.\n\n";
    // The times of play asked about, each once and none past the end.
    std::vector<std::pair<std::string, int>> times{{"after 10 min", 10}, {"after 1 h", 60}};
    // The end of play is added below as its own column, so a fixed time equal to it must go too.
    // With an end at minute 60, "after 1 h" is erased here and comes back once as the last column;
    // with an end at minute 5 both fixed times go.
    std::erase_if(times, [end](const auto& t) { return t.second >= end; });
    // Whole hours print without decimals and others with two: 3 gives "after 3 h", 0.5 gives
    // "after 0.50 h".
    times.emplace_back("after " + Fmt(hours, hours == std::floor(hours) ? 0 : 2) + " h", end);
    std::vector<std::string> head{"band", "players"};
    // The head is built from the same list as the cells below, so the two stay equally wide
    // however many times were erased.
    for (const auto& t : times) head.push_back(t.first);
    out << Row(head) << Rule(head.size());
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        std::vector<std::string> cells{BandLabel(band), std::to_string(PlayersIn(s, band))};
        for (const auto& t : times) cells.push_back(Spread(s.InBand({"level_at", 0, t.second}, band)));
        out << Row(cells);
    }
    out << "\n";
}

// Both games' summaries start with this. The skill text comes from the caller because each game
// draws its players' traits differently; players is the number really summarised, which is below
// run.players for a shard or when some players failed.
void Header(std::ostream& out, const SimulationReport::Run& run, int64_t players, const char* skill) {
    out << "# Balance simulation: the " << run.game << " game\n\n";
    // A run.to of 0 means the whole run, so it is tested first. Of 1000 players, from 0 and to 250
    // is a shard and prints "players 0 to 249", as to is one past the last. Merge sets 0 and the
    // full count, so a merged report carries no shard note.
    const bool shard = run.to > 0 && (run.from > 0 || run.to < run.players);
    out << players << " players (of " << run.players << " asked";
    if (shard) out << "; this shard plays players " << run.from << " to " << run.to - 1;
    out << "), " << Fmt(run.hours, 2) << " h of play each, seed " << run.seed << "; " << run.jobs << " workers took "
        << Fmt(run.seconds) << " s.\n\n";
    out << "Each player plays sessions of 8 to 30 minutes (uniform). Between sessions the game waits in the "
           "background for 20 minutes to 3 hours, or, one time in four, is closed for a night of 8 to 14 hours and "
           "started anew; so lives refill and daily gifts come. Play starts on a Monday between 8 and 12 o'clock.\n\n";
    out << "Skill: " << skill << " Bands by talent: low below 1/3, middle to 2/3, high above.\n\n";
    out << "## Tuning\n\n" << Row({"name", "value"}) << Rule(2);
    for (const auto& [name, value] : run.tuning) out << Row({"`" + name + "`", value});
    out << "\n";
}

// Writes the knife game's sections in reading order. Every number comes from the summary's
// histograms and counters, never from single players, which is why a merge can produce the same
// text from the shards' summaries.
void KnifeSummary(std::ostream& out, const SimulationReport::Run& run, const SimulationSummary& s) {
    Header(out, run, s.players(),
           "a talent t, uniform from 0 to 1; reaction delay 0.15 + 0.25·(1 − t) s (noise sd 0.03, kept within 0.1 "
           "to 0.5 s); hold discipline, the chance to lift for a gear, 0.90 + 0.10·t (noise sd 0.02, 0.7 to 1); "
           "willingness to take a video that continues a failed run, uniform from 0 to 1, apart from the talent.");
    ProgressTable(out, s, run.hours, "Levels reached");
    out << "## Coins per hour\n\nMedian (10th–90th percentile) per player. Coins come from the success screen and the "
           "reward boxes; the roulette is what they are spent on.\n\n";
    out << Row({"band", "earned on wins", "earned in boxes", "spent on roulettes", "roulettes", "balance at the end"})
        << Rule(6);
    // Median and spread are taken over players, one value each, so a player with extreme spending
    // moves the 90th percentile and not the middle. Roulettes get one decimal because the hourly
    // number is small beside the coin amounts.
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        out << Row({BandLabel(band), Spread(s.InBand({"hour_earned_wins"}, band)),
                    Spread(s.InBand({"hour_earned_boxes"}, band)), Spread(s.InBand({"hour_spent_roulettes"}, band)),
                    Spread(s.InBand({"hour_roulettes"}, band), 1), Spread(s.InBand({"coins"}, band))});
    }
    out << "\n## Knives owned\n\nThe first knife is owned from the start; the others come from the roulette or a "
           "reward box.\n\n";
    out << Row({"knives", "players who own them", "minute of play (median, 10th–90th)"}) << Rule(3);
    // Histogram n holds the minutes at which players got their knife number n + 1, so n starts at
    // 1 and the knife owned from the start has no row. The table shows at most knives 2 to 9.
    for (int n = 1; n < 9; ++n) {
        const Histogram& minutes = s.Hist({"owned_minute", n});
        // The first number of knives that nobody reached ends the table. The share below is over
        // all players, not just the owners: 40 entries among 200 players print "20 %", while the
        // minutes beside it describe those 40 alone.
        if (minutes.Empty()) break;
        out << Row({std::to_string(n + 1),
                    Fmt(100.0 * static_cast<double>(minutes.Count()) / static_cast<double>(s.players()), 0) + " %",
                    Spread(minutes)});
    }
    out << "\n## Failures by level\n\nA run fails only on a gear. Runs count the continues a video bought. "
           "\"Chopped through\": the player had chosen to keep holding over the gear; the rest lifted too late.\n\n";
    out << Row({"level", "runs", "failed", "failure rate", "chopped through", "lifted too late"}) << Rule(6);
    // The levels come from the "knife_runs" counter, so a level nobody ran has no row. The greedy
    // failures are a part of the failed ones, and the last column is the remainder: 200 runs, 30
    // failed and 12 greedy give 15.0 %, 12 and 18.
    for (const auto& [key, runs] : s.Counts("knife_runs")) {
        const int64_t failed = s.Count({"knife_failed", key.a});
        const int64_t greedy = s.Count({"knife_greedy", key.a});
        out << Row({std::to_string(key.a), std::to_string(runs), std::to_string(failed),
                    Fmt(runs ? 100.0 * static_cast<double>(failed) / static_cast<double>(runs) : 0) + " %",
                    std::to_string(greedy), std::to_string(failed - greedy)});
    }
    out << "\n## Ads per hour\n\nMean per player: interstitials (the launch splash and between levels) and rewarded "
           "videos (continues).\n\n";
    out << Row({"band", "interstitials", "rewarded videos", "videos declined"}) << Rule(4);
    // Means, unlike the medians above, keep events that most players never see: one video an hour
    // from one player in four shows as 0.25, where the median would be 0.
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        out << Row({BandLabel(band), Fmt(s.InBand({"hour_interstitials"}, band).Mean(), 2),
                    Fmt(s.InBand({"hour_rewarded_videos"}, band).Mean(), 2),
                    Fmt(s.InBand({"hour_revives_declined"}, band).Mean(), 2)});
    }
    out << "\n";
}

// Why levels are lost, level by level: a level is lost only when its clock runs out and no time is
// bought; a lost play whose wrong taps cost at least half the limit counts as lost to the penalties.
void LevelLosses(std::ostream& out, const SimulationSummary& s) {
    out << "\n## Failures by level\n\nLost: the clock ran out and no time was bought (each costs a life). Lost to "
           "penalties: the play's wrong taps cost at least half the time limit; the rest ran out while searching.\n\n";
    out << Row({"level", "plays", "lost", "lost to penalties", "lost searching", "time-ups per play", "hints per play"})
        << Rule(7);
    for (const auto& [key, plays] : s.Counts("level_plays")) {
        // Keeps the divisions below from dividing by zero when a counter exists with no plays; the
        // row then shows zeros.
        const double n = static_cast<double>(std::max<int64_t>(1, plays));
        // The same three indices look up every counter of the level. They count from 0 and are
        // printed from 1, so 0, 2, 4 becomes "1.3.5". With 40 plays, 10 lost and 4 of those to
        // penalties, the row reads 25.0 %, 4 and 6.
        const int64_t lost = s.Count({"level_lost", key.a, key.b, key.c});
        const int64_t penalties = s.Count({"level_penalties", key.a, key.b, key.c});
        out << Row({std::to_string(key.a + 1) + "." + std::to_string(key.b + 1) + "." + std::to_string(key.c + 1),
                    std::to_string(plays), Fmt(100.0 * static_cast<double>(lost) / n, 1) + " %",
                    std::to_string(penalties), std::to_string(lost - penalties),
                    Fmt(static_cast<double>(s.Count({"level_timeups", key.a, key.b, key.c})) / n, 2),
                    Fmt(static_cast<double>(s.Count({"level_hints", key.a, key.b, key.c})) / n, 2)});
    }
}

// The investigation game's counterpart of KnifeSummary, built from the summary alone in the same
// way. The traits in the text below describe how players are drawn, so they must be changed
// together with the player model.
void InvestigationSummary(std::ostream& out, const SimulationReport::Run& run, const SimulationSummary& s) {
    Header(out, run, s.players(),
           "a talent t, uniform from 0 to 1; search time, the seconds a look takes, 1.5 to 6 s times 1.6 − 0.9·t "
           "(noise sd 0.05); wrong-tap chance per look 0.04 + 0.16·(1 − t) (noise sd 0.02, 0.01 to 0.3); the chance "
           "a point stays unseen until a hint 0.15 + 0.20·(1 − t); hint use (chance per look once under 45 s) "
           "uniform from 0.1 to 0.6; buying time when it runs out, uniform from 0.3 to 0.95; willingness to watch "
           "ads (hint video, award double, a life), uniform from 0 to 1.");
    ProgressTable(out, s, run.hours, "Levels cleared");
    // Holds one entry for each player who finished the story, so its Count is the number of
    // finishers and its quantiles tell when they did. The length of the story is read from one
    // player, being the same for everybody in a run.
    const Histogram& doneAt = s.Hist({"story_done_minute"});
    out << "A level counts once, when first won. The story has " << Fmt(s.FirstPlayerValue("story_levels"), 0)
        << " levels; " << doneAt.Count() << " of " << s.players() << " players finished it";
    // With no finishers there is no minute to quote, so the sentence closes after the count.
    if (!doneAt.Empty())
        out << ", at minute " << Spread(doneAt) << " of play, and then played it again from the first level";
    out << ".\n\n";
    out << "## Per hour by skill band\n\nMean per player per hour of play. A lost level costs a life.\n\n";
    out << Row({"band", "levels played", "won", "lives lost", "time-ups", "hints", "time bought", "lives by video",
                "lives for coins"})
        << Rule(9);
    // Shared by the hourly table here and the ads table at the end. InBand takes the band as is,
    // so -1 gives the mean over all players.
    auto mean = [&s](const char* name, int band, int decimals) { return Fmt(s.InBand({name}, band).Mean(), decimals); };
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        out << Row({BandLabel(band), mean("hour_levels", band, 1), mean("hour_won", band, 1),
                    mean("hour_lost", band, 2), mean("hour_timeups", band, 2), mean("hour_hints", band, 2),
                    mean("hour_time_bought", band, 2), mean("hour_life_videos", band, 2),
                    mean("hour_lives_bought", band, 2)});
    }
    out << "\n## Coins per hour\n\nMedian (10th–90th percentile) per player. Spent: time purchases and full refills "
           "of lives; earned (daily gifts, awards, videos): the change of the balance plus what was spent.\n\n";
    out << Row({"band", "earned", "spent on time", "spent on lives", "balance at the end"}) << Rule(5);
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        out << Row({BandLabel(band), Spread(s.InBand({"earned"}, band)), Spread(s.InBand({"spent_time"}, band)),
                    Spread(s.InBand({"spent_lives"}, band)), Spread(s.InBand({"coins"}, band))});
    }
    out << "\n## Chapters\n\nPer chapter (book.chapter as the player counts): plays, the share won, the seconds on "
           "the clock of a won play (median, 10th–90th), time-ups, hints, wrong taps and purchases per play, and the "
           "players who had not finished the story and whose last level played after "
        << Fmt(run.hours, 2) << " h is in it (where they stall).\n\n";
    out << Row({"chapter", "plays", "won", "seconds per won level", "time-ups", "hints", "wrong taps", "time bought",
                "players stalled here"})
        << Rule(9);
    // Rows come from the chapters that were played; one nobody reached has none. Everything but
    // the seconds and the stalled players is divided by the chapter's plays: 50 plays with 40 won
    // and 25 hints give 80 % and 0.50.
    for (const auto& [key, plays] : s.Counts("chapter_plays")) {
        const double n = static_cast<double>(std::max<int64_t>(1, plays));
        // A named copy: clang 14 takes no structured binding into a lambda.
        const auto chapter = key;
        // Counts a chapter's events per play, lost plays included. Only the seconds column is
        // limited to won plays.
        auto per = [&](const char* name) { return static_cast<double>(s.Count({name, chapter.a, chapter.b})) / n; };
        out << Row({std::to_string(key.a + 1) + "." + std::to_string(key.b + 1), std::to_string(plays),
                    Fmt(100.0 * static_cast<double>(s.Count({"chapter_won", key.a, key.b})) / n, 0) + " %",
                    Spread(s.Hist({"chapter_won_seconds", key.a, key.b})), Fmt(per("chapter_timeups"), 2),
                    Fmt(per("chapter_hints"), 2), Fmt(per("chapter_wrong"), 2), Fmt(per("chapter_bought"), 2),
                    std::to_string(s.Count({"chapter_stalled", key.a, key.b}))});
    }
    LevelLosses(out, s);
    out << "\n## Ads per hour\n\nMean per player: interstitials (the launch splash and after a lost level) and "
           "rewarded videos (hints, award doubles, lives).\n\n";
    out << Row({"band", "interstitials", "rewarded videos", "award doubles", "lives by video"}) << Rule(5);
    for (int band = -1; band < 3; ++band) {
        if (PlayersIn(s, band) == 0) continue;
        out << Row({BandLabel(band), mean("hour_interstitials", band, 2), mean("hour_rewarded_videos", band, 2),
                    mean("hour_award_videos", band, 2), mean("hour_life_videos", band, 2)});
    }
    out << "\n";
}

// The tables: players.csv (a row per player), plays.csv (a row per investigation play, or per level
// a knife player ran).
std::string PlayersHeader(const std::vector<std::string>& columns) {
    // The three fixed columns come first, and other code counts on it: WidenPlayersTable adds 3 to
    // the width, and JoinTable copies the first three cells by position. A new fixed column must
    // be added in all of these and in PlayerRow.
    std::string line = "player,seed,band";
    for (const std::string& c : columns) line += "," + c;
    return line + "\n";
}

// Cells follow the order of columns, so a row matches the header only when both are given the same
// list. The band is worked out from the talent here and not stored with the player.
void PlayerRow(std::ostream& out, const SimulatedResult& p, const std::vector<std::string>& columns) {
    out << p.index << ',' << p.seed << ',' << SimulationReport::BandName(SimulationReport::Band(p.Value("talent")));
    for (const std::string& c : columns) out << ',' << p.Value(c);
    out << '\n';
}

// The two games have different columns, so this must stay in step with the two branches of
// PlayRows. Merge also compares a shard's first line with this text and refuses the table if they
// differ.
const char* PlaysHeader(const std::string& game) {
    return game == "knife" ? "player,level,runs,failed,chopped_through\n"
                           : "player,play,book,chapter,level,seconds,won,timeups,hints,wrong_taps,time_bought\n";
}

// The knife game gives one row per level with the player's totals; the investigation gives one row
// per play in the order played. A player with no levels or plays adds no rows.
void PlayRows(std::ostream& out, const std::string& game, const SimulatedResult& p) {
    if (game == "knife") {
        for (const auto& [level, l] : p.levels)
            out << p.index << ',' << level << ',' << l.runs << ',' << l.failed << ',' << l.greedy << '\n';
        return;
    }
    // The play number counts from 0 and starts again for each player, while book, chapter and
    // level are written from 1 as in the summary.
    int n = 0;
    for (const auto& play : p.plays) {
        out << p.index << ',' << n++ << ',' << play.book + 1 << ',' << play.chapter + 1 << ',' << play.level + 1 << ','
            << play.seconds << ',' << (play.won ? 1 : 0) << ',' << play.timeups << ',' << play.hints << ','
            << play.wrong << ',' << play.bought << '\n';
    }
}

// A plain split at commas without quoting, enough for the tables written here, whose cells are
// numbers and band names. Empty cells are kept: "7,,low" gives three. An empty line gives one
// empty cell, so the result always has a first cell.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t at = 0;
    while (true) {
        const size_t comma = line.find(',', at);
        cells.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) return cells;
        at = comma + 1;
    }
}

// Rewrites a players' table whose header was written before later players brought more columns:
// the new header, and each shorter row ends in zeros (a player without a value has 0 there).
bool WidenPlayersTable(const std::filesystem::path& file, const std::vector<std::string>& columns) {
    // Called by Finish after the table has been committed under its final name, as it reads the
    // rows back from there. The rows stream through one at a time, so memory does not grow with
    // the number of players.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Takes the old, shorter header off the front, so that the loop below sees only rows.
    std::getline(in, line);
    ReportFile out(file);
    out.out() << PlayersHeader(columns);
    // The fixed columns player, seed and band and then the values. With 12 values the width is 15,
    // and a row of 13 cells gets ",0" twice. Padding at the end is right only because new columns
    // are added after the existing ones.
    const size_t width = columns.size() + 3;
    while (std::getline(in, line)) {
        out.out() << line;
        for (size_t cells = Cells(line).size(); cells < width; ++cells) out.out() << ",0";
        out.out() << '\n';
    }
    // getline stops on a read error as well as at the end, so eof is checked before the commit; a
    // table cut short must not replace the whole one.
    return in.eof() && out.Commit();
}

// The run's settings in the form ReadShard takes back; a field added to one is needed in the
// other. The JSON library writes doubles so that they read back to the same value, which Merge
// needs because it compares the hours exactly.
std::string RunJson(const SimulationReport::Run& run) {
    nlohmann::json j;
    j["game"] = run.game;
    j["players"] = run.players;
    j["hours"] = run.hours;
    j["seed"] = run.seed;
    j["jobs"] = run.jobs;
    j["seconds"] = run.seconds;
    j["from"] = run.from;
    // A to of 0 means all players in memory, but ReadShard requires from to be below to, so the
    // real end is written.
    j["to"] = run.to > 0 ? run.to : run.players;
    // An array of pairs, not an object, keeps the order of the names. Merge compares the lists in
    // order, and an object would sort them.
    nlohmann::json tuning = nlohmann::json::array();
    for (const auto& [name, value] : run.tuning) tuning.push_back({name, value});
    j["tuning"] = tuning;
    return j.dump(2) + "\n";
}

// summary.md, the plots, run.json and histograms.txt, all from the summary: a run, a shard and a
// merge of shards write them here alike.
bool WriteSummaryFiles(const SimulationReport::Run& run, const SimulationSummary& s, const std::string& folder) {
    const std::filesystem::path dir(folder);
    // The text is collected in memory because the plots are drawn after the tables and their names
    // still have to be added before summary.md is written.
    std::ostringstream summary;
    if (run.game == "knife") {
        KnifeSummary(summary, run, s);
    } else {
        InvestigationSummary(summary, run, s);
    }
    // Drawing may give no names, for instance without gnuplot. The report then has no plots
    // section, and the result of this function does not change.
    const std::vector<std::string> plots = SimulationPlots::Draw(s, folder);
    if (!plots.empty()) {
        summary << "## Plots\n\n";
        for (const std::string& png : plots) summary << "![" << png << "](" << png << ")\n";
    }
    // Stops at the first file that cannot be written, so the later ones are then not attempted.
    return ReportFile::Write(dir / "summary.md", summary.str()) && ReportFile::Write(dir / "run.json", RunJson(run)) &&
           ReportFile::Write(dir / "histograms.txt", s.Write());
}

// Gives the whole text and sets ok apart from it, since an empty string alone could be an empty
// file or a failed read. Callers must look at ok after the call.
std::string ReadWhole(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    // On Linux a folder can be opened as a stream, so being a regular file is asked separately.
    ok = ok && std::filesystem::is_regular_file(file);
    return text.str();
}

// A shard's folder as a merge reads it: its run and its place among the players.
struct Shard {
    std::string dir;
    SimulationReport::Run run;
};

// Fills shard from the folder's run.json alone; the summary and the tables are read later in
// Merge. On false, error names the folder, and shard may be partly filled and must not be used.
bool ReadShard(const std::string& dir, Shard& shard, std::string& error) {
    bool ok = false;
    // The last argument turns off exceptions while parsing: bad text gives a discarded value,
    // which is tested below together with ok.
    const nlohmann::json j =
        nlohmann::json::parse(ReadWhole(std::filesystem::path(dir) / "run.json", ok), nullptr, false);
    if (!ok || j.is_discarded() || !j.is_object()) {
        error = dir + " is not a simulation report (no readable run.json)";
        return false;
    }
    shard.dir = dir;
    SimulationReport::Run& run = shard.run;
    // at() throws on a missing key and get() on a wrong type, so one handler covers every field,
    // and the library's message tells which one was at fault.
    try {
        run.game = j.at("game").get<std::string>();
        run.players = j.at("players").get<int>();
        run.hours = j.at("hours").get<double>();
        run.seed = j.at("seed").get<uint64_t>();
        run.jobs = j.at("jobs").get<int>();
        run.seconds = j.at("seconds").get<double>();
        run.from = j.at("from").get<int>();
        run.to = j.at("to").get<int>();
        for (const auto& t : j.at("tuning"))
            run.tuning.emplace_back(t.at(0).get<std::string>(), t.at(1).get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        error = dir + "/run.json: " + e.what();
        return false;
    }
    // The range is half open and cannot be empty: of 1000 players, 250 to 500 is accepted, while
    // 500 to 500 or 900 to 1100 is refused.
    if (run.from < 0 || run.from >= run.to || run.to > run.players) {
        error = dir + "/run.json: players " + std::to_string(run.from) + " to " + std::to_string(run.to) +
                " are not a shard of " + std::to_string(run.players);
        return false;
    }
    return true;
}

// Appends a shard's table to the merged one, its columns put in the merged order (a column it does
// not have is 0, as for a player without the value); the rows copied.
bool JoinTable(const std::filesystem::path& file, const std::vector<std::string>* columns, const std::string& header,
               std::ostream& out, int64_t& rows, std::string& error) {
    // Two modes: with columns given (players.csv) another header is translated, and without them
    // (plays.csv) it must match exactly. Rows already written to out stay there on failure, so the
    // caller must not commit after a false.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line)) {
        error = "cannot read " + file.string();
        return false;
    }
    std::vector<int> from;
    // getline drops the line end, so it is put back for the comparison. An equal header lets the
    // rows be copied as they are, without splitting.
    const bool same = line + "\n" == header;
    if (!same && columns) {
        const std::vector<std::string> theirs = Cells(line);
        // For each merged column, its place in the shard's rows, or -1. With merged columns x, y,
        // z and a shard headed player,seed,band,z,x this gives 4, -1, 3, and the row 7,99,low,5,2
        // becomes 7,99,low,2,0,5.
        for (const std::string& c : *columns) {
            const auto it = std::find(theirs.begin(), theirs.end(), c);
            from.push_back(it == theirs.end() ? -1 : static_cast<int>(it - theirs.begin()));
        }
        if (theirs.size() < 3 || theirs[0] != "player") {
            error = file.string() + " is not a players' table";
            return false;
        }
    } else if (!same) {
        error = file.string() + " has other columns than the first shard's";
        return false;
    }
    while (std::getline(in, line)) {
        // Counted for both kinds of rows, as Merge checks the number of players against the
        // shard's summary.
        ++rows;
        if (same) {
            out << line << '\n';
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        out << cells[0] << ',' << (cells.size() > 1 ? cells[1] : "") << ',' << (cells.size() > 2 ? cells[2] : "");
        // A row can be shorter than its header, so the place is checked against the row as well; a
        // missing cell counts as 0.
        for (int at : from)
            out << ',' << (at >= 0 && static_cast<size_t>(at) < cells.size() ? cells[static_cast<size_t>(at)] : "0");
        out << '\n';
    }
    if (!in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

}  // namespace

// Takes players one by one: the tables are written as they come and only the summary is kept. The
// header of plays.csv depends on the game alone and is written at once; that of players.csv waits
// for the first player, who brings the columns.
SimulationReport::Writer::Writer(const std::string& game, double hours, const std::string& folder)
    : folder_(folder),
      summary_(game, hours),
      players_(std::filesystem::path(folder) / "players.csv"),
      plays_(std::filesystem::path(folder) / "plays.csv") {
    plays_.out() << PlaysHeader(game);
}

SimulationReport::Writer::~Writer() = default;

// The summary takes the player first, because its columns, used for the header and the row below,
// may grow with this player. Rows are written in the order of the calls, so callers add players in
// player order.
bool SimulationReport::Writer::Add(const SimulatedResult& p) {
    summary_.Add(p);
    if (summary_.players() == 1) {
        players_.out() << PlayersHeader(summary_.columns());
        // Remembers how wide the header is. If a later player brings more columns, the rows from
        // then on are longer than the header, and Finish compares this number to see whether the
        // table must be widened.
        headerColumns_ = summary_.columns().size();
    }
    PlayerRow(players_.out(), p, summary_.columns());
    PlayRows(plays_.out(), summary_.game(), p);
    // The message is printed on the first failure only. ok_ then stays false, so later calls also
    // return false and Finish refuses to commit.
    if (ok_ && !(players_.good() && plays_.good())) {
        std::fprintf(stderr, "fingertip: cannot write the tables in %s\n", folder_.c_str());
        ok_ = false;
    }
    return ok_;
}

// Call once, after the last Add. A second call returns false, as does a call after a failed Add.
// The tables are committed first, since widening reads the committed players.csv, and the summary
// files come last.
bool SimulationReport::Writer::Finish(const Run& run) {
    if (finished_ || !ok_) return false;
    finished_ = true;
    const std::filesystem::path dir(folder_);
    if (!players_.Commit() || !plays_.Commit()) return false;
    if (summary_.columns().size() > headerColumns_ && !WidenPlayersTable(dir / "players.csv", summary_.columns()))
        return false;
    return WriteSummaryFiles(run, summary_, folder_);
}

bool SimulationReport::Write(const Run& run, const std::vector<SimulatedResult>& players, const std::string& folder) {
    Writer writer(run.game, run.hours, folder);
    for (const auto& p : players) {
        // Leaves without Finish, so neither table is committed.
        if (!writer.Add(p)) return false;
    }
    return writer.Finish(run);
}

// Works in stages: read and compare the settings, order the shards, apply their tuning, merge the
// summaries, and only then join the tables. Most mismatches are thus found before a table is
// begun. Players missing between shards are allowed; the header then shows fewer players than
// asked.
bool SimulationReport::Merge(const std::vector<std::string>& dirs, const std::string& folder, std::string& error) {
    std::vector<Shard> shards;
    for (const std::string& dir : dirs) {
        Shard shard;
        if (!ReadShard(dir, shard, error)) return false;
        // The first shard is compared with itself and passes; each later one is held against it.
        const Run& first = shards.empty() ? shard.run : shards.front().run;
        const Run& run = shard.run;
        // Every shard records the size of the whole run as players, so equal runs have equal
        // counts here however they were split. The hours are compared exactly.
        if (run.game != first.game || run.seed != first.seed || run.hours != first.hours ||
            run.players != first.players || run.tuning != first.tuning) {
            error = dir + " is a shard of another run (game, seed, hours, players or tuning differ from " +
                    dirs.front() + ")";
            return false;
        }
        shards.push_back(std::move(shard));
    }
    if (shards.empty()) {
        error = "no shards to merge";
        return false;
    }
    // The tables are joined in player order: the shards by their first player.
    std::stable_sort(shards.begin(), shards.end(),
                     [](const Shard& a, const Shard& b) { return a.run.from < b.run.from; });
    for (size_t i = 1; i < shards.size(); ++i) {
        // Once sorted, comparing neighbours is enough: if each starts at or after the end of the
        // one before, no two further apart can overlap. Shards 0 to 100 and 50 to 150 are reported
        // as sharing players 50 to 99.
        if (shards[i].run.from < shards[i - 1].run.to) {
            error = "players " + std::to_string(shards[i].run.from) + " to " +
                    std::to_string(std::min(shards[i].run.to, shards[i - 1].run.to) - 1) +
                    " are in two of the shards (" + shards[i - 1].dir + " and " + shards[i].dir + ")";
            return false;
        }
    }
    // The report reads prices and penalties from the tables: set them as the shards played.
    Run merged = shards.front().run;
    std::vector<std::string> sets;
    // Turns the pairs back into the name=value form that Apply takes. The first shard's list
    // serves for all, as they were found equal above.
    for (const auto& [name, value] : merged.tuning) sets.push_back(name + "=" + value);
    if (!SimulationTuning::Apply(merged.game, sets, error)) {
        error = shards.front().dir + "/run.json: " + error;
        return false;
    }
    // Workers and seconds are summed over the shards, so the report gives the total working time
    // of the shards and not the time that passed if they ran side by side.
    merged.jobs = 0;
    merged.seconds = 0;
    merged.from = 0;
    merged.to = merged.players;
    // The summaries, one shard at a time.
    SimulationSummary summary(merged.game, merged.hours);
    std::vector<int64_t> players;
    for (const Shard& shard : shards) {
        merged.jobs += shard.run.jobs;
        merged.seconds += shard.run.seconds;
        bool ok = false;
        const std::filesystem::path file = std::filesystem::path(shard.dir) / "histograms.txt";
        SimulationSummary part;
        // ReadWhole runs inside the call to Read, so ok is set by the time it is tested; swapping
        // the two tests would look at the initial false.
        if (!part.Read(ReadWhole(file, ok)) || !ok) {
            error = "cannot read the summary " + file.string();
            return false;
        }
        if (!summary.Merge(part, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        // Kept in shard order for the check against the number of rows in each players.csv.
        players.push_back(part.players());
    }
    if (summary.players() == 0) {
        error = "the shards hold no players";
        return false;
    }
    // The tables, row by row.
    const std::filesystem::path dir(folder);
    ReportFile playersCsv(dir / "players.csv"), playsCsv(dir / "plays.csv");
    // Built only after every summary is merged, since a later shard may bring columns the first
    // did not have.
    const std::string playersHeader = PlayersHeader(summary.columns());
    playersCsv.out() << playersHeader;
    playsCsv.out() << PlaysHeader(merged.game);
    for (size_t i = 0; i < shards.size(); ++i) {
        const std::filesystem::path shard(shards[i].dir);
        int64_t rows = 0, plays = 0;
        if (!JoinTable(shard / "players.csv", &summary.columns(), playersHeader, playersCsv.out(), rows, error) ||
            !JoinTable(shard / "plays.csv", nullptr, PlaysHeader(merged.game), playsCsv.out(), plays, error))
            return false;
        // A table and a summary from different runs, or a table cut off at a row's end, would read
        // without error; the count catches it. Nothing has been committed yet at this point.
        if (rows != players[i]) {
            error = (shard / "players.csv").string() + " has " + std::to_string(rows) + " players, its summary " +
                    std::to_string(players[i]);
            return false;
        }
    }
    // Both tables are complete by now, and the summary files follow only when both are in place.
    if (!playersCsv.Commit() || !playsCsv.Commit()) {
        error = "cannot write the tables in " + folder;
        return false;
    }
    if (!WriteSummaryFiles(merged, summary, folder)) {
        error = "cannot write the report in " + folder;
        return false;
    }
    return true;
}

int SimulationReport::Band(double talent) { return talent < 1.0 / 3 ? 0 : talent < 2.0 / 3 ? 1 : 2; }

// The names are also written to the band column of players.csv. A number outside 0 to 2 gives
// "all", so a bad index never reads past the array.
const char* SimulationReport::BandName(int band) {
    static const char* const names[] = {"low", "middle", "high"};
    return band >= 0 && band < 3 ? names[band] : "all";
}

double SimulationReport::Quantile(const std::vector<double>& values, double p) {
    Histogram h;
    for (double v : values) h.Add(v);
    return h.Quantile(p);
}

}  // namespace app
