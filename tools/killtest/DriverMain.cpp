// killtest: starts killtest_writer again and again, kills it with SIGKILL at a random moment during its
// saves, and checks that every reopened store is one whole version, never older than the last promised
// save and never newer than the last one begun. Exits non-zero on any failure.
#include "tools/killtest/KillCheck.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so the writer runs with this program's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What one writer said before it died.
struct Heard {
    // Both numbers stay 0 if the writer dies before it prints a line, which means nothing was
    // begun or promised in this round.
    int attempted = 0;
    int promised = 0;
    bool killed = false;
    std::string status;
};

// A "try" line marks a save begun and a "saved" line one that is promised. The highest number of
// each kind is kept, and other lines are ignored.
void Take(const std::string& line, Heard& heard) {
    int n = 0;
    if (std::sscanf(line.c_str(), "try %d", &n) == 1) {
        heard.attempted = std::max(heard.attempted, n);
    } else if (std::sscanf(line.c_str(), "saved %d", &n) == 1) {
        heard.promised = std::max(heard.promised, n);
    }
}

// Reads whatever is in the pipe until `until` (or, without one, until the writer's end closes).
void Listen(int fd, std::string& pending, Heard& heard, const Clock::time_point* until) {
    for (;;) {
        // A timeout of -1 makes poll wait without limit, which suits the call that reads until the
        // pipe closes.
        int waitMs = -1;
        if (until != nullptr) {
            // Rounded up because poll counts whole milliseconds: 0.3 ms left becomes 1, where
            // rounding down would give 0 and end the wait early. It is worked out again on each
            // pass, so interruptions do not lengthen the total.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count();
            if (left <= 0) {
                return;
            }
            waitMs = static_cast<int>(left);
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return;
        }
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means every write end is closed and nothing is left to read.
        if (got <= 0) {
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        // Only lines that end in a newline are taken. The rest stays in pending for the next read,
        // even across two calls to Listen, so a "saved 12" cut after the 1 is never read as 1.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            Take(pending.substr(0, end), heard);
            pending.erase(0, end + 1);
        }
    }
}

// One writer on `file`, killed after `delay`.
bool RunWriter(const std::string& writer, const std::filesystem::path& file, std::chrono::microseconds delay,
               Heard& heard) {
    // Close-on-exec keeps the pipe's own descriptors out of the writer; only the copy made as its
    // standard output survives. The parent closes its write end after the spawn, or the last
    // Listen would never see the pipe close.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "killtest: pipe: %s\n", std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string fileArg = file.string();
    char* args[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(fileArg.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, writer.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // posix_spawn returns the error number itself, so the message uses that value and not errno.
    if (spawned != 0) {
        std::fprintf(stderr, "killtest: cannot start %s: %s\n", writer.c_str(), std::strerror(spawned));
        ::close(fds[0]);
        return false;
    }
    std::string pending;
    // The delay runs from just after the spawn, so it includes the writer's own start and a short
    // one may end before the first save.
    const Clock::time_point until = Clock::now() + delay;
    Listen(fds[0], pending, heard, &until);
    ::kill(child, SIGKILL);
    // Lines written before the kill are still in the pipe.
    Listen(fds[0], pending, heard, nullptr);
    ::close(fds[0]);
    int status = 0;
    // Collects the ended writer so that no zombie is left each round, and tries again when a
    // signal interrupts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A writer that ended by itself before the kill keeps its own exit status, so this stays false
    // and main counts a failure.
    heard.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    heard.status = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                     : "ended by signal " + std::to_string(WTERMSIG(status));
    return true;
}

std::string DefaultWriter() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Looks beside this program first. If the link cannot be read, the bare name is used, which
    // posix_spawn resolves against the current folder because it does not search PATH.
    return ec ? std::string("killtest_writer") : (self.parent_path() / "killtest_writer").string();
}

}  // namespace

