// UpltvBanner: the bottom banner through the ad-mediation SDK; ready as soon as it is loading.
#pragma once

#include "ads/AdBanner.h"

namespace ads {

class UpltvBanner : public AdBanner {
public:
    AdState GetAdState() override;

protected:
    void PerformShow() override;
    void PerformHide() override;
};

}  // namespace ads
