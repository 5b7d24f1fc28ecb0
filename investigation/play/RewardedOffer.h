// RewardedOffer: a screen's hold on the rewarded video placement while the screen is open: whether a
// video is ready, starting one, and passing on only the reward of a show the screen itself started.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace ads {
class AdElement;
}

namespace investigation {

class RewardedOffer {
public:
    using Handler = std::function<void(ads::AdElement&)>;

    // ownerName names the screen in log lines.
    explicit RewardedOffer(std::string ownerName);
    // A copy (of a copied screen) holds nothing: it takes the placement when its screen opens.
    RewardedOffer(const RewardedOffer& other);
    RewardedOffer& operator=(const RewardedOffer&) = delete;
    ~RewardedOffer();

    // Takes the first rewarded placement and listens to it; onReward runs once for the reward of the
    // latest show started through Show while held, even one that comes after the video closed. A
    // reward of someone else's show, or of an earlier show of this screen, is logged and dropped.
    void Take(Handler onReward);
    // Stops listening; hide takes down a video still on screen. A reward owed is no longer paid.
    void Release(bool hide);

    bool IsLoaded() const;
    // Starts the video when one is loaded (fetched again by its id); false when none is.
    bool Show();
    // A video this screen started has neither paid nor closed yet.
    bool IsShowing() const;
    // The held placement, or null while released.
    ads::AdElement* element() const { return adElement; }
    const std::string& unit() const { return adUnit; }

private:
    struct Claim {
        bool isShowAd = false;
        // The placement's number of the show this screen started and has not been paid for; 0: none.
        uint64_t show = 0;
        Handler onReward;
    };

    bool PlacementAlive() const;

    std::string owner;
    std::string adUnit;
    ads::AdElement* adElement = nullptr;
    // The placement came from the registry (not the inert stand-in used before one exists).
    bool fromRegistry = false;
    // Shared with the placement's handlers, which may outlive nothing but must never outlive it.
    std::shared_ptr<Claim> claim;
    platform::EventToken rewardToken;
    platform::EventToken closedToken;
};

}  // namespace investigation
