// AdInterstitial: marks an interstitial placement; the registry covers the screen with its break view while one shows.
#pragma once

#include "ads/AdElement.h"

namespace ads {

class AdInterstitial : public AdElement {
public:
    ~AdInterstitial() override;
};

}  // namespace ads
