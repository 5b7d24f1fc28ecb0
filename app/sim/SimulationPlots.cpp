/*
 * Turns the players' results into data tables and gnuplot scripts, then has one gnuplot process
 * draw them all as PNG pictures. Draw saves the tables and scripts in a plots folder below the
 * report and starts gnuplot inside it, so the scripts name their data by bare file name and their
 * pictures by a path one level up. What comes back is the list of pictures found on disk
 * afterwards; it is empty when a file cannot be saved or gnuplot cannot be started.
 */
#include "app/sim/SimulationPlots.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "app/sim/SimulationReport.h"
#include "investigation/services/InvestigationTuning.h"
#include "platform/core/OutputFile.h"

// POSIX leaves it to the program to declare this; it hands gnuplot the environment of this
// process.
extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using Players = std::vector<SimulatedResult>;

// One gnuplot runs every script, so each starts from the defaults.
constexpr const char* kTerminal = "reset\nset terminal pngcairo size 960,560 font 'DejaVu Sans,11'\n";


// A negative band takes every player. Players with no sample at the minute are skipped, so the
// result can be shorter than the player list, or empty.
std::vector<double> Column(const Players& players, int band, int minute, int SimulatedResult::Sample::*field) {
    std::vector<double> v;
    for (const auto& p : players) {
        if (band >= 0 && SimulationReport::Band(p.Value("talent")) != band) continue;
        if (const auto* s = SimulationReport::At(p, minute)) v.push_back(s->*field);
    }
    return v;
}

// gnuplot treats NaN as an undefined point, so a band without players leaves a gap in its line
// instead of a false drop to 0.
std::string Median(const std::vector<double>& v) {
    if (v.empty()) return "NaN";
    std::ostringstream t;
    t << SimulationReport::Quantile(v, 0.5);
    return t.str();
}

// Levels (median per band) and the coin balance (median and 10th to 90th percentile) per minute.
void SeriesData(const Players& players, int minutes, std::string& levels, std::string& coins) {
    std::ostringstream l, c;
    l << "# minute low middle high all\n";
    c << "# minute p10 median p90\n";
    // Both ends are included: 120 minutes give 121 rows, from 0 to 120.
    for (int m = 0; m <= minutes; ++m) {
        l << m;
        for (int band = 0; band < 3; ++band)
            l << ' ' << Median(Column(players, band, m, &SimulatedResult::Sample::level));
        l << ' ' << Median(Column(players, -1, m, &SimulatedResult::Sample::level)) << '\n';
        const auto all = Column(players, -1, m, &SimulatedResult::Sample::coins);
        c << m << ' ' << SimulationReport::Quantile(all, 0.1) << ' ' << SimulationReport::Quantile(all, 0.5) << ' '
          << SimulationReport::Quantile(all, 0.9) << '\n';
    }
    levels = l.str();
    coins = c.str();
}

// Runs are pooled over all players before the rate is taken, so a player with many runs weighs
// more. With 3 of 10 runs failed by one player and 1 of 30 by another, the level shows 100 * 4 /
// 40 = 10%.
std::string KnifeFailures(const Players& players) {
    std::map<int, std::pair<int, int>> levels;
    for (const auto& p : players) {
        for (const auto& [level, l] : p.levels) {
            levels[level].first += l.runs;
            levels[level].second += l.failed;
        }
    }
    std::ostringstream out;
    out << "# level failure% runs\n";
    for (const auto& [level, rf] : levels) {
        out << level << ' ' << (rf.first ? 100.0 * rf.second / rf.first : 0) << ' ' << rf.first << '\n';
    }
    return out.str();
}

std::string InvestigationFailures(const Players& players) {
    // The tuple key sorts by book, then chapter, then level, and that order gives the bars their
    // running number below.
    std::map<std::tuple<int, int, int>, std::pair<int, int>> levels;
    for (const auto& p : players) {
        for (const auto& play : p.plays) {
            auto& at = levels[{play.book, play.chapter, play.level}];
            ++at.first;
            at.second += play.won ? 0 : 1;
        }
    }
    std::ostringstream out;
    out << "# order lost% plays label\n";
    int order = 0;
    for (const auto& [key, pl] : levels) {
        // The stored numbers count from 0 and the labels from 1: book 0, chapter 1, level 2 is
        // written as "1.2.3". The quotes keep it a string for gnuplot.
        out << ++order << ' ' << (pl.first ? 100.0 * pl.second / pl.first : 0) << ' ' << pl.first << " \""
            << std::get<0>(key) + 1 << '.' << std::get<1>(key) + 1 << '.' << std::get<2>(key) + 1 << "\"\n";
    }
    return out.str();
}

