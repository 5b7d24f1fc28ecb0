// MonkeyRun: the headless reliability runs — the monkey (random input with invariants watched, its
// recording written when one breaks) and the replay of a recording.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/cli/AppOptions.h"

namespace platform {
class Engine;
}

namespace app {

class MonkeyRun {
public:
    // Where the monkey's clock starts: 2026-12-22 10:00 local time.
    static int64_t StartClock();

    struct Result {
        int exitCode = 0;
        // The summary line (also printed on stdout by the Run* entries).
        std::string json;
        // The folder whose store the run played on.
        std::filesystem::path storeFolder;
        // The recording written, if any.
        std::filesystem::path recording;
    };
    // Called after each frame with the frame's number: a test plants a fault here, in a run and its
    // replay alike, as a fault in the code would be.
    using FrameProbe = std::function<void(platform::Engine&, int64_t frame)>;

    // The monkey plays options.seconds (default 60) of game time on a fresh store in
    // <data dir>/monkey, never the player's own. A broken invariant writes the recording to
    // options.record, else to <data dir>/monkey-<seed>.rec; without one, the recording is written
    // only when options.record names a file. Exit code 1 when an invariant broke.
    static Result Monkey(const AppOptions& options, const FrameProbe& probe = {});
    // Plays options.replay back on <data dir>/replay, which starts as the recording's store; exit
    // code 2 with one line when the recording does not read, 1 when an invariant broke.
    static Result Replay(const AppOptions& options, const FrameProbe& probe = {});

    // Whether the options ask for a run of this kind (--monkey, --replay; in a headless run also --record).
    static bool Wanted(const AppOptions& options);
    // False, with one line on `err`, for options that do not go together: --replay with --monkey or
    // --record, --monkey with --autoplay, --level with --monkey or --record (a recording does not
    // carry it), --record in a headless run without --monkey.
    static bool OptionsFit(const AppOptions& options, std::ostream& err);
    // The command line's entry: runs, prints the summary line, returns the exit code.
    static int Run(const AppOptions& options);
};

}  // namespace app
