// InvestigationBot: plays the investigation game headless like a person: takes the daily gift, goes
// from home (or through the book, chapter and level lists) into the next level, watches or skips the
// chapter's story, looks over the pictures and taps the points it spots at their place on screen,
// taps beside them now and then, asks for hints when stuck, pauses, buys time when it can pay,
// collects the award (doubled by a video when one is ready), goes on with "next", names a book's
// culprit at its end (now and then a wrong one first), and refills lives
// for a video or coins when they run out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/bots/Bot.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class GameObject;
}
namespace investigation {
class FrameCulprit;
class GameModel;
}

namespace app {

class InvestigationBot : public Bot {
public:
    struct Stats {
        int levels = 0;
        int won = 0;
        int lost = 0;
        int timeups = 0;
        int found = 0;
        int wrong = 0;
        int hints = 0;
        int gifts = 0;
        // Chapters in which the bot played a level.
        int chapters = 0;
        // Time purchases, and videos watched to double an award or for a life.
        int timeBought = 0;
        int awardVideos = 0;
        int lifeVideos = 0;
        int livesBought = 0;
        // Books' culprits named right, and wrong names given first.
        int culpritsNamed = 0;
        int culpritsWrong = 0;
        // One record per level played to its outcome.
        using Play = LevelPlay;
        std::vector<Play> plays;
    };

    explicit InvestigationBot(uint64_t seed);

    // Before a frame: sets the finger. After it: follows the level being played.
    void BeforeFrame() override;
    void AfterFrame() override;
    std::string ReportJson(float seconds) const override;
    void AddTallies(BotTallies& to) const override;

    const Stats& stats() const { return stats_; }

    // How this player plays; the default is the bot's own player.
    struct Skill {
        // Chance that a look ends in a tap beside every point, and in a tap off the pictures.
        float wrongTapChance = 0.12f;
        float missChance = 0.06f;
        // Seconds a look takes before the bot taps what it spotted.
        float lookMin = 1.5f;
        float lookMax = 6.0f;
        // Chance that one point of a level stays unseen until a hint shows it.
        float stuckChance = 0.25f;
        // Chance that a look ends in a hint once the clock is below hintBelowSeconds; that the player
        // buys time when the clock runs out and they can pay; that they agree to the hint's video.
        float hintChance = 0.3f;
        float hintBelowSeconds = 45;
        float buyTimeChance = 0.75f;
        float agreeAdChance = 0.8f;
        // Chance that the player takes a video offered to double an award or for a life (1: always,
        // without a draw).
        float adWillingness = 1;
    };
    Skill skill;

private:
    float Uniform(float a, float b);
    bool Chance(float p);
    // Presses a button a person could press now (shown and interactable).
    bool TapButton(const platform::Button* button);
    void Tap(platform::Vector2 at);
    // When item lies outside the scroll view that holds it, starts a finger drag that brings it
    // towards the middle of the view (played over the next frames) and returns true; false when it
    // shows (or scrolls in no view).
    bool DragIntoView(const platform::GameObject& item);
    bool HandlePopups(float now);
    void HandleMenus(float now);
    // The card to name at a book's closing question, or Continue once it is solved; `counted` is
    // pointed at what the tap adds to.
    const platform::Button* CulpritChoice(const investigation::FrameCulprit& culprit, int*& counted);
    const platform::Button* FirstTappable(std::initializer_list<const platform::Button*> buttons) const;
    void PlayLevel(investigation::GameModel& game, float now);
    bool TapPoint(investigation::GameModel& game);
    bool TapBeside();
    // The screen of type F when it shows, else null.
    template <class F>
    F* Shown();

    Stats stats_;
    std::mt19937_64 random_;
    bool fingerDown_ = false;
    bool lifting_ = false;
    platform::Vector2 finger_{540, 960};
    // A drag in progress: the finger's place frame by frame, and the next one to play.
    std::vector<platform::Vector2> drag_;
    size_t dragAt_ = 0;
    float nextActionAt_ = 0;
    platform::Ref<investigation::GameModel> game_;
    int foundSeen_ = 0;
    bool decided_ = false;
    bool timeUpSeen_ = false;
    bool sawPopup_ = false;
    bool giftTaken_ = false;
    float storySeenAt_ = -1;
    bool skipStory_ = false;
    float waitForLivesUntil_ = 0;
    std::set<int> chaptersPlayed_;
    float popupReadyAt_ = 0;
    bool pausedThisLevel_ = false;
    bool hinted_ = false;
    int hardPoint_ = -1;
    Stats::Play play_;
    int boughtSeen_ = 0;
    bool culpritPlanned_ = false;
    int culpritWrongCard_ = -1;
};

}  // namespace app