// Seconds on the clock of each played level, in 10-second bins, won and lost apart.
std::string LevelTimes(const Players& players) {
    std::map<int, std::pair<int, int>> bins;
    for (const auto& p : players) {
        for (const auto& play : p.plays) {
            // The key is the lower edge of the bin: 47.3 seconds go to floor(4.73) * 10 = 40.
            auto& bin = bins[static_cast<int>(std::floor(play.seconds / 10)) * 10];
            (play.won ? bin.first : bin.second)++;
        }
    }
    std::ostringstream out;
    out << "# seconds won lost\n";
    // Adding 5 moves the bar to the middle of its bin, so bin 40 is drawn at 45. The script's box
    // width of 9 then leaves a gap of one second between neighbours.
    for (const auto& [at, wl] : bins) out << at + 5 << ' ' << wl.first << ' ' << wl.second << '\n';
    return out.str();
}

// The text lands inside single-quoted gnuplot strings, so it must not hold a single quote itself.
// An empty file name in the plot command means the data file named before it.
std::string LevelsScript(const char* what) {
    return std::string(kTerminal) + "set output '../levels.png'\nset title '" + what +
           " over time by skill band (median)'\nset xlabel 'minutes of play'\nset ylabel '" + what +
           "'\nset key left top\nset grid\nplot 'levels.dat' using 1:2 with lines lw 2 title 'low', '' using 1:3 with "
           "lines lw 2 title 'middle', '' using 1:4 with lines lw 2 title 'high'\n";
}

// Columns 2 and 4 bound the filled band, the 10th and 90th percentiles; the median from column 3
// is plotted after it and so stays visible on top.
std::string CoinsScript() {
    return std::string(kTerminal) +
           "set output '../coins.png'\nset title 'Coin balance over time (all players)'\nset xlabel 'minutes of "
           "play'\nset ylabel 'coins'\nset key left top\nset grid\nplot 'coins.dat' using 1:2:4 with filledcurves "
           "fs transparent solid 0.25 title '10th to 90th percentile', '' using 1:3 with lines lw 2 title 'median'\n";
}

std::string FailuresScript(bool knifeGame) {
    std::string s = std::string(kTerminal) + "set output '../failures.png'\nset grid\nset key off\nset yrange [0:*]\n";
    if (knifeGame) {
        return s +
               "set title 'Failure rate by level (runs ended by a gear)'\nset xlabel 'level'\nset ylabel 'failed "
               "runs, % of runs'\nset style fill solid 0.7\nset boxwidth 0.8\nplot 'failures.dat' using 1:2 with "
               "boxes\n";
    }
    // Only every third bar gets its label, those numbered 1, 4, 7 and so on, to keep the axis
    // readable; the others get an empty string.
    return s +
           "set title 'Lost plays by level, in play order'\nset xlabel 'level (book.chapter.level)'\nset ylabel "
           "'lost, % of plays'\nset style fill solid 0.7\nset boxwidth 0.8\nset xtics rotate by 90 right font "
           "',8'\nplot 'failures.dat' using 1:2:xtic(int($1) % 3 == 1 ? stringcolumn(4) : '') with boxes\n";
}

std::string TimesScript(float timeLimit) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", static_cast<double>(timeLimit));
    // The order of the two box plots matters, as the second is painted over the first. With 12 won
    // and 5 lost, a bar of 17 is drawn, then its lowest 5 are covered, leaving 12 to be seen as
    // won.
    return std::string(kTerminal) +
           "set output '../level-times.png'\nset title 'Seconds on the clock per played level'\nset xlabel 'seconds "
           "(bins of 10 s; the limit is " +
           limit +
           " s, bought time adds to it)'\nset ylabel 'plays'\nset grid\nset "
           "xrange [0:*]\nset yrange [0:*]\nset style fill solid 0.7\nset boxwidth 9\nset key right top\n"
           "# Stacked: the whole bar is every play of the bin, its lower part the lost ones.\nplot "
           "'level-times.dat' using 1:($2+$3) with boxes title 'won', '' using 1:3 with boxes title 'lost'\n";
}

