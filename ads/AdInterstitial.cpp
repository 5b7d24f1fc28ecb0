/*
 * Defines only the destructor; the interstitial's behaviour is inherited from AdElement.
 */
#include "ads/AdInterstitial.h"

namespace ads {

AdInterstitial::~AdInterstitial() = default;

}  // namespace ads
