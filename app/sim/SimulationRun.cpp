/*
 * Runs a balance simulation as many processes of this program, one per player, and turns their
 * results into one report. RunSimulation is entered in both roles: the parent starts the workers
 * from a few threads, and a worker, told its player by --sim-player, plays that one and saves a
 * result file in a hidden folder under the output folder. When all have ended, the parent reads
 * the files in player order, removes the folder and writes the report. MergeSimulationReports is a
 * separate entry that joins finished shard reports without playing.
 */
#include "app/sim/SimulationRun.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/sim/SimulatedPlayer.h"
#include "app/sim/SimulationReport.h"
#include "app/sim/SimulationTuning.h"
#include "platform/core/OutputFile.h"
#include "platform/core/Debug.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

// 256 MiB, or 268,435,456 bytes; it must fit an int, the type mallopt takes.
constexpr int kKeepMappedBytes = 256 << 20;

// Parent and worker both work out these paths from --out and the player's number, so no path has
// to be passed between them.
fs::path WorkFolder(const AppOptions& o) { return fs::path(o.out) / ".players"; }
fs::path ResultFile(const AppOptions& o, int k) { return WorkFolder(o) / ("player-" + std::to_string(k) + ".txt"); }

// 17 significant digits bring a double back unchanged, so the worker plays exactly the hours the
// parent was asked for. The text can look odd: 0.1 becomes 0.10000000000000001.
std::string HoursText(double hours) {
    std::ostringstream t;
    t.precision(17);
    t << hours;
    return t.str();
}

// The one player a worker asked for: its result file, written whole or not at all.
int RunOnePlayer(const AppOptions& o) {
    std::string error;
    if (!SimulationTuning::Apply(o.simulate, o.sets, error)) {
        std::fprintf(stderr, "fingertip: %s\n", error.c_str());
        return 2;
    }
    SimulatedPlayer::Plan plan;
    plan.game = o.simulate;
    plan.index = o.simPlayer;
    plan.runSeed = o.seed;
    plan.hours = o.hours;
    // Each player has a data folder of its own, as several workers run at once and must not share
    // saved games. It is emptied first, so that leftovers of an interrupted run do not carry
    // progress into this one.
    plan.dataDir = (WorkFolder(o) / ("data-" + std::to_string(o.simPlayer))).string();
    std::error_code ec;
    fs::remove_all(plan.dataDir, ec);
    if (!platform::OutputFile::MakeFolder(plan.dataDir, error)) {
        std::fprintf(stderr, "fingertip: %s\n", error.c_str());
        return 1;
    }
    // The game builds and drops large pictures level after level; left to the defaults, each is a
    // fresh mapping whose pages fault in again (a tenth of an investigation player's time).
    mallopt(M_MMAP_THRESHOLD, kKeepMappedBytes);
    mallopt(M_TRIM_THRESHOLD, kKeepMappedBytes);
    // Nobody reads a worker's log (it goes nowhere); not writing it saves a write per line.
    platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    const SimulatedResult result = SimulatedPlayer::Run(plan);
    const bool written = platform::OutputFile::Save(ResultFile(o, o.simPlayer), SimulatedPlayer::Write(result), error);
    if (!written) std::fprintf(stderr, "fingertip: %s\n", error.c_str());
    fs::remove_all(plan.dataDir, ec);
    return written ? 0 : 1;
}

// The workers are processes of this same program, started with posix_spawn from /proc/self/exe: POSIX
// (and Linux) only on purpose. The simulator is a tool for Linux machines and batch clusters; a port
// elsewhere would start them with that system's own call.
std::string SelfPath(const char* fallback) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(fallback) : self.string();
}

// Runs the player's process with its output thrown away (the game's debug log is long); its exit code.
int SpawnPlayer(const std::string& exe, const AppOptions& o, int k) {
    // A worker shares no memory with the parent, so whatever shapes the play, the --set values
    // included, has to be passed here. An option that changes the game but is missing from this
    // list would not reach the players.
    std::vector<std::string> args{
        exe,       "--simulate",       o.simulate, "--sim-player", std::to_string(k), "--seed", std::to_string(o.seed),
        "--hours", HoursText(o.hours), "--out",    o.out,          "--ads",           o.ads,    "--headless"};
    for (const std::string& set : o.sets) {
        args.push_back("--set");
        args.push_back(set);
    }
    std::vector<char*> argv;
    // The pointers go into the strings of args, so the list must be complete by now: a later
    // push_back could move the strings and leave them dangling. posix_spawn needs the closing
    // null.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return 127;
    int status = 0;
    // Waits for this child only, so threads do not collect each other's workers; a wait broken by
    // a signal is taken up again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    // A worker killed by a signal gives 128 plus its number, as in a shell: 139 for signal 11. 127
    // above means it could not be started or waited for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void DrawProgress(const AppOptions& o, int done, int count, double seconds) {
    constexpr int kWidth = 30;
    // Multiplied in 64 bits, so a large run does not overflow. 37 of 100 players fill 37 · 30 /
    // 100 = 11 of the 30 places.
    const int filled = count > 0 ? static_cast<int>(static_cast<int64_t>(done) * kWidth / count) : kWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '.');
    std::fprintf(stderr, "\rsimulating %s [%s] %d/%d players, %.0f s", o.simulate.c_str(), bar.c_str(), done, count,
                 seconds);
    std::fflush(stderr);
}

}  // namespace

