/*
 * Runs the game frame by frame without a player and sums the run up in a JSON line and an exit
 * code. Monkey makes up the input and has a RecordedRun record it; Replay feeds such a recording
 * back at the same frame numbers with the same steps. Both play in an AppSession on an emptied
 * folder. The recording's header ties them together, as its seed, options, store files and
 * starting clock give the replay the same beginning. The two loops must keep the same order within
 * a frame: input, tick, probe, invariant check.
 */
#include "app/monkey/MonkeyRun.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/runs/AppSession.h"
#include "app/monkey/InputRecording.h"
#include "app/monkey/InputTally.h"
#include "app/monkey/InvariantWatch.h"
#include "app/monkey/Monkey.h"
#include "app/monkey/RecordedRun.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/OutputFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/Haptics.h"
#include "scenes/GameSwitch.h"

namespace app {
namespace {

// A folder of the run's own, emptied: a link there is removed, never followed.
bool FreshFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // A folder that does not exist yet is no error for remove_all, so a first run passes here.
    if (ec) {
        error = "cannot prepare " + folder.string() + ": " + ec.message();
        return false;
    }
    return platform::OutputFile::MakeFolder(folder, error);
}

// Takes what shapes the play from the recording and leaves the other options, such as the
// resources folder, as the command line gave them.
AppOptions SessionOptions(const AppOptions& options, const InputRecording& header, const std::filesystem::path& folder) {
    AppOptions o = options;
    o.seed = header.seed;
    o.game = header.game;
    o.ads = header.ads;
    o.splash = header.splash;
    o.debugPanels = header.debugPanels;
    o.level.reset();
    o.dataDir = folder.string();
    return o;
}

// Applies one recorded event. `step` belongs to the caller and keeps its value between frames, so
// a Step event holds until the next one.
void Feed(platform::Engine& engine, const InputEvent& e, int64_t& step) {
    switch (e.kind) {
        case InputEvent::Kind::Pointer: platform::Input::SetPointer(e.on, e.at); break;
        case InputEvent::Kind::Key:
            platform::Input::SetKey(e.key, e.on);
            // The window's own key: the game switch.
            if (e.on && e.key == "f1") scenes::SwitchGame();
            break;
        case InputEvent::Kind::Pause: engine.SetPaused(e.on); break;
        case InputEvent::Kind::AdClose: {
            auto& ads = engine.GetSystem<platform::AdMediationSdk>();
            // A replay that has drifted from its recording may have no ad up at this point. It
            // then warns and plays on, so the run still ends with a summary.
            if (ads.Running()) {
                ads.CloseRunning();
            } else {
                platform::Debug::LogWarning("replay: no ad is running to close at frame " + std::to_string(e.frame) +
                                            " (the replay went another way than the recorded run)");
            }
            break;
        }
        case InputEvent::Kind::Clock: platform::Clock::Set(e.value); break;
        case InputEvent::Kind::Screen:
            platform::Input::SetScreenSize(static_cast<int>(e.value), static_cast<int>(e.value2));
            break;
        case InputEvent::Kind::Step: step = e.value; break;
    }
}

void Print(const std::string& json) {
    std::printf("%s\n", json.c_str());
    // Pushes the line out at once, also when stdout is a pipe or a file and would be buffered.
    std::fflush(stdout);
}

}  // namespace

// A fixed start gives a seed the same dates on whatever day it is run.
int64_t MonkeyRun::StartClock() { return platform::Clock::FromDate(2026, 12, 22) + 10 * 3600 * platform::Clock::TicksPerSecond; }

