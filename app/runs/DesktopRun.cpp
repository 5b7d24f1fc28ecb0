#include "app/runs/DesktopRun.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/runs/AppSession.h"
#include "app/monkey/RecordedRun.h"
#include "app/bots/BotFactory.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"
#include "platform/assets/IdlePainter.h"
#include "platform/core/FramePacer.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/GameSwitch.h"

namespace app {

namespace {

// Either game's bot, playing in the window: the one of the game asked for, then after each F1 the one
// of the game on screen (each started on its game's first frame and kept across switches).
class WindowBots {
public:
    explicit WindowBots(const AppOptions& options) : seed_(options.seed), enabled_(options.autoplay) {
        scenes::ParseGame(options.game, started_);
    }

    bool enabled() const { return enabled_; }
    // F1 was pressed: from now on the game whose scene is loaded decides. Until then the launch
    // scene, which is neither game's, must not start the wrong bot.
    void OnSwitch() { followScene_ = true; }

    void BeforeFrame() {
        if (!enabled_) return;
        const scenes::Game game = Playing();
        std::unique_ptr<Bot>& bot = BotOf(game);
        if (!bot) bot = MakeBot(game, Setup());
        bot->BeforeFrame();
    }

    void AfterFrame() {
        if (!enabled_) return;
        if (const std::unique_ptr<Bot>& bot = BotOf(Playing())) bot->AfterFrame();
    }

    // The bots' one-line summaries, as a headless autoplay run prints them.
    void Report(float seconds) const {
        for (const Bot* bot : {knife_.get(), investigation_.get()}) {
            if (bot) std::printf("%s\n", bot->ReportJson(seconds).c_str());
        }
        std::fflush(stdout);
    }

private:
    scenes::Game Playing() const { return followScene_ ? scenes::CurrentGame() : started_; }
    std::unique_ptr<Bot>& BotOf(scenes::Game game) { return game == scenes::Game::Investigation ? investigation_ : knife_; }
    BotSetup Setup() const {
        BotSetup setup;
        setup.seed = seed_;
        return setup;
    }

