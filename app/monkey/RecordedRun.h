// RecordedRun: a run whose input is recorded and whose invariants are watched every frame — the
// monkey's, or a player's at the window with --record — with its summary line and recording.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/cli/AppOptions.h"
#include "app/monkey/InputRecorder.h"
#include "app/monkey/InputRecording.h"
#include "app/monkey/InputTally.h"
#include "app/monkey/InvariantWatch.h"

namespace platform {
class Engine;
}

namespace app {

class RecordedRun {
public:
    // The recording's header for a run of `options` in `mode`: the seed and options, the clock the
    // run starts at and the store files in options.dataDir as they are now. Call it before the
    // session opens the store (which may move a damaged file aside).
    static InputRecording Header(const AppOptions& options, const std::string& mode, int64_t clockStart);
    // The local wall clock, read even while the run's clock is set.
    static int64_t WallClockNow();

    // Sets the local clock to the header's and starts recording `engine`'s input.
    RecordedRun(platform::Engine& engine, InputRecording header);
    ~RecordedRun();
    RecordedRun(const RecordedRun&) = delete;
    RecordedRun& operator=(const RecordedRun&) = delete;

    InputRecorder& recorder() { return recorder_; }
    // Around each frame of `stepMicros`.
    void BeforeFrame(int64_t stepMicros);
    void AfterFrame();
    // The clock set to `ticks` (back from the background) and recorded.
    void JumpClock(int64_t ticks);

    int64_t frames() const { return frames_; }
    int broken() const { return watch_.broken(); }
    const InvariantWatch& watch() const { return watch_; }
    // After the last frame: the summary line.
    std::string Finish();
    // Writes the recording to `file`, with a log line saying where, or why it could not.
    bool Save(const std::filesystem::path& file);

private:
    platform::Engine& engine_;
    std::string mode_;
    std::string game_;
    InvariantWatch watch_;
    InputTally tally_;
    InputRecorder recorder_;
    int64_t micros_ = 0;
    int64_t frames_ = 0;
    int64_t step_ = 0;
};

}  // namespace app
