#include "app/runs/ScreenTour.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "app/runs/AppSession.h"
#include "app/bots/KnifeBot.h"
#include "app/runs/HeadlessAudio.h"
#include "app/runs/InvestigationTour.h"
#include "app/bots/ScreenReading.h"
#include "platform/core/OutputFile.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/BoardLights.h"
#include "scenes/GameSwitch.h"

namespace app {
namespace {

using platform::GameObject;

bool PanelShown(const char* name) { return ShownPanel(name) != nullptr; }

// The HUD's first-run hint is up (it goes at the player's first cut).
bool HintShown() {
    GameObject* manager = GameObject::Find("UIManager");
    platform::Transform* hint = manager ? manager->transform().Find("Game/FirstRunHint") : nullptr;
    return hint && hint->gameObject().activeInHierarchy();
}

// The knife has reached the finish board, which lights up.
bool FinishBoardLit() {
    for (GameObject* board : GameObject::FindGameObjectsWithTag("Board")) {
        const auto* lights = board->GetComponent<scenes::BoardLights>();
        if (board->activeInHierarchy() && lights && lights->Lit()) return true;
    }
    return false;
}

bool NoAd() { return !platform::AdMediationSdk::Current().Running(); }

// The screen centre of a button that takes taps, by its path under the panel manager.
bool ButtonCentre(const std::string& path, platform::Vector2& at) {
    GameObject* manager = GameObject::Find("UIManager");
    return manager && TappableButton(*manager, path, at);
}

bool TappableButtonShown(const std::string& path) {
    platform::Vector2 at;
    return ButtonCentre(path, at);
}

struct Step {
    const char* what;
    std::function<bool()> ready;  // checked each frame once the previous step is done
    float settle;                 // seconds to let the screen come in before acting
    std::function<void()> act;
};

}  // namespace

int RunScreenTour(const AppOptions& options, const std::string& folder) {
    std::string error;
    if (!platform::OutputFile::MakeFolder(folder, error)) {
        platform::Debug::LogError("no screen tour: " + error);
        return 1;
    }
    int written = 0;
    const int code = RunScreenTour(options, 540, 960, [&](const std::string& name, platform::SdlRenderer& renderer) {
        renderer.DrawFrame();
        if (renderer.window().SavePng((std::filesystem::path(folder) / (name + ".png")).string())) ++written;
    });
    platform::Debug::Log("screen tour: " + std::to_string(written) + " pictures in " + folder);
    return code;
}

int RunScreenTour(const AppOptions& options, int width, int height, const TourVisit& visit) {
    // The walk expects a first start (the daily gift, the first-run hint), and a player's own progress
    // is not the tour's to change: it plays on a fresh store below the data folder.
    AppOptions tourOptions = options;
    tourOptions.dataDir = (std::filesystem::path(options.dataDir) / "tour").string();
    tourOptions.logDir = tourOptions.dataDir;
    tourOptions.picturesDir = tourOptions.dataDir;
    std::error_code ec;
    std::filesystem::remove_all(tourOptions.dataDir, ec);
    std::filesystem::create_directories(tourOptions.dataDir, ec);
    platform::RecordingHaptics haptics(false);
    AppSession session(tourOptions, haptics);
    platform::Engine& engine = session.engine();
    platform::SdlWindow window(platform::SdlWindowOptions{width, height, true, "fingertip"});
    if (!window.ok()) {
        platform::Debug::LogError("no screen tour: " + window.error());
        return 1;
    }
    platform::SdlRenderer renderer(window);
    // The simulated ad is drawn over the game as the window draws it, so a picture taken while one
    // runs shows what a player sees.
    platform::SdlAdOverlay adOverlay;
    renderer.overlay = [&](const platform::Letterbox& area) {
        return std::vector<platform::DrawList>{adOverlay.Build(platform::AdMediationSdk::Current(), area.width, area.height)};
    };
    KnifeBot bot;
    bot.enabled = false;
    std::string pendingTap;
    auto shot = [&](const char* name) { visit(name, renderer); };
    auto tap = [&](const char* path) { pendingTap = path; };

    const std::vector<Step> steps = {
        {"splash", [] { return true; }, 0.4f, [&] { shot("splash"); }},
        {"menu", [] { return PanelShown("Main") && NoAd(); }, 0.6f, [&] { shot("menu"); tap("Main/SetButton"); }},
        {"knife-settings", [] { return PanelShown("Set"); }, 0.6f, [&] {
             shot("knife-settings");
             tap("Set/Window/VoiceButton");
         }},
        // The same with the sound off, which is then put back as it was.
        {"knife-settings-off", [] { return PanelShown("Set"); }, 0.3f, [&] {
             shot("knife-settings-off");
             tap("Set/Window/VoiceButton");
         }},
        {"knife-settings", [] { return PanelShown("Set"); }, 0.3f, [&] { tap("Set/Window/ExitButton"); }},
        {"shop", [] { return PanelShown("Main"); }, 0.3f, [&] { tap("Main/KnivesButton"); }},
        {"shop", [] { return PanelShown("KnivesShop"); }, 0.8f, [&] { shot("shop"); tap("KnivesShop/ExitButton"); }},
        {"album", [] { return PanelShown("Main"); }, 0.3f, [&] { tap("Main/FruitButton"); }},
        {"album", [] { return PanelShown("FruitShop"); }, 0.8f, [&] { shot("album"); tap("FruitShop/ExitButton"); }},
        {"run", [] { return PanelShown("Main"); }, 0.3f, [&] { bot.enabled = true; }},
        // A fresh store: the first run shows the hint until the first cut, which may come at once
        // when the road rested with a fruit at the knife.
        {"knife-hint", [] { return PanelShown("Game"); }, 0.0f, [&] {
             if (HintShown()) shot("knife-hint");
         }},
        {"run", [&] { return bot.playing(); }, 5.0f, [&] { shot("run"); }},
        // The finish board lit, the camera turned to it and the confetti flying, before the success
        // screen comes over it.
        {"knife-finish", [] { return FinishBoardLit(); }, 3.4f, [&] { shot("knife-finish"); }},
        {"success", [] { return PanelShown("Succeed"); }, 1.2f, [&] {
             shot("success");
             shot("knife-success");
         }},
        // Collecting on a first win asks for an interstitial; the window draws it as a player sees it.
        {"knife-ad", [] { return !NoAd() || PanelShown("Reward"); }, 0.8f, [&] {
             if (!NoAd()) shot("knife-ad");
         }},
        {"reward", [] { return PanelShown("Reward"); }, 1.0f, [&] { shot("reward"); bot.careless = true; }},
        {"failure", [] { return PanelShown("Faile"); }, 0.0f, [&] { bot.enabled = false; }},
        {"failure", [] { return TappableButtonShown("Faile/AdsObject/RewardButton"); }, 0.4f,
         [&] {
             shot("failure");
             shot("knife-failure");
             scenes::OpenGame(scenes::Game::Investigation);
         }},
    };
    InvestigationTour investigation;
    std::vector<Step> all = steps;
    for (const InvestigationTour::Step& s : investigation.Steps()) {
        all.push_back({s.what, s.ready, s.settle, [&, s] {
                           if (!s.picture.empty() && (!s.pictureWhen || s.pictureWhen())) shot(s.picture.c_str());
                           if (s.act) s.act();
                       }});
    }

    session.Start();
    HeadlessAudio audio;
    size_t next = 0;
    float readySince = -1;
    const float limit = options.seconds > 0 ? options.seconds : 900.0f;
    while (next < all.size() && platform::Time::unscaledTime() < limit && !engine.quitRequested()) {
        bot.BeforeFrame();
        bool tapping = false;
        platform::Vector2 at;
        if (investigation.TakeTap(at)) {
            platform::Input::SetPointer(true, at);
            tapping = true;
        } else if (!pendingTap.empty() && ButtonCentre(pendingTap, at)) {
            platform::Input::SetPointer(true, at);
            tapping = true;
        }
        engine.Tick(session.FrameMicros());
        audio.AfterFrame(session.FrameMicros());
        bot.AfterFrame();
        if (tapping) {
            platform::Input::SetPointer(false, at);
            engine.Tick(session.FrameMicros());
            audio.AfterFrame(session.FrameMicros());
            pendingTap.clear();
        }
        const Step& step = all[next];
        const float now = platform::Time::unscaledTime();
        if (readySince < 0 && step.ready()) readySince = now;
        if (readySince >= 0 && now - readySince >= step.settle) {
            step.act();
            ++next;
            readySince = -1;
        }
    }
    if (next < all.size()) platform::Debug::LogWarning(std::string("screen tour stopped before: ") + all[next].what);
    return next < all.size() ? 1 : 0;
}

}  // namespace app
