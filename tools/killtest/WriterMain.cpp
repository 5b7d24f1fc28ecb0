// killtest_writer <store file>: saves version after version of the kill test's keys until it is killed.
// Before a version is handed to the store it prints "try <n>"; after a Flush it prints "saved <n>",
// the promise that n and everything before it is on disk. Lines go straight to the pipe with write(2),
// so a kill cannot lose a line that was already printed.
#include "platform/prefs/PrefStore.h"
#include "tools/killtest/KillVersion.h"

#include <climits>
#include <cstdio>
#include <exception>
#include <string>

#include <unistd.h>

namespace {

// False once the parent has gone away.
bool Say(const char* what, int n) {
    const std::string line = std::string(what) + " " + std::to_string(n) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: killtest_writer <store file>\n");
        return 2;
    }
    try {
        platform::PrefStore store{std::filesystem::path(argv[1])};
        std::string problem;
        const std::optional<int> start = killtest::KillVersion::Read(store, problem);
        if (!start) {
            std::fprintf(stderr, "killtest_writer: %s holds no whole version: %s\n", argv[1], problem.c_str());
            return 3;
        }
        for (int n = *start + 1; n < INT_MAX; ++n) {
            killtest::KillVersion::Apply(store, n);
            if (!Say("try", n)) {
                return 0;
            }
            // Most versions go through the end-of-frame hand-off, as the game saves; some are flushed.
            if (n % 4 != 0) {
                store.EndOfFrame();
                continue;
            }
            store.Flush();
            if (store.Dirty()) {
                std::fprintf(stderr, "killtest_writer: version %d was not saved\n", n);
                return 4;
            }
            if (!Say("saved", n)) {
                return 0;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "killtest_writer: %s\n", e.what());
        return 5;
    }
    return 0;
}
