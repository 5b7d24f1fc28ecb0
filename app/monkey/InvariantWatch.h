// InvariantWatch: what must hold after every frame of a random or replayed run — coins and lives
// never negative, lives above their maximum only through a reward, every reward paid for one show
// that ran to its end and was started by the screen that pays, live objects bounded, no exception
// logged — and the breaches seen, each with its frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {
class Engine;
}

namespace app {

class InvariantWatch {
public:
    struct Breach {
        int64_t frame = 0;
        std::string what;
    };

    // Ten-hour monkey runs peak near 1,900 live objects (a knife level with its fruit, slices and
    // celebration under the panels; the investigation game with a level and its popups near
    // 1,550): the bound leaves room for a busier screen and still catches a leak of a few objects
    // a frame within a minute of play.
    static constexpr size_t kMaxLiveObjects = 5000;
    // Breaches kept with their text; later ones are only counted.
    static constexpr size_t kKeptBreaches = 8;

    // Watches the log from now on (lines still reach the sink in place before).
    InvariantWatch();
    ~InvariantWatch();
    InvariantWatch(const InvariantWatch&) = delete;
    InvariantWatch& operator=(const InvariantWatch&) = delete;

    // Checks the world after frame `frame` ran (frames counted from 0).
    void AfterFrame(platform::Engine& engine, int64_t frame);

    // Each breach counts once when it starts (a balance that stays negative is one breach); every
    // exception line is one.
    int broken() const { return broken_; }
    const std::vector<Breach>& breaches() const { return breaches_; }
    size_t mostLiveObjects() const { return mostLiveObjects_; }
    // Rewards the games paid, as they reported them.
    uint64_t payouts() const { return payoutsSeen_; }

private:
    enum Check { KnifeCoins, Coins, Lives, LivesAbove, LiveObjects, CheckCount };
    void Judge(Check check, bool holds, int64_t frame, const std::string& what);
    void Note(int64_t frame, std::string what);
    void JudgePayouts(platform::Engine& engine, int64_t frame);

    platform::Debug::Sink previous_;
    // Lines may come from the store's writer thread too.
    std::mutex exceptionsMutex_;
    std::vector<std::string> exceptions_;
    bool failing_[CheckCount] = {};
    int broken_ = 0;
    std::vector<Breach> breaches_;
    size_t mostLiveObjects_ = 0;
    int lastLives_ = -1;
    int lastRewards_ = 0;
    uint64_t payoutsSeen_ = 0;
    // The SDK's numbers of the shows paid so far.
    std::set<uint64_t> paidShows_;
};

}  // namespace app
