// RewardPayouts: every reward a screen pays for a rewarded video, told here as it pays
// (AdElement::ReportPayout): the show of the placement, the ad SDK's number of that show, the screen
// that started it and the screen that paid. A watch over the run holds them against the shows the
// SDK says ran to their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace ads {

struct RewardPayout {
    // 1 and up, in the order paid.
    uint64_t number = 0;
    std::string placement;
    // The placement's number of the show paid.
    uint64_t show = 0;
    // The SDK's number of that show; 0 when the placement knows of none.
    uint64_t sdkShow = 0;
    // Empty for a show no screen started, or one the placement no longer keeps.
    std::string startedBy;
    std::string paidBy;
};

// One per engine, so every test starts fresh.
class RewardPayouts final : public platform::EngineSystem {
public:
    // Payouts kept for a reader that looks once a frame; a frame pays one or two.
    static constexpr size_t kKept = 64;

    // Null without an engine (a placement used on its own pays, and nothing is told).
    static RewardPayouts* Current();

    void Record(RewardPayout payout);
    uint64_t total() const { return total_; }
    // The payouts numbered after `seen`, oldest first; of more than kKept only the latest are left.
    std::vector<RewardPayout> Since(uint64_t seen) const;

private:
    std::deque<RewardPayout> kept_;
    uint64_t total_ = 0;
};

}  // namespace ads
