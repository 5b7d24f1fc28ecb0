#include "app/monkey/InvariantWatch.h"

#include <algorithm>
#include <cstdio>

#include "ads/RewardPayouts.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdMediationSdk.h"

namespace app {

namespace {
// What the engine logs for an exception caught in a callback, a routine, a wait condition or a tween.
constexpr std::string_view kExceptionPrefix = "exception in ";
}  // namespace

InvariantWatch::InvariantWatch() {
    previous_ = platform::Debug::SetSink([this](platform::LogLevel level, std::string_view line) {
        if (line.substr(0, kExceptionPrefix.size()) == kExceptionPrefix) {
            std::lock_guard lock(exceptionsMutex_);
            exceptions_.emplace_back(line);
        }
        if (previous_) {
            previous_(level, line);
        } else {
            // As the log writes to stderr when no sink is set.
            const char* prefix = level == platform::LogLevel::Error     ? "[error] "
                                 : level == platform::LogLevel::Warning ? "[warning] "
                                                                        : "";
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        }
    });
}

InvariantWatch::~InvariantWatch() { platform::Debug::SetSink(std::move(previous_)); }

void InvariantWatch::Note(int64_t frame, std::string what) {
    ++broken_;
    if (breaches_.size() < kKeptBreaches) breaches_.push_back({frame, what});
    platform::Debug::LogError("invariant broken at frame " + std::to_string(frame) + ": " + what);
}

void InvariantWatch::Judge(Check check, bool holds, int64_t frame, const std::string& what) {
    if (!holds && !failing_[check]) Note(frame, what);
    failing_[check] = !holds;
}

void InvariantWatch::JudgePayouts(platform::Engine& engine, int64_t frame) {
    // Each payout is judged once, when it is reported: a reward is paid only for a rewarded show the
    // SDK saw run to its end (one closed early pays nothing), only once, and only to the screen that
    // started it. So no screen is ever paid more often than its videos were watched through.
    const auto& sdk = engine.GetSystem<platform::AdMediationSdk>();
    const std::vector<ads::RewardPayout> payouts = engine.GetSystem<ads::RewardPayouts>().Since(payoutsSeen_);
    for (const ads::RewardPayout& payout : payouts) {
        if (payout.number > payoutsSeen_ + 1) {
            Note(frame, std::to_string(payout.number - payoutsSeen_ - 1) + " payouts went unchecked (more in one frame than are kept)");
        }
        payoutsSeen_ = payout.number;
        const std::string which = payout.paidBy + " paid show " + std::to_string(payout.show) + " of " +
                                  payout.placement + " (ad show " + std::to_string(payout.sdkShow) + ")";
        if (payout.sdkShow == 0 || !sdk.RewardedShowCompleted(payout.sdkShow)) {
            Note(frame, which + ", which no rewarded video watched to its end stands behind");
        } else if (!paidShows_.insert(payout.sdkShow).second) {
            Note(frame, which + " a second time");
        } else if (payout.startedBy != payout.paidBy) {
            Note(frame, which + ", which " + (payout.startedBy.empty() ? "no screen" : payout.startedBy) +
                            " started");
        }
    }
}

void InvariantWatch::AfterFrame(platform::Engine& engine, int64_t frame) {
    std::vector<std::string> exceptions;
    {
        std::lock_guard lock(exceptionsMutex_);
        exceptions.swap(exceptions_);
    }
    for (std::string& line : exceptions) Note(frame, "logged \"" + line + "\"");

    // The knife game keeps its balance in the store only; GameData reads a negative one as 0, so the
    // stored value itself is what shows a write that went wrong.
    if (platform::PlayerPrefs::HasKey("MONEY")) {
        const int money = platform::PlayerPrefs::GetInt("MONEY");
        Judge(KnifeCoins, money >= 0, frame, "knife coins " + std::to_string(money) + " below 0");
    }

    const int rewards = engine.GetSystem<platform::AdMediationSdk>().counters().rewardsGiven;
    const int rewardsNow = rewards - lastRewards_;
    lastRewards_ = rewards;
    investigation::MgrGame* game = investigation::MgrGame::ins.get();
    investigation::PlayerModel* player = game ? game->playerModel.get() : nullptr;
    if (player) {
        using investigation::PlayerModel;
        const int lives = player->live;
        Judge(Coins, player->coin >= 0, frame, "investigation coins " + std::to_string(player->coin) + " below 0");
        Judge(Lives, lives >= 0, frame, "investigation lives " + std::to_string(lives) + " below 0");
        // Only a rewarded video lifts the lives past their maximum (one life a reward, kept until the
        // refill brings them back): above it they may rise by the rewards of this frame, never more.
        const int ceiling = std::max(PlayerModel::LiveMax, lastLives_) + rewardsNow;
        Judge(LivesAbove, lives <= ceiling, frame,
              "investigation lives rose to " + std::to_string(lives) + " (at most " + std::to_string(ceiling) +
                  ": the maximum " + std::to_string(PlayerModel::LiveMax) + " or the last count, plus " +
                  std::to_string(rewardsNow) + " rewards this frame)");
        lastLives_ = lives;
    }

    JudgePayouts(engine, frame);

    const size_t objects = engine.LiveObjectCount();
    mostLiveObjects_ = std::max(mostLiveObjects_, objects);
    Judge(LiveObjects, objects <= kMaxLiveObjects, frame,
          std::to_string(objects) + " live objects, more than " + std::to_string(kMaxLiveObjects));
}

}  // namespace app
