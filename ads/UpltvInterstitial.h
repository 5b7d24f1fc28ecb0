// UpltvInterstitial: an interstitial through the ad-mediation SDK, ready when the SDK says so for its name.
#pragma once

#include "ads/AdInterstitial.h"

namespace ads {

class UpltvInterstitial : public AdInterstitial {
public:
    AdState GetAdState() override;

protected:
    void PerformShow() override;
};

}  // namespace ads
