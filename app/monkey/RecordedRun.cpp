/*
 * Wraps the frames of a run so that its input is recorded, tallied and checked against the
 * invariants. Header captures the starting state, the constructor sets the clock from it, and
 * BeforeFrame and AfterFrame must then enclose each tick. Finish closes the recorder and builds
 * the summary, after which Save can write the recording.
 */
#include "app/monkey/RecordedRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace app {
namespace {

// The store file's bytes when it is a regular file; nothing for a missing one (or a link, which the
// store would not read through either).
std::optional<std::string> ReadStoreFile(const std::filesystem::path& file) {
    // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK keeps a named pipe from hanging the
    // call. The type is then checked on the open descriptor, so it is that of the very file being
    // read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[64 * 1024];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && bytes.size() <= InputRecording::kMaxFileBytes / 4) {
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace

InputRecording RecordedRun::Header(const AppOptions& options, const std::string& mode, int64_t clockStart) {
    InputRecording r;
    r.mode = mode;
    r.seed = options.seed;
    r.game = options.game;
    r.ads = options.ads;
    r.splash = options.splash;
    r.debugPanels = options.debugPanels;
    r.clockStart = clockStart;
    for (const char* name : {"prefs.json", "prefs.json.bak"}) {
        if (std::optional<std::string> bytes = ReadStoreFile(std::filesystem::path(options.dataDir) / name)) {
            r.files.emplace_back(name, std::move(*bytes));
        }
    }
    return r;
}

// When a clock is set, it comes back set to the time just read, not to its earlier value.
// Recording a jump is left to JumpClock.
int64_t RecordedRun::WallClockNow() {
    if (!platform::Clock::IsSet()) return platform::Clock::NowTicks();
    platform::Clock::UseSystem();
    const int64_t now = platform::Clock::NowTicks();
    platform::Clock::Set(now);
    return now;
}

// The callback holds `this`, so the object must stay where it was built. tally_ is declared before
// recorder_ and is therefore ready for the first event.
RecordedRun::RecordedRun(platform::Engine& engine, InputRecording header)
    : engine_(engine), mode_(header.mode), game_(header.game),
      recorder_(engine, header, [this](const InputEvent& e) { tally_.Count(e); }) {
    // A set clock runs with the game's own time, so a replay sees the very same dates.
    platform::Clock::Set(header.clockStart);
}

RecordedRun::~RecordedRun() { platform::Clock::UseSystem(); }

void RecordedRun::BeforeFrame(int64_t stepMicros) {
    step_ = stepMicros;
    recorder_.BeforeFrame(stepMicros);
}

// frames_ goes up last, so the watch gets the number of the frame just ticked, counted from 0 as
// in a replay.
void RecordedRun::AfterFrame() {
    watch_.AfterFrame(engine_, frames_);
    micros_ += step_;
    ++frames_;
}

void RecordedRun::JumpClock(int64_t ticks) {
    platform::Clock::Set(ticks);
    recorder_.ClockSet(ticks);
}

std::string RecordedRun::Finish() {
    recorder_.Finish();
    return tally_.ReportJson(mode_, game_, micros_, frames_, watch_);
}

bool RecordedRun::Save(const std::filesystem::path& file) {
    std::string error;
    if (!recorder_.recording().Write(file, error)) {
        platform::Debug::LogError("the input recording could not be written: " + error);
        return false;
    }
    platform::Debug::Log("input recording written to " + file.string() + " (play it back with --replay " +
                         file.string() + ")");
    return true;
}

}  // namespace app
