/*
 * Runs a game without a window, as fast as the machine allows, in fixed steps of game time.
 * Preferences and haptics are installed globally before the engine is built and removed after it
 * is destroyed, so engine code can use them for its whole life. The seed goes to both the engine
 * and the simulated ads.
 */
#include "app/HeadlessRun.h"

#include <filesystem>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/Haptics.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    const std::filesystem::path data(options.dataDir);
    platform::PrefStore prefs(data / "prefs.json");
    platform::PlayerPrefs::Use(&prefs);
    platform::RecordingHaptics haptics(true);
    platform::Haptics::Use(&haptics);
    int result = 0;
    {
        platform::Engine engine(platform::EngineOptions{options.seed});
        engine.dataFolder(data.string());
        // The hooks hold prefs by reference, which works because prefs is declared outside the
        // engine's block and outlives it.
        engine.AddHooks({[&] { prefs.EndOfFrame(); }, [&](bool) { prefs.OnPause(); }, [&] { prefs.OnQuit(); }});

        // A name without a preset leaves the ad settings as they are.
        if (auto preset = platform::AdMediationSettings::Preset(options.ads)) {
            preset->seed = options.seed;
            platform::AdMediationSdk::Current().Configure(*preset);
        }

        scenes::SceneOptions sceneOptions;
        sceneOptions.splash = options.splash;
        sceneOptions.debugPanels = options.debugPanels;
        scenes::RegisterScenes(sceneOptions);
        int first = platform::SceneManager::sceneCountInBuildSettings() > 1 ? 0 : 1;
        platform::SceneManager::LoadScene(first);

        const float seconds = options.seconds > 0 ? options.seconds : 60.0f;
        const int64_t total = platform::Time::SecondsToMicros(seconds);
        // Counts game time, not wall time, and the last frame may run slightly past the total. At
        // 35 frames a second a step is about 28571 µs, so 60 seconds take about 2100 ticks. The
        // rate is read again for each frame because the game may change it.
        for (int64_t t = 0; t < total && !engine.quitRequested();) {
            // Headless frames last exactly what the game asked for (35 per second for the knife game).
            const int fps = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 60;
            const int64_t frame = platform::Time::SecondsToMicros(1.0f / static_cast<float>(fps));
            engine.Tick(frame);
            t += frame;
        }
        engine.Quit();
    }
    // Both objects are locals, so the global pointers must be cleared before they go out of scope.
    platform::Haptics::Use(nullptr);
    platform::PlayerPrefs::Use(nullptr);
    // Comes after the engine is gone, so changes made during its shutdown are written too.
    prefs.Flush();
    return result;
}

}  // namespace app