// Returns 0 when every round passes, 1 when a store or writer failed, and 2 when a round could not
// be set up. Bad options end earlier with the parser's own code.
int main(int argc, char** argv) {
    CLI::App cli{"Kills a preference-store writer during its saves and checks every reopened store."};
    int rounds = 100;
    std::uint64_t seed = std::random_device{}();
    std::string writer = DefaultWriter();
    std::string folderArg;
    cli.add_option("--rounds", rounds, "how many writers to start and kill")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", seed, "seed of the kill delays and folder choices, to replay a run");
    cli.add_option("--writer", writer, "the writer program")->check(CLI::ExistingFile);
    cli.add_option("--folder", folderArg, "where the stores go (default: a fresh temp folder)");
    CLI11_PARSE(cli, argc, argv);

    std::filesystem::path base;
    if (folderArg.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "killtest-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "killtest: cannot make a temp folder: %s\n", std::strerror(errno));
            return 2;
        }
        base = pattern;
    } else {
        base = folderArg;
        std::error_code ec;
        std::filesystem::create_directories(base, ec);
        if (ec) {
            std::fprintf(stderr, "killtest: cannot make %s: %s\n", base.c_str(), ec.message().c_str());
            return 2;
        }
    }

    // All random choices come from this one generator, so the order of the draws is part of what a
    // seed replays. Adding or moving a draw changes every later round. The kill moments themselves
    // still depend on timing.
    std::mt19937_64 random(seed);
    // Delays are in microseconds: usually 1 to 50 ms, and in about one round in ten 50 to 400 ms.
    std::uniform_int_distribution<long> shortDelay(1000, 50000);
    std::uniform_int_distribution<long> longDelay(50000, 400000);
    std::uniform_int_distribution<int> percent(0, 99);

    int broken = 0;
    int older = 0;
    int failed = 0;
    int midSave = 0;
    int highest = 0;
    int onDisk = 0;  // the version the last check found, itself a promise the next writer must keep
    std::filesystem::path folder;
    bool keepFolder = false;
    for (int round = 0; round < rounds; ++round) {
        // Mostly the previous folder, so stores grow old with backups; sometimes a fresh install.
        if (folder.empty() || percent(random) < 10) {
            std::error_code ec;
            if (!folder.empty() && !keepFolder) {
                std::filesystem::remove_all(folder, ec);
            }
            folder = base / ("store-" + std::to_string(round));
            std::filesystem::create_directories(folder, ec);
            // A new folder holds no earlier version, so the next writer has nothing to preserve.
            onDisk = 0;
            keepFolder = false;
        }
        const std::filesystem::path file = folder / "prefs.json";
        const long micros = percent(random) < 10 ? longDelay(random) : shortDelay(random);

        Heard heard;
        if (!RunWriter(writer, file, std::chrono::microseconds(micros), heard)) {
            return 2;
        }
        if (!heard.killed) {
            ++failed;
            std::fprintf(stderr, "killtest: round %d: the writer %s before it was killed\n", round,
                         heard.status.c_str());
        }
        // Counts what was already on disk as promised. With version 7 on disk and a writer killed
        // before it speaks, both limits are 7, so only 7 passes.
        const int promised = std::max(onDisk, heard.promised);
        const int attempted = std::max(onDisk, heard.attempted);
        // A save was begun but not confirmed, so the kill fell between the two messages.
        if (attempted > promised) {
            ++midSave;
        }
        const killtest::KillCheck::Finding finding = killtest::KillCheck::Inspect(file, promised, attempted);
        if (finding.kind != killtest::KillCheck::Kind::Whole) {
            ++(finding.kind == killtest::KillCheck::Kind::Older ? older : broken);
            std::fprintf(stderr, "killtest: round %d (%s, killed after %ld us): %s\n", round, file.c_str(), micros,
                         finding.detail.c_str());
            // Kept for a look; the next round starts a fresh store.
            keepFolder = true;
            // An empty folder name makes the next round create a new store, so one bad store is
            // not reported again in later rounds.
            folder.clear();
            continue;
        }
        // Carries the version found, which may be newer than the last one confirmed, into the next
        // round as its lower limit.
        onDisk = finding.counter;
        highest = std::max(highest, onDisk);
    }

    const bool ok = broken == 0 && older == 0 && failed == 0;
    std::printf("killtest: %d rounds, %d broken, %d older\n", rounds, broken, older);
    std::printf("killtest: seed %llu, %d kills with a save under way, newest version %d, %d writer failures\n",
                static_cast<unsigned long long>(seed), midSave, highest, failed);
    // Removes only the temp folder made here and only after a full pass; a folder given by the
    // user is left in place.
    if (ok && folderArg.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
    } else if (!ok) {
        std::printf("killtest: the stores are kept in %s\n", base.c_str());
    }
    return ok ? 0 : 1;
}
