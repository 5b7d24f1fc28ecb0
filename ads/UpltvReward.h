// UpltvReward: a rewarded video through the ad-mediation SDK, shown under its name as the custom identifier.
#pragma once

#include "ads/AdReward.h"

namespace ads {

class UpltvReward : public AdReward {
public:
    AdState GetAdState() override;

protected:
    void PerformShow() override;
};

}  // namespace ads
