/*
 * Sets up everything a game run needs around one engine and takes it down again. The constructor
 * installs the store and haptics, builds the engine, and applies consent, hooks, ads, content and
 * scenes; Start then loads the first scene, and the caller ticks the engine by FrameMicros. The
 * store and haptics are installed process-wide, so two sessions must not overlap.
 */
#include "app/runs/AppSession.h"

#include <filesystem>

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/services/AppEventsSdk.h"
#include "scenes/Content.h"
#include "scenes/GameSwitch.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {

// The player's analytics answer for this run: from the command line, else the stored one, asked for
// where a player sits at the window and none is stored yet.
void ApplyAnalyticsChoice(platform::AppEventsSdk& events, const AppOptions& options, bool inWindow) {
    if (options.analytics == "on" || options.analytics == "off") {
        events.SetConsent(options.analytics == "on");
        return;
    }
    // Forgets the stored answer, so that even a player who has answered before is asked again.
    if (options.analytics == "ask") events.ClearConsent();
    const bool playerAsked = inWindow && !options.autoplay && options.record.empty();
    if (options.analytics == "ask" || playerAsked) events.AskWhenUnanswered();
}

}  // namespace

AppSession::AppSession(const AppOptions& options, platform::HapticDevice& haptics, bool inWindow)
    : prefs_(options.prefsFile.empty() ? std::filesystem::path(options.dataDir) / "prefs.json"
                                       : std::filesystem::path(options.prefsFile)) {
    // Both are installed before the engine exists, so whatever it starts can already use them.
    platform::PlayerPrefs::Use(&prefs_);
    platform::Haptics::Use(&haptics);
    engine_ = std::make_unique<platform::Engine>(platform::EngineOptions{options.seed});
    engine_->dataFolder(options.dataDir);
    engine_->logFolder(options.logDir);
    engine_->picturesFolder(options.picturesDir);
    ApplyAnalyticsChoice(engine_->GetSystem<platform::AppEventsSdk>(), options, inWindow);
    // The pause hook ignores its flag, so the store's OnPause runs on pausing and on resuming
    // alike.
    engine_->AddHooks({[this] { prefs_.EndOfFrame(); }, [this](bool) { prefs_.OnPause(); },
                       [this] { prefs_.OnQuit(); }});
    // A name without a preset leaves the ad settings untouched. The run's seed goes in too, so
    // that the ads follow it.
    if (auto preset = platform::AdMediationSettings::Preset(options.ads)) {
        preset->seed = options.seed;
        platform::AdMediationSdk::Current().Configure(*preset);
    }
    scenes::RegisterContent(options.resources.empty() ? scenes::DefaultResourcesRoot()
                                                      : std::filesystem::path(options.resources));
    scenes::SceneOptions sceneOptions;
    sceneOptions.splash = options.splash;
    sceneOptions.debugPanels = options.debugPanels;
    // Knife stands unless ParseGame puts another game here.
    scenes::Game game = scenes::Game::Knife;
    scenes::ParseGame(options.game, game);
    sceneOptions.gameScene = scenes::SceneOf(game);
    sceneOptions.previewLevel = options.level;
    sceneOptions.showPoints = options.showPoints;
    gameScene_ = sceneOptions.gameScene;
    scenes::RegisterScenes(sceneOptions);
}

AppSession::~AppSession() {
    // The order matters: quitting still reaches the store's hook, and the engine is destroyed
    // while store and haptics are in place. Only then are the shared pointers cleared, before what
    // they point to goes away, and the last values flushed.
    engine_->Quit();
    engine_.reset();
    platform::Haptics::Use(nullptr);
    platform::PlayerPrefs::Use(nullptr);
    prefs_.Flush();
}

void AppSession::Start() {
    // With a single scene registered there is no launch scene to go through, and the game's own is
    // loaded directly.
    const bool hasLaunch = platform::SceneManager::sceneCountInBuildSettings() > 1;
    platform::SceneManager::LoadScene(hasLaunch ? scenes::kLaunchScene : gameScene_);
}

int64_t AppSession::FrameMicros() const {
    // A target of zero or less means none is set and counts as 60. At 50 frames a second a step is
    // about 20,000 microseconds.
    const int fps = engine_->targetFrameRate() > 0 ? engine_->targetFrameRate() : 60;
    return platform::Time::SecondsToMicros(1.0f / static_cast<float>(fps));
}

}  // namespace app
