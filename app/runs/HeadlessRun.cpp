#include "app/runs/HeadlessRun.h"

#include "app/runs/AppSession.h"
#include "app/bots/BotFactory.h"
#include "app/runs/HeadlessAudio.h"
#include "app/monkey/MonkeyRun.h"
#include "platform/core/Debug.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <memory>

namespace app {
namespace {

// Draws the final frame with the software renderer and writes it as a PNG.
bool WriteScreenshot(const std::string& path) {
    platform::SdlWindow window(platform::SdlWindowOptions{540, 960, true, "fingertip"});
    if (!window.ok()) {
        platform::Debug::LogError("no screenshot: " + window.error());
        return false;
    }
    platform::SdlRenderer renderer(window);
    renderer.DrawFrame();
    if (!window.SavePng(path)) return false;
    platform::Debug::Log("screenshot written to " + path);
    return true;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    if (MonkeyRun::Wanted(options)) return MonkeyRun::Run(options);
    // Pulses stay in the recorder (a bounded history and counts); one summary line at the end.
    platform::RecordingHaptics haptics;
    AppSession session(options, haptics);
    platform::Engine& engine = session.engine();
    session.Start();
    HeadlessAudio audio;
    const float seconds = options.seconds > 0 ? options.seconds : 60.0f;
    const int64_t total = platform::Time::SecondsToMicros(seconds);
    std::unique_ptr<Bot> bot;
    if (options.autoplay) {
        BotSetup setup;
        setup.seed = options.seed;
        bot = MakeBot(GameOf(options.game), setup);
    }
    for (int64_t t = 0; t < total && !engine.quitRequested();) {
        // Headless frames last exactly what the game asked for (35 per second for the knife game).
        const int64_t frame = session.FrameMicros();
        if (bot) bot->BeforeFrame();
        engine.Tick(frame);
        audio.AfterFrame(frame);
        if (bot) bot->AfterFrame();
        t += frame;
    }
    if (bot) {
        bot->LogSummary();
        std::printf("%s\n", bot->ReportJson(seconds).c_str());
        std::fflush(stdout);
    }
    platform::Debug::Log(haptics.Summary());
    int result = 0;
    if (!options.screenshot.empty() && !WriteScreenshot(options.screenshot)) result = 1;
    return result;
}

}  // namespace app
