#include "app/sim/SimulationPlots.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/sim/ReportFile.h"
#include "investigation/services/InvestigationTuning.h"
#include "platform/core/OutputFile.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

// One gnuplot runs every script, so each starts from the defaults.
constexpr const char* kTerminal = "reset\nset terminal pngcairo size 960,560 font 'DejaVu Sans,11'\n";

using Key = SimulationSummary::Key;

std::string Median(const Histogram& v) {
    if (v.Empty()) return "NaN";
    std::ostringstream t;
    t << v.Quantile(0.5);
    return t.str();
}

// Levels (median per band) and the coin balance (median and 10th to 90th percentile) per minute.
void SeriesData(const SimulationSummary& s, std::string& levels, std::string& coins) {
    std::ostringstream l, c;
    l << "# minute low middle high all\n";
    c << "# minute p10 median p90\n";
    for (int m = 0; m <= s.endMinute(); ++m) {
        l << m;
        for (int band = 0; band < 3; ++band) l << ' ' << Median(s.InBand({"level_at", 0, m}, band));
        l << ' ' << Median(s.InBand({"level_at", 0, m}, -1)) << '\n';
        const Histogram& all = s.Hist({"coins_at", m});
        c << m << ' ' << all.Quantile(0.1) << ' ' << all.Quantile(0.5) << ' ' << all.Quantile(0.9) << '\n';
    }
    levels = l.str();
    coins = c.str();
}

std::string KnifeFailures(const SimulationSummary& s) {
    std::ostringstream out;
    out << "# level failure% runs\n";
    for (const auto& [key, runs] : s.Counts("knife_runs")) {
        const auto failed = static_cast<double>(s.Count({"knife_failed", key.a}));
        out << key.a << ' ' << (runs ? 100.0 * failed / static_cast<double>(runs) : 0) << ' ' << runs << '\n';
    }
    return out.str();
}

std::string InvestigationFailures(const SimulationSummary& s) {
    std::ostringstream out;
    out << "# order lost% plays label\n";
    int order = 0;
    for (const auto& [key, plays] : s.Counts("level_plays")) {
        const auto lost = static_cast<double>(s.Count({"level_lost", key.a, key.b, key.c}));
        out << ++order << ' ' << (plays ? 100.0 * lost / static_cast<double>(plays) : 0) << ' ' << plays << " \""
            << key.a + 1 << '.' << key.b + 1 << '.' << key.c + 1 << "\"\n";
    }
    return out.str();
}

// Seconds on the clock of each played level, in 10-second bins, won and lost apart.
std::string LevelTimes(const SimulationSummary& s) {
    std::ostringstream out;
    out << "# seconds won lost\n";
    for (const auto& [key, won] : s.Counts("times_won"))
        out << key.a + 5 << ' ' << won << ' ' << s.Count({"times_lost", key.a}) << '\n';
    return out.str();
}

std::string LevelsScript(const char* what) {
    return std::string(kTerminal) + "set output '../levels.png'\nset title '" + what +
           " over time by skill band (median)'\nset xlabel 'minutes of play'\nset ylabel '" + what +
           "'\nset key left top\nset grid\nplot 'levels.dat' using 1:2 with lines lw 2 title 'low', '' using 1:3 with "
           "lines lw 2 title 'middle', '' using 1:4 with lines lw 2 title 'high'\n";
}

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
    return s +
           "set title 'Lost plays by level, in play order'\nset xlabel 'level (book.chapter.level)'\nset ylabel "
           "'lost, % of plays'\nset style fill solid 0.7\nset boxwidth 0.8\nset xtics rotate by 90 right font "
           "',8'\nplot 'failures.dat' using 1:2:xtic(int($1) % 3 == 1 ? stringcolumn(4) : '') with boxes\n";
}

std::string TimesScript(float timeLimit) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", static_cast<double>(timeLimit));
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
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    posix_spawn_file_actions_adddup2(&files, logFile.fd(), 1);
    posix_spawn_file_actions_adddup2(&files, logFile.fd(), 2);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    while (spawned == 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!logFile.Commit()) std::fprintf(stderr, "fingertip: %s\n", logFile.error().c_str());
    // A shell's "command not found" comes back as exit code 127 from the child.
    if (spawned != 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 127)) {
        std::fprintf(stderr,
                     "fingertip: gnuplot is not installed (Debian package gnuplot-nox); the report has no plots\n");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "fingertip: gnuplot failed; see %s\n", log.c_str());
    }
    return true;
}

}  // namespace

std::vector<std::string> SimulationPlots::Draw(const SimulationSummary& s, const std::string& folder) {
    const fs::path dir = fs::path(folder) / "plots";
    std::error_code ec;
    std::string error;
    if (!platform::OutputFile::MakeFolder(dir, error)) {
        std::fprintf(stderr, "fingertip: %s; the report has no plots\n", error.c_str());
        return {};
    }
    const bool knifeGame = s.game() == "knife";
    std::string levels, coins;
    SeriesData(s, levels, coins);
    std::vector<std::pair<std::string, std::string>> files{
        {"levels.dat", levels},
        {"coins.dat", coins},
        {"failures.dat", knifeGame ? KnifeFailures(s) : InvestigationFailures(s)},
        {"levels.gp", LevelsScript(knifeGame ? "Level reached" : "Levels cleared")},
        {"coins.gp", CoinsScript()},
        {"failures.gp", FailuresScript(knifeGame)},
    };
    std::vector<std::string> scripts{"levels.gp", "coins.gp", "failures.gp"};
    std::vector<std::string> pngs{"levels.png", "coins.png", "failures.png"};
    if (!knifeGame) {
        files.emplace_back("level-times.dat", LevelTimes(s));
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
    for (const std::string& png : pngs) fs::remove(fs::path(folder) / png, ec);
    if (!RunGnuplot(dir, scripts)) return {};
    std::vector<std::string> made;
    for (const std::string& png : pngs) {
        if (fs::exists(fs::path(folder) / png)) made.push_back(png);
    }
    return made;
}

}  // namespace app
