/*
 * Gives each test its own engine and points the process-wide services (preferences, haptics,
 * clock, input) at it for as long as the harness lives. The constructor sets up folder, log,
 * store, engine and content in that order, and the destructor undoes it with the engine first.
 * Between the two, a test loads a scene, changes the pointer or keys and runs frames; input calls
 * only set state, and time moves only through the stepping methods. The free functions prepare
 * what a scene will read, so they are called before it loads.
 */
#include "tests/support/Harness.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "scenes/Content.h"

namespace harness {

void TakeTodaysGift() {
    platform::PlayerPrefs::SetString("GameStartTime", std::to_string(platform::Clock::NowTicks()));
}

// The process id keeps parallel test runs apart and the counter keeps folders within one run
// apart. create_directories returns true only when it made something new, so a name left over from
// an earlier run is skipped and the next number tried.
std::filesystem::path MakeTempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directories(p, ec)) return p;
    }
}

Harness::Harness(HarnessOptions options) {
    if (options.dataFolder.empty()) {
        // The data folder sits one level down so what goes beside it (screenshots) stays inside.
        rootFolder_ = MakeTempFolder("ft-test");
        dataFolder_ = rootFolder_ / "data";
        std::filesystem::create_directories(dataFolder_);
        ownsFolder_ = true;
    } else {
        // A folder handed in stays on disk afterwards, because ownsFolder_ remains false; that is
        // how a second harness can find the first one's preferences.
        dataFolder_ = options.dataFolder;
        std::filesystem::create_directories(dataFolder_);
    }
    log_ = std::make_unique<platform::LogCapture>(std::getenv("FT_TEST_LOG") != nullptr);
    prefs_ = std::make_unique<platform::PrefStore>(dataFolder_ / "prefs.json");
    // Made current before the engine and the content are set up, so any preference they touch
    // lands in this test's file.
    platform::PlayerPrefs::Use(prefs_.get());
    platform::Haptics::Use(&haptics_);

    engine_ = std::make_unique<platform::Engine>(platform::EngineOptions{options.seed});
    engine_->dataFolder(dataFolder_.string());
    auto* store = prefs_.get();
    // The hooks hold a bare pointer to the store, so the store has to outlive the engine.
    engine_->AddHooks({[store] { store->EndOfFrame(); }, [store](bool) { store->OnPause(); },
                       [store] { store->OnQuit(); }});
    platform::Input::SetScreenSize(1080, 1920);
    // Zero stands for the default start, which is midnight of that date plus ten hours in ticks.
    platform::Clock::Set(options.clockTicks ? options.clockTicks
                                            : platform::Clock::FromDate(2026, 12, 22) + 10 * 3600 * platform::Clock::TicksPerSecond);
    if (options.registerScenes) {
        scenes::RegisterContent(options.resourcesRoot.empty() ? scenes::DefaultResourcesRoot() : options.resourcesRoot);
        scenes::RegisterScenes(options.sceneOptions);
    }
}

Harness::~Harness() {
    // The engine goes first because its hooks still use the store; the global pointers are then
    // cleared before the store they refer to is freed.
    engine_.reset();
    platform::Haptics::Use(nullptr);
    platform::PlayerPrefs::Use(nullptr);
    prefs_.reset();
    platform::Clock::UseSystem();
    log_.reset();
    if (ownsFolder_) {
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(rootFolder_, ec);
    }
}

void Harness::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) engine_->TickSeconds(frameTime);
}

// Runs whole frames and rounds up: 0.1 s at 35 frames a second is 100000 microseconds in steps of
// 28571, so four frames run, about 0.114 s.
void Harness::RunFor(float seconds, float frameTime) {
    int64_t total = platform::Time::SecondsToMicros(seconds);
    int64_t step = platform::Time::SecondsToMicros(frameTime);
    for (int64_t done = 0; done < total; done += step) engine_->Tick(step);
}

// The condition is first checked after one frame, so one that already holds still costs a frame.
bool Harness::RunUntil(const std::function<bool()>& cond, float maxSeconds, float frameTime) {
    int64_t total = platform::Time::SecondsToMicros(maxSeconds);
    int64_t step = platform::Time::SecondsToMicros(frameTime);
    for (int64_t done = 0; done < total; done += step) {
        engine_->Tick(step);
        if (cond()) return true;
    }
    return false;
}

void Harness::LoadScene(int buildIndex) { platform::SceneManager::LoadScene(buildIndex); }

void Harness::PointerDown(platform::Vector2 at) { platform::Input::SetPointer(true, at); }
void Harness::PointerMove(platform::Vector2 to) {
    // Keeps the press state as it is, so the same call drags a held pointer or moves a released
    // one.
    platform::Input::SetPointer(engine_->input().pointerDown, to);
}
void Harness::PointerUp() { platform::Input::SetPointer(false, engine_->input().pointer); }

void Harness::Hold(int frames, platform::Vector2 at) {
    PointerDown(at);
    Step(frames);
}

void Harness::Tap(platform::Vector2 at) {
    PointerDown(at);
    // Without this frame, press and release would both happen before the engine ran, and no frame
    // would see the pointer down.
    Step(1);
    PointerUp();
    Step(1);
}

void Harness::Tap(const platform::GameObject& obj) { Tap(platform::UI::ScreenCenterOf(obj)); }

void Harness::Tap(const platform::Component& component) { Tap(component.gameObject()); }

void Harness::Tap(const platform::Ref<platform::Button>& button) {
    if (!button) {
        // Marks the test as failed but lets it go on, so later checks still report.
        ADD_FAILURE() << "no button to tap";
        return;
    }
    Tap(button->gameObject());
}

std::vector<platform::AppEvent> Harness::Events(const std::string& name) {
    std::vector<platform::AppEvent> found;
    for (const auto& e : appEvents().events()) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

// Matches by clip name, so clips that share a name are counted together.
int Harness::OneShots(const platform::AudioClipPtr& clip) {
    return clip ? platform::AudioSystem::Current().CountEvents(platform::AudioEvent::Kind::PlayOneShot, clip->name) : 0;
}

// Unlike a tap, no frame runs between down and up, or after them.
void Harness::PressKey(const std::string& key) {
    platform::Input::SetKey(key, true);
    platform::Input::SetKey(key, false);
}

HarnessOptions NoScenes() {
    HarnessOptions options;
    // This also leaves out the content, which is registered under the same switch.
    options.registerScenes = false;
    return options;
}

void RegisterText(const std::string& path, std::string text) {
    auto asset = std::make_shared<platform::TextAsset>();
    // The name is the same for every path; only the path tells registered texts apart.
    asset->name = "book";
    asset->text = std::move(text);
    platform::Resources::Register<platform::TextAsset>(path, std::move(asset));
}

}  // namespace harness
