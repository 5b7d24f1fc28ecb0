// AdReward: marks a rewarded-video placement.
#pragma once

#include "ads/AdElement.h"

namespace ads {

class AdReward : public AdElement {
public:
    ~AdReward() override;
};

}  // namespace ads
