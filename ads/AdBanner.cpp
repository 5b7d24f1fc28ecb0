#include "ads/AdBanner.h"

namespace ads {

AdBanner::~AdBanner() = default;

}  // namespace ads