int RunSimulation(const AppOptions& o) {
    if (o.out.empty()) {
        std::fprintf(stderr, "fingertip: --simulate needs --out DIR, the folder the report is written to\n");
        return 2;
    }
    // Before the range checks, as a worker is given no player count or range.
    if (o.simPlayer >= 0) return RunOnePlayer(o);
    const int from = o.playersFrom;
    const int to = o.playersTo < 0 ? o.players : o.playersTo;
    if (from >= to || to > o.players) {
        std::fprintf(stderr,
                     "fingertip: --players-from %d --players-to %d is not a shard of the %d players asked (it needs "
                     "0 <= from < to <= --players)\n",
                     from, to, o.players);
        return 2;
    }
    const int count = to - from;
    std::string error;
    // The workers apply the sets for themselves; doing it here too stops a bad one before any
    // process starts, and sets the values the report lists.
    if (!SimulationTuning::Apply(o.simulate, o.sets, error)) {
        std::fprintf(stderr, "fingertip: %s\n", error.c_str());
        return 2;
    }
    std::error_code ec;
    if (!platform::OutputFile::MakeFolder(WorkFolder(o), error)) {
        std::fprintf(stderr, "fingertip: cannot use the report folder %s: %s\n", o.out.c_str(), error.c_str());
        return 2;
    }
    const std::string exe = SelfPath("fingertip");
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int jobs = std::min(count, o.jobs > 0 ? o.jobs : static_cast<int>(cores));
    // One slot per player, sized beforehand. Each thread writes only the slots it has drawn, so no
    // lock is needed, and they are read after the join.
    std::vector<int> exitCodes(static_cast<size_t>(count), -1);
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) {
        workers.emplace_back([&] {
            // next++ hands every index to one thread only, so a thread that finishes early simply
            // takes the next player.
            for (int i = next++; i < count; i = next++) {
                exitCodes[static_cast<size_t>(i)] = SpawnPlayer(exe, o, from + i);
                ++done;
            }
        });
    }
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (done.load() < count) {
        DrawProgress(o, done.load(), count, elapsed());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (std::thread& t : workers) t.join();
    const double seconds = elapsed();
    DrawProgress(o, done.load(), count, seconds);
    std::fprintf(stderr, "\n");

    std::vector<SimulatedResult> results;
    std::vector<int> failed;
    for (int k = from; k < to; ++k) {
        std::ifstream in(ResultFile(o, k), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SimulatedResult r;
        // The exit code is tested as well as the file, since a file may be left from an earlier
        // run. Going by player number, not by time of finishing, keeps the results in the same
        // order every time.
        if (exitCodes[static_cast<size_t>(k - from)] == 0 && in && SimulatedPlayer::Read(text.str(), r)) {
            results.push_back(std::move(r));
        } else {
            failed.push_back(k);
        }
    }
    for (int k : failed) {
        std::fprintf(stderr,
                     "fingertip: simulated player %d failed (exit code %d); rerun it alone with: %s --simulate %s "
                     "--sim-player %d --seed %llu --hours %s --out %s\n",
                     k, exitCodes[static_cast<size_t>(k - from)], exe.c_str(), o.simulate.c_str(), k,
                     static_cast<unsigned long long>(o.seed), HoursText(o.hours).c_str(), o.out.c_str());
    }
    fs::remove_all(WorkFolder(o), ec);
    if (results.empty()) return 1;
    // Filled by position, so the order must follow the fields of Run. players is the number asked
    // for the whole run, not this shard's count: Merge compares it between shards.
    SimulationReport::Run run{
        o.simulate, o.players, o.hours, o.seed, jobs, seconds, SimulationTuning::Values(o.simulate), from, to};
    if (!SimulationReport::Write(run, results, o.out)) return 1;
    std::fprintf(stderr, "report written to %s (%zu players in %.1f s on %d workers)\n", o.out.c_str(), results.size(),
                 seconds, jobs);
    // The report is written from the players that succeeded, but one failure is enough for exit
    // code 1.
    return failed.empty() ? 0 : 1;
}

int MergeSimulationReports(const AppOptions& o) {
    if (o.out.empty()) {
        std::fprintf(stderr, "fingertip: --report-from needs --out DIR, the folder the merged report is written to\n");
        return 2;
    }
    for (const std::string& shard : o.reportFrom) {
        std::error_code ec;
        // Compares the folders themselves, so another spelling or a link to a shard is noticed
        // too. An output folder that does not exist yet gives an error in ec and false, and
        // passes.
        if (fs::equivalent(shard, o.out, ec)) {
            std::fprintf(stderr, "fingertip: --out %s is one of the shards; merge into a folder of its own\n",
                         o.out.c_str());
            return 2;
        }
    }
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec || !fs::is_directory(o.out)) {
        std::fprintf(stderr, "fingertip: cannot make the report folder %s\n", o.out.c_str());
        return 2;
    }
    std::string error;
    if (!SimulationReport::Merge(o.reportFrom, o.out, error)) {
        std::fprintf(stderr, "fingertip: --report-from: %s\n", error.c_str());
        return 2;
    }
    std::fprintf(stderr, "merged report of %zu shards written to %s\n", o.reportFrom.size(), o.out.c_str());
    return 0;
}

}  // namespace app
