#include "ads/AdReward.h"

namespace ads {

AdReward::~AdReward() = default;

}  // namespace ads