MonkeyRun::Result MonkeyRun::Monkey(const AppOptions& options, const FrameProbe& probe) {
    Result result;
    result.storeFolder = std::filesystem::path(options.dataDir) / "monkey";
    std::string error;
    if (!FreshFolder(result.storeFolder, error)) {
        platform::Debug::LogError("monkey: " + error);
        result.exitCode = 2;
        return result;
    }
    AppOptions sessionOptions = options;
    sessionOptions.level.reset();
    sessionOptions.dataDir = result.storeFolder.string();
    // The store folder is fresh: the header carries no store files.
    const InputRecording header = RecordedRun::Header(sessionOptions, "monkey", StartClock());
    platform::Debug::Log("monkey: playing " + options.game + " on a fresh store in " + result.storeFolder.string());
    // Zero or negative seconds mean the default of one minute.
    const int64_t total = platform::Time::SecondsToMicros(options.seconds > 0 ? options.seconds : 60.0f);
    {
        // Destruction runs upwards from the last of these: the monkey goes before the run whose
        // recorder it refers to, the run before the session whose engine it refers to, and the
        // haptics last, as the session has them installed.
        platform::RecordingHaptics haptics;
        AppSession session(sessionOptions, haptics);
        platform::Engine& engine = session.engine();
        RecordedRun run(engine, header);
        // Inside this class the plain name Monkey means the method, so the type needs its
        // namespace.
        app::Monkey monkey(options.seed, run.recorder());
        // The RecordedRun above has already set the clock, so the first scene loads at the
        // recorded starting time.
        session.Start();
        // Counts game time, not real time. The last frame may run past the end: a total of 50 with
        // steps of 20 takes three frames.
        for (int64_t t = 0; t < total && !engine.quitRequested();) {
            // Asked for anew each frame, because the game may change its target frame rate as it
            // goes.
            const int64_t step = session.FrameMicros();
            monkey.BeforeFrame(engine);
            run.BeforeFrame(step);
            engine.Tick(step);
            monkey.AfterFrame();
            // The probe runs before run.AfterFrame, so a fault planted in this frame is seen by
            // this frame's check, and frames() still gives this frame's number.
            if (probe) probe(engine, run.frames());
            run.AfterFrame();
            t += step;
        }
        result.json = run.Finish();
        platform::Debug::Log("monkey: at most " + std::to_string(run.watch().mostLiveObjects()) + " live objects");
        using platform::PlayerPrefs;
        // Read while the session lives, as its destructor takes the store away from PlayerPrefs.
        // The three unlock values count from zero, so a stored 0, 0, 0 is logged as 1.1.1.
        platform::Debug::Log("monkey: stored at the end: knife level " + std::to_string(PlayerPrefs::GetInt("LEVEL")) +
                             ", " + std::to_string(PlayerPrefs::GetInt("MONEY")) + " coins; investigation " +
                             std::to_string(PlayerPrefs::GetInt("Coin")) + " coins, " +
                             std::to_string(PlayerPrefs::GetInt("Live")) + " lives, unlocked up to " +
                             std::to_string(PlayerPrefs::GetInt("UnLockBook") + 1) + "." +
                             std::to_string(PlayerPrefs::GetInt("UnLockChapter") + 1) + "." +
                             std::to_string(PlayerPrefs::GetInt("UnLockLevel") + 1));
        const bool broken = run.broken() > 0;
        if (broken || !options.record.empty()) {
            // With seed 7 and no file named, this is monkey-7.rec beside the "monkey" folder.
            // Inside it, the next run would wipe the recording.
            result.recording = !options.record.empty()
                                   ? std::filesystem::path(options.record)
                                   : std::filesystem::path(options.dataDir) / ("monkey-" + std::to_string(options.seed) + ".rec");
            // An empty path tells the message below and the caller that no recording was written.
            if (!run.Save(result.recording)) result.recording.clear();
        }
        if (broken) {
            platform::Debug::LogError("monkey: " + std::to_string(run.broken()) + " invariant breaches; " +
                                      (result.recording.empty() ? std::string("no recording could be written")
                                                                : "the recording is " + result.recording.string()));
            result.exitCode = 1;
        }
    }
    return result;
}

