// AdBanner: marks a banner placement.
#pragma once

#include "ads/AdElement.h"

namespace ads {

class AdBanner : public AdElement {
public:
    ~AdBanner() override;
};

}  // namespace ads