    uint64_t seed_;
    bool enabled_;
    scenes::Game started_ = scenes::Game::Knife;
    bool followScene_ = false;
    // Each game's bot, kept across switches.
    std::unique_ptr<Bot> knife_;
    std::unique_ptr<Bot> investigation_;
};

}  // namespace

int RunDesktop(const AppOptions& options) {
    platform::SdlWindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.headless = false;
    windowOptions.title = options.autoplay ? "fingertip (autoplay; F1: the other game)" : "fingertip (F1: the other game)";
    platform::SdlWindow window(windowOptions);
    if (!window.ok()) {
        platform::Debug::LogError("cannot open a window: " + window.error());
        return 2;
    }
    // Pictures a window shows are painted ahead, while a loading screen shows.
    investigation::MgrSprite::paintAhead = true;
    platform::SdlHaptics haptics;
    // With --record the store is read as it starts, before the session opens it.
    std::optional<InputRecording> recordHeader;
    if (!options.record.empty()) recordHeader = RecordedRun::Header(options, "window", RecordedRun::WallClockNow());
    AppSession session(options, haptics, /*inWindow=*/true);
    platform::Engine& engine = session.engine();
    std::optional<RecordedRun> recorded;
    if (recordHeader) recorded.emplace(engine, *recordHeader);
    platform::SdlRenderer renderer(window);
    renderer.InstallScreenCapture();
    platform::SdlAudio audio;
    platform::SdlAdOverlay overlay;
    platform::SdlEvents events(window);
    WindowBots bots(options);
    // While a bot plays, the mouse only closes ads: the finger is the bot's.
    events.pointerToGame = !bots.enabled();
    // The overlays are laid over the game area, not the bars: a press reaches them in its pixels.
    events.interceptPress = [&](platform::Vector2 at) {
        const platform::Letterbox area = window.gameArea();
        return overlay.HandlePress(platform::AdMediationSdk::Current(), at, area.width, area.height);
    };
    if (recorded) {
        // An ad closed on the overlay goes into the recording beside the input.
        events.interceptPress = [&recorded, press = std::move(events.interceptPress)](platform::Vector2 at) {
            const bool running = platform::AdMediationSdk::Current().Running().has_value();
            const bool taken = press(at);
            if (running && !platform::AdMediationSdk::Current().Running()) recorded->recorder().AdClosed();
            return taken;
        };
    }
    events.onKey = [&](const std::string& key) {
        if (key != "f1") return;
        scenes::SwitchGame();
        bots.OnSwitch();
    };
    renderer.overlay = [&](const platform::Letterbox& area) {
        return std::vector<platform::DrawList>{haptics.Flash(area.width, area.height),
                                               overlay.Build(platform::AdMediationSdk::Current(), area.width, area.height)};
    };

    // A window uncovered, resized or shown again may have lost what it showed.
    events.onExposed = [&renderer] { renderer.Invalidate(); };

    session.Start();
    using Clock = platform::FramePacer::Clock;
    const auto started = Clock::now();
    const auto stopAt = options.seconds > 0 ? started + std::chrono::microseconds(platform::Time::SecondsToMicros(options.seconds))
                                            : Clock::time_point::max();
    platform::FramePacer pacer;
    // Most sprites paint in 1 to 3 ms, the largest in about 12 here: with this much of a frame
    // left, painting one still leaves the next tick on time (a knife frame at 35 Hz leaves about
    // 20 ms, a still investigation frame at 60 Hz about 16).
    constexpr auto kIdlePaintRoom = std::chrono::milliseconds(14);
    platform::IdlePainter idlePainter;
    // The run's clock starts here: the first tick covers the time since.
    pacer.Begin(started, session.FrameMicros());
    bool wasPaused = false;
    while (events.Pump(engine) && !engine.quitRequested()) {
        if (engine.paused()) {
            if (Clock::now() >= stopAt) break;
            // Nothing runs while the window is in the background; the gap is not simulated.
            if (!wasPaused) pacer.Resume();
            wasPaused = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const int64_t elapsed = pacer.Begin(Clock::now(), session.FrameMicros());
        if (wasPaused) {
            wasPaused = false;
            // The time away, as the clock of a recorded run does not see it by itself.
            if (recorded) recorded->JumpClock(RecordedRun::WallClockNow());
        }
        bots.BeforeFrame();
        if (recorded) recorded->BeforeFrame(elapsed);
        engine.Tick(elapsed);
        if (recorded) recorded->AfterFrame();
        bots.AfterFrame();
        audio.SetSuspended(platform::AdMediationSdk::Current().Running().has_value());
        audio.Update();
        // A still screen is left as it is on the window: nothing is rasterised or presented.
        pacer.Counted(renderer.DrawFrameIfChanged());
        // A frame with time to spare before the next paints one sprite ahead of its first showing.
        if (pacer.due() - Clock::now() >= kIdlePaintRoom) idlePainter.PaintOne();
        // A timed run ends without sleeping past its end, after at least its first frame.
        if (pacer.due() >= stopAt) break;
        // Pace to the game's frame rate by sleeping, never by spinning.
        if (Clock::now() < pacer.due()) std::this_thread::sleep_until(pacer.due());
    }
    platform::Debug::Log("window: " + std::to_string(pacer.framesDrawn()) + " frames drawn, " +
                         std::to_string(pacer.framesKept()) + " left as they were; " +
                         std::to_string(idlePainter.painted()) + " sprites painted ahead in " +
                         std::to_string(idlePainter.paintMicros() / 1000) + " ms of spare frame time");
    if (!options.screenshot.empty()) {
        renderer.DrawFrame();
        window.SavePng(options.screenshot);
    }
    if (bots.enabled()) {
        bots.Report(std::chrono::duration<float>(Clock::now() - started).count());
    }
    if (recorded) {
        const std::string line = recorded->Finish();
        recorded->Save(options.record);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace app
