#include "knife/screens/ADSManger.h"

namespace knife {

platform::Ref<ADSManger> ADSManger::ins;

// Pacing arrives with the ad layer's placements.
void ADSManger::playInterstitial(bool /*show*/) {}

}  // namespace knife
