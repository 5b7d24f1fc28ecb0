// The headless test harness: a fresh engine per test with its own data folder, seeded random, set
// clock, captured log and haptics, the real scenes, and pointer and key injection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/services/Haptics.h"
#include "scenes/SceneRegistry.h"

namespace platform {
class Button;
class Component;
class GameObject;
}  // namespace platform

namespace harness {

inline constexpr float kFrame = 1.0f / 35.0f;  // the knife game's frame rate

struct HarnessOptions {
    uint64_t seed = 1;
    // The scenes and the content they load (books, sounds, pictures, story templates).
    bool registerScenes = true;
    scenes::SceneOptions sceneOptions;
    // The local clock starts here (2026-12-22 10:00) and advances with unscaled game time.
    int64_t clockTicks = 0;
    // Keep the preference file from an earlier harness (a restart of the same installation).
    std::filesystem::path dataFolder;
    // The resources folder the content is registered from; empty: the game's own.
    std::filesystem::path resourcesRoot;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    platform::Engine& engine() { return *engine_; }
    void Step(int frames = 1, float frameTime = kFrame);
    void RunFor(float seconds, float frameTime = kFrame);
    // Steps until cond holds (checked after each frame); false if maxSeconds pass first.
    bool RunUntil(const std::function<bool()>& cond, float maxSeconds, float frameTime = kFrame);
    void LoadScene(int buildIndex);

    // Pointer positions are window pixels, origin at the bottom left; the window is 1080 x 1920.
    void PointerDown(platform::Vector2 at = {540, 960});
    void PointerMove(platform::Vector2 to);
    void PointerUp();
    // Press, then run `frames` frames with the pointer held (it stays held afterwards).
    void Hold(int frames, platform::Vector2 at = {540, 960});
    // Press for one frame and release, then one more frame.
    void Tap(platform::Vector2 at = {540, 960});
    // A tap on the middle of the object (or the component's object) as it shows on screen.
    void Tap(const platform::GameObject& obj);
    void Tap(const platform::Component& component);
    // The same on a button that must be there: the test fails, and nothing is tapped, when it is gone.
    void Tap(const platform::Ref<platform::Button>& button);
    void PressKey(const std::string& key);

    platform::LogCapture& log() { return *log_; }
    platform::RecordingHaptics& haptics() { return haptics_; }
    platform::PrefStore& prefs() { return *prefs_; }
    // The simulated ad-mediation SDK and the app-events sink of this test's engine (fresh per test).
    platform::AdMediationSdk& ads() { return engine_->GetSystem<platform::AdMediationSdk>(); }
    platform::AppEventsSdk& appEvents() { return engine_->GetSystem<platform::AppEventsSdk>(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The analytics events of that name sent so far, in order.
    std::vector<platform::AppEvent> Events(const std::string& name);
    // How often the clip was started as a one-shot sound so far (0 for none).
    int OneShots(const platform::AudioClipPtr& clip);

private:
    std::filesystem::path rootFolder_;
    std::filesystem::path dataFolder_;
    bool ownsFolder_ = false;
    std::unique_ptr<platform::LogCapture> log_;
    platform::RecordingHaptics haptics_;
    std::unique_ptr<platform::PrefStore> prefs_;
    std::unique_ptr<platform::Engine> engine_;
};

// Records a start of the investigation game earlier on the harness's day, so its home screen opens
// without the daily gift over it (a fresh store is always a first start of the day).
void TakeTodaysGift();

// A fresh temporary folder, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& prefix);

// Options for a test that builds its own objects and content: no scene is registered.
HarnessOptions NoScenes();

// Registers text as the text asset at path (a book, a story template), as the content loader does.
void RegisterText(const std::string& path, std::string text);

}  // namespace harness
