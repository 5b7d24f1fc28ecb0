/*
 * Numbers payouts from a running total and keeps the latest for readers, who pass the last number
 * they saw.
 */
#include "ads/RewardPayouts.h"

#include <utility>

namespace ads {

RewardPayouts* RewardPayouts::Current() {
    platform::Engine* engine = platform::Engine::TryCurrent();
    return engine ? &engine->GetSystem<RewardPayouts>() : nullptr;
}

void RewardPayouts::Record(RewardPayout payout) {
    payout.number = ++total_;
    // The 65th payout pushes out number 1, yet the total still counts it.
    if (kept_.size() >= kKept) kept_.pop_front();
    kept_.push_back(std::move(payout));
}

std::vector<RewardPayout> RewardPayouts::Since(uint64_t seen) const {
    std::vector<RewardPayout> later;
    for (const RewardPayout& payout : kept_) {
        if (payout.number > seen) later.push_back(payout);
    }
    return later;
}

}  // namespace ads
