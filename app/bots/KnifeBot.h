// KnifeBot: plays the knife game headless like a careful player, judging only from the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <unordered_set>

#include "app/bots/Bot.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {
class GameRoot;
}
namespace platform {
class GameObject;
}

namespace app {

// Holds the finger to chop and lets go while a gear is close ahead of the knife, then holds again
// once it is passed. What it looks at: object positions and tags ahead of the knife, the buttons
// on screen, the stored level and coins, and whether the knife takes touches. Between runs it taps
// the buttons a player would (play, collect, no thanks, a reward box, back); a scene without those
// panels gets its runs started through the controller's play entry, as the play button does.
class KnifeBot : public Bot {
public:
    struct Stats {
        int runs = 0;
        int won = 0;
        int failed = 0;
        int slices = 0;
        int revives = 0;
        // Runs the bot had to start through the controller because no screen offered a way.
        int forcedStarts = 0;
        // Coins the success and reward screens showed as paid, and the roulettes bought.
        int paid = 0;
        int spent = 0;
        size_t mostLiveObjects = 0;
        // Of paid: what the success screens paid and what the reward boxes held; roulettes that charged.
        int paidWins = 0;
        int paidBoxes = 0;
        int roulettes = 0;
        // Gears the player chose to chop through, and videos to continue a run they turned down.
        int gearsIgnored = 0;
        int revivesDeclined = 0;
        // Per level: runs started, and runs ended by a gear (greedy or too late).
        using LevelRuns = app::LevelRuns;
        std::map<int, LevelRuns> byLevel;
    };

    // How this player plays; the default plays as carefully as the bot always has and draws nothing.
    struct Skill {
        // Seconds between what the player sees on the track and their finger acting on it.
        float reactionDelay = 0;
        // Chance that the player lets go for a gear ahead; otherwise they chop on through it.
        float holdDiscipline = 1;
        // Chance that the player takes a video offered to continue a failed run.
        float adWillingness = 1;
        uint64_t seed = 1;
    };
    Skill skill;

    // Before a frame: sets the finger. After it: counts cut slices and the ends of runs.
    void BeforeFrame() override;
    void AfterFrame() override;
    std::string ReportJson(float seconds) const override;
    void LogSummary() const override;
    void AddTallies(BotTallies& to) const override;
    bool inRun() const override { return playing(); }
    int startsWithoutInput() const override { return stats_.forcedStarts; }

    const Stats& stats() const { return stats_; }

    // Seconds the bot waits after a failure or a new scene before it starts the next run.
    float restartDelay = 2.5f;
    // Off: the bot keeps its hands still (someone else is tapping).
    bool enabled = true;
    // Holds through everything, gears included (to show what a failure looks like).
    bool careless = false;
    // Off: no slice count and no live-object high mark; each walks the scene every frame, which a
    // long simulation does not need.
    bool tally = true;
    bool playing() const { return phase_ == Phase::Playing; }

private:
    enum class Phase { Waiting, Playing, Finishing };

    bool GearAhead(const platform::Vector3& knife) const;
    // The button a player would press on the panel showing, as a screen point; false when the
    // screen offers none yet.
    bool ChooseTap(platform::Vector2& at);
    // Adds a reward box's coins once its cover is gone.
    void CollectOpenedBox();
    bool BetweenRuns(knife::GameRoot& root, float now, platform::Vector2& tapAt);
    void OnRunStarted();
    void CountSlices();

    Stats stats_;
    Phase phase_ = Phase::Waiting;
    platform::Ref<knife::GameRoot> root_;
    platform::Ref<platform::GameObject> knife_;
    platform::Vector3 lastKnife_{0, 0, 0};
    platform::Vector3 dir_{0, 0, 0};
    float speed_ = 0;
    float waitUntil_ = 0;
    int levelAtStart_ = 0;
    bool fingerDown_ = false;
    platform::Vector2 finger_{540, 960};
    bool lifting_ = false;  // the frame after a tap's press
    float idleSince_ = 0;   // last time a button was pressed or an ad ended
    int shopVisitedAt_ = -1;  // the balance at the last shop visit
    bool spunThisVisit_ = false;
    int spinFrom_ = -1;  // the balance when the bot last spun the roulette, until the charge shows
    std::string openingBox_;
    std::unordered_set<const platform::GameObject*> loose_;
    std::unordered_set<const platform::GameObject*> looseNow_;  // kept to spare the allocations
    // What the player's skill draws and remembers.
    bool Chance(float p);
    bool Reacted(bool down);
    std::mt19937_64 random_;
    bool seeded_ = false;
    std::deque<bool> seen_;
    bool gearSeen_ = false;
    bool ignoringGear_ = false;
    bool declineVideo_ = false;
};

}  // namespace app
