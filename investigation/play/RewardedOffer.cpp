/*
 * Holds one rewarded placement and pays only for the show it started itself. Take subscribes two
 * handlers that share a Claim with this object, Show writes the show's number into it, and the
 * reward handler compares that number before paying. Release unsubscribes and empties the claim.
 */
#include "investigation/play/RewardedOffer.h"

#include <utility>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "platform/core/Debug.h"

namespace investigation {

RewardedOffer::RewardedOffer(std::string ownerName) : owner(std::move(ownerName)) {}

RewardedOffer::RewardedOffer(const RewardedOffer& other) : owner(other.owner) {}

RewardedOffer::~RewardedOffer() { Release(false); }

bool RewardedOffer::PlacementAlive() const {
    // Placements belong to the registry and go with it; the inert stand-in lives for the whole run.
    return adElement && (!fromRegistry || ads::SdkNetAd::ins);
}

void RewardedOffer::Take(Handler onReward) {
    Release(false);
    adUnit = ads::SdkNetConst::RewardedVideoAdUnits.front();
    fromRegistry = static_cast<bool>(ads::SdkNetAd::ins);
    adElement = &ads::SdkNetAd::GetAd(adUnit);
    claim = std::make_shared<Claim>();
    claim->onReward = std::move(onReward);
    rewardToken = adElement->EventUserEarnedReward.Add([held = claim, who = owner](ads::AdElement& ad) {
        // If show 7 is owed, a reward numbered 6 is dropped, 7 is paid, and a second 7 finds show
        // at 0 and is dropped too.
        if (held->show == 0 || ad.RewardShow() != held->show) {
            platform::Debug::Log(who + ": a reward of " + ad.id + " for a show another screen started is not paid here");
            return;
        }
        ad.ReportPayout(held->show, who);
        // Cleared before the handler runs, so a new show started inside it keeps its own number.
        held->show = 0;
        held->isShowAd = false;
        // The handler may release this offer, which drops the claim's last other holder.
        const Handler pay = held->onReward;
        if (pay) pay(ad);
    });
    // Leaves the show number standing, so a reward that arrives after closing is still paid.
    closedToken = adElement->EventAdClosed.Add([held = claim](ads::AdElement& /*ad*/) { held->isShowAd = false; });
}

void RewardedOffer::Release(bool hide) {
    if (PlacementAlive()) {
        if (hide) adElement->Hide();
        adElement->EventUserEarnedReward.Remove(rewardToken);
        adElement->EventAdClosed.Remove(closedToken);
    }
    if (claim) {
        // A handler still holding the claim then finds show at 0 and pays nothing.
        claim->isShowAd = false;
        claim->show = 0;
    }
    claim.reset();
    adElement = nullptr;
    rewardToken = {};
    closedToken = {};
}

bool RewardedOffer::IsLoaded() const {
    return PlacementAlive() && adElement->GetAdState() == ads::AdState::Loaded;
}

bool RewardedOffer::Show() {
    if (!IsLoaded()) return false;
    ads::AdElement& ad = ads::SdkNetAd::GetAd(adElement->id);
    const uint64_t before = ad.LastShow();
    ad.Show(owner);
    // An unchanged show number means no show began, so the claim stays as it was.
    if (ad.LastShow() == before) return false;
    claim->show = ad.LastShow();
    claim->isShowAd = true;
    return true;
}

bool RewardedOffer::IsShowing() const { return claim && claim->isShowAd; }

}  // namespace investigation
