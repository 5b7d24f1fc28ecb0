// AppSession: what every run of the application sets up — the preference store, haptics, the
// engine with its data folder, the simulated ad network and the scenes — and tears down in order.
#pragma once

#include <cstdint>
#include <memory>

#include "app/cli/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/Haptics.h"

namespace app {

class AppSession {
public:
    // inWindow: a player sits at the window, so a first start asks about analytics (unless a bot plays
    // or the input is recorded: the question would not be part of a replay).
    AppSession(const AppOptions& options, platform::HapticDevice& haptics, bool inWindow = false);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::PrefStore& prefs() { return prefs_; }
    // Loads the first scene: the launch scene (splash, then the game the options name).
    void Start();
    // One frame at the frame rate the game asked for (60 until it asks).
    int64_t FrameMicros() const;

private:
    platform::PrefStore prefs_;
    std::unique_ptr<platform::Engine> engine_;
    int gameScene_ = 1;
};

}  // namespace app