// Runs gnuplot over the scripts in dir; false, with one line, when gnuplot cannot be started.
bool RunGnuplot(const fs::path& dir, const std::vector<std::string>& scripts) {
    std::vector<std::string> args{"gnuplot"};
    args.insert(args.end(), scripts.begin(), scripts.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay alive and unchanged until the
    // process has been spawned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = (dir / "gnuplot.log").string();
    platform::OutputFile logFile(log);
    if (!logFile.ok()) {
        std::fprintf(stderr, "fingertip: %s; the report has no plots\n", logFile.error().c_str());
        return false;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The folder changes in the child only; this process keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    // Normal output and error messages both go to the log, since gnuplot reports script errors on
    // the latter.
    posix_spawn_file_actions_adddup2(&files, logFile.fd(), 1);
    posix_spawn_file_actions_adddup2(&files, logFile.fd(), 2);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. When the spawn failed there is no
    // child, and the loop ends at once.
    while (spawned == 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The log is committed only after the child has ended, so it holds all the output, and before
    // the messages below that may point to it.
    if (!logFile.Commit()) std::fprintf(stderr, "fingertip: %s\n", logFile.error().c_str());
    // A shell's "command not found" comes back as exit code 127 from the child.
    if (spawned != 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 127)) {
        std::fprintf(stderr,
                     "fingertip: gnuplot is not installed (Debian package gnuplot-nox); the report has no plots\n");
        return false;
    }
    // A gnuplot that ran but failed is reported and still counts as started, so the caller goes on
    // to collect whatever pictures exist.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "fingertip: gnuplot failed; see %s\n", log.c_str());
    }
    return true;
}

}  // namespace

std::vector<std::string> SimulationPlots::Draw(const std::string& game, double hours, const Players& players,
                                               const std::string& folder) {
    const fs::path dir = fs::path(folder) / "plots";
    std::error_code ec;
    std::string error;
    if (!platform::OutputFile::MakeFolder(dir, error)) {
        std::fprintf(stderr, "fingertip: %s; the report has no plots\n", error.c_str());
        return {};
    }
    const bool knifeGame = game == "knife";
    std::string levels, coins;
    // Rounding keeps a product that falls just below a whole minute from losing that minute, as a
    // plain cast would cut it off.
    SeriesData(players, static_cast<int>(std::lround(hours * 60)), levels, coins);
    std::vector<std::pair<std::string, std::string>> files{
        {"levels.dat", levels},
        {"coins.dat", coins},
        {"failures.dat", knifeGame ? KnifeFailures(players) : InvestigationFailures(players)},
        {"levels.gp", LevelsScript(knifeGame ? "Level reached" : "Levels cleared")},
        {"coins.gp", CoinsScript()},
        {"failures.gp", FailuresScript(knifeGame)},
    };
    // Scripts and pictures are separate lists: a new plot needs its data, its script and its
    // picture name added.
    std::vector<std::string> scripts{"levels.gp", "coins.gp", "failures.gp"};
    std::vector<std::string> pngs{"levels.png", "coins.png", "failures.png"};
    if (!knifeGame) {
        files.emplace_back("level-times.dat", LevelTimes(players));
        files.emplace_back("level-times.gp", TimesScript(investigation::InvestigationTuning::Current().timeLimit));
        scripts.push_back("level-times.gp");
        pngs.push_back("level-times.png");
    }
    for (const auto& [name, text] : files) {
        if (!platform::OutputFile::Save(dir / name, text, error)) {
            std::fprintf(stderr, "fingertip: %s; the report has no plots\n", error.c_str());
            return {};
        }
    }
    // Pictures of an earlier run go first, or the existence test at the end would take them for
    // new ones. The error code keeps a failed removal from throwing.
    for (const std::string& png : pngs) fs::remove(fs::path(folder) / png, ec);
    if (!RunGnuplot(dir, scripts)) return {};
    std::vector<std::string> made;
    for (const std::string& png : pngs) {
        if (fs::exists(fs::path(folder) / png)) made.push_back(png);
    }
    return made;
}

}  // namespace app
