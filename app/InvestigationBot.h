// InvestigationBot: plays the investigation game headless like a person: looks over the pictures,
// taps the points it spots at their place on screen, taps beside them now and then, asks for hints
// when stuck, pauses and resumes, buys time when it can pay, and reads the popups as they come.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}
namespace investigation {
class GameModel;
}

namespace app {

class InvestigationBot {
public:
    struct Stats {
        int levels = 0;
        int won = 0;
        int lost = 0;
        int timeups = 0;
        int found = 0;
        int wrong = 0;
        int hints = 0;
    };

    explicit InvestigationBot(uint64_t seed);

    // Call before each frame: sets the finger for that frame.
    void BeforeFrame();
    // Call after each frame: follows the level being played.
    void AfterFrame();

    const Stats& stats() const { return stats_; }
    std::string ReportJson(float seconds) const;

    // Chance that a look ends in a tap beside every point, and in a tap off the pictures.
    float wrongTapChance = 0.12f;
    float missChance = 0.06f;
    // Seconds a look takes before the bot taps what it spotted.
    float lookMin = 1.5f;
    float lookMax = 6.0f;

private:
    float Uniform(float a, float b);
    bool Chance(float p);
    // Presses a button a person could press now (shown and interactable).
    bool TapButton(const platform::Button* button);
    void Tap(platform::Vector2 at);
    bool HandlePopups(float now);
    void StartNextLevel(float now);
    void PlayLevel(investigation::GameModel& game, float now);
    bool TapPoint(investigation::GameModel& game);
    bool TapBeside();

    Stats stats_;
    std::mt19937_64 random_;
    bool fingerDown_ = false;
    bool lifting_ = false;
    platform::Vector2 finger_{540, 960};
    float nextActionAt_ = 0;
    platform::Ref<investigation::GameModel> game_;
    int foundSeen_ = 0;
    bool decided_ = false;
    float decidedAt_ = 0;
    bool resultSeen_ = false;
    bool timeUpSeen_ = false;
    bool sawPopup_ = false;
    float popupReadyAt_ = 0;
    bool pausedThisLevel_ = false;
};

}  // namespace app