MonkeyRun::Result MonkeyRun::Replay(const AppOptions& options, const FrameProbe& probe) {
    Result result;
    std::string why;
    std::optional<InputRecording> recording = InputRecording::Read(options.replay, why);
    if (!recording) {
        std::fprintf(stderr, "fingertip: --replay: %s\n", why.c_str());
        result.exitCode = 2;
        return result;
    }
    result.storeFolder = std::filesystem::path(options.dataDir) / "replay";
    if (!FreshFolder(result.storeFolder, why)) {
        std::fprintf(stderr, "fingertip: --replay: %s\n", why.c_str());
        result.exitCode = 2;
        return result;
    }
    // The files must be in place before the session below is built, since that opens the store.
    for (const auto& [name, bytes] : recording->files) {
        if (!platform::OutputFile::Save(result.storeFolder / name, bytes, why)) {
            std::fprintf(stderr, "fingertip: --replay: %s\n", why.c_str());
            result.exitCode = 2;
            return result;
        }
    }
    const AppOptions sessionOptions = SessionOptions(options, *recording, result.storeFolder);
    platform::Debug::Log("replay: " + std::to_string(recording->frames) + " frames of " + recording->game +
                         " on the recorded store, in " + result.storeFolder.string());
    // Made once the session is up, as the monkey's is, so both see the same lines.
    std::optional<InvariantWatch> watch;
    InputTally tally;
    int64_t micros = 0, frame = 0;
    {
        platform::RecordingHaptics haptics;
        AppSession session(sessionOptions, haptics);
        platform::Engine& engine = session.engine();
        // Declared outside the block and filled inside it, because the report still needs it when
        // the session is gone.
        watch.emplace();
        platform::Clock::Set(recording->clockStart);
        session.Start();
        int64_t step = 0;
        size_t next = 0;
        const std::vector<InputEvent>& events = recording->events;
        for (;; ++frame) {
            // The cursor only moves forward and stops at the first event of another frame, so the
            // events must be sorted by frame. An event numbered below the current frame would
            // block all those after it.
            for (; next < events.size() && events[next].frame == frame; ++next) {
                Feed(engine, events[next], step);
                tally.Count(events[next]);
            }
            // Tested after feeding, so events recorded behind the last tick still count. With 3
            // frames recorded, frames 0, 1 and 2 are ticked, and pass 3 feeds its events and
            // leaves.
            if (frame >= recording->frames || engine.quitRequested()) break;
            engine.Tick(step);
            if (probe) probe(engine, frame);
            watch->AfterFrame(engine, frame);
            micros += step;
        }
        // The session shuts down on the system clock, as in Monkey, where the run's destructor
        // does this before the session ends.
        platform::Clock::UseSystem();
    }
    result.json = tally.ReportJson(recording->mode, recording->game, micros, frame, *watch);
    // The session's destructor has flushed the store by now.
    platform::Debug::Log("replay: the stored values are in " + (result.storeFolder / "prefs.json").string());
    result.exitCode = watch->broken() > 0 ? 1 : 0;
    return result;
}

// A headless --record on its own counts as wanted here although OptionsFit turns it down.
bool MonkeyRun::Wanted(const AppOptions& options) {
    return options.monkey || !options.replay.empty() || (options.headless && !options.record.empty());
}

// Stops at the first clash found, so --replay with both --monkey and --autoplay gives just the
// line about --replay.
bool MonkeyRun::OptionsFit(const AppOptions& options, std::ostream& err) {
    const char* problem = nullptr;
    if (!options.replay.empty() && (options.monkey || !options.record.empty())) {
        problem = "--replay plays a recording back as it is; it takes no --monkey or --record";
    } else if (options.monkey && options.autoplay) {
        problem = "--monkey and --autoplay both want to play; choose one";
    } else if (options.level && (options.monkey || !options.record.empty())) {
        problem = "--level is not part of a recording; record from the game's own start";
    } else if (options.headless && !options.record.empty() && !options.monkey) {
        problem = "--record in a headless run records the monkey: add --monkey (in a window it records the player)";
    }
    if (problem) err << "fingertip: " << problem << "\n";
    return problem == nullptr;
}

int MonkeyRun::Run(const AppOptions& options) {
    Result r = options.replay.empty() ? Monkey(options) : Replay(options);
    // The summary is empty when the run could not be set up, and then nothing is printed.
    if (!r.json.empty()) Print(r.json);
    return r.exitCode;
}

}  // namespace app
