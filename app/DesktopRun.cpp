/*
 * Runs a game session in a window in real time until the window closes, the engine asks to quit or
 * the time limit passes. A pass of the loop pumps events, ticks the engine by the time that really
 * went by, updates the sound, draws, and sleeps out the rest of the frame. Presses and drawing
 * also go through the simulated ad overlay.
 */
#include "app/DesktopRun.h"


#include <algorithm>
#include <chrono>
#include <thread>

#include "app/AppSession.h"
#include "platform/core/Debug.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/GameSwitch.h"

namespace app {

int RunDesktop(const AppOptions& options) {
    platform::SdlWindow window(platform::SdlWindowOptions{540, 960, false, "fingertip (F1: the other game)"});
    if (!window.ok()) {
        // Leaves before a session exists, so the caller can still start another kind of run.
        platform::Debug::LogError("cannot open a window: " + window.error());
        return 2;
    }
    platform::SdlHaptics haptics;
    AppSession session(options, haptics);
    platform::Engine& engine = session.engine();
    platform::SdlRenderer renderer(window);
    renderer.InstallScreenCapture();
    platform::SdlAudio audio;
    platform::SdlAdOverlay overlay;
    platform::SdlEvents events(window);
    events.interceptPress = [&](platform::Vector2 at) {
        // Uses the same pixel size as the drawing below, so presses are matched against the ads as
        // they appear.
        return overlay.HandlePress(platform::AdMediationSdk::Current(), at, window.pixelWidth(), window.pixelHeight());
    };
    events.onKey = [&](const std::string& key) {
        if (key == "f1") scenes::SwitchGame();
    };
    renderer.overlay = [&](platform::SdlRenderer& r) {
        r.DrawUI(haptics.Flash(window.pixelWidth(), window.pixelHeight()));
        r.DrawUI(overlay.Build(platform::AdMediationSdk::Current(), window.pixelWidth(), window.pixelHeight()));
    };

    session.Start();
    using Clock = std::chrono::steady_clock;
    // Taken after Start(), so loading time does not count as part of the first frame or of the
    // limit.
    auto last = Clock::now();
    const auto stopAt = options.seconds > 0 ? last + std::chrono::microseconds(platform::Time::SecondsToMicros(options.seconds))
                                            : Clock::time_point::max();
    bool wasPaused = false;
    while (events.Pump(engine) && !engine.quitRequested() && Clock::now() < stopAt) {
        auto now = Clock::now();
        int64_t elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        if (engine.paused()) {
            // Nothing runs while the window is in the background; the gap is not simulated.
            wasPaused = true;
            // Events are still pumped between these naps, so a resume is noticed within about 50
            // ms. The time limit is wall-clock time and goes on running.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (wasPaused) {
            wasPaused = false;
            // The first tick after a pause gets one nominal frame instead of the time since the
            // last nap.
            elapsed = session.FrameMicros();
        }
        engine.Tick(elapsed);
        audio.Update();
        renderer.DrawFrame();
        // Pace to the game's frame rate by sleeping, never by spinning.
        auto frameEnd = now + std::chrono::microseconds(session.FrameMicros());
        // The frame end counts from the start of the pass: with a 28571 µs frame and 10000 µs of
        // work, the sleep is about 18571 µs. A late frame skips it.
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    if (!options.screenshot.empty()) {
        // Draws again so there is a picture even if the loop ended before its first frame.
        renderer.DrawFrame();
        window.SavePng(options.screenshot);
    }
    return 0;
}

}  // namespace app
