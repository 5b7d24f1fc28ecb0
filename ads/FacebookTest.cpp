/*
 * Activates the analytics on creation and again whenever a pause ends.
 */
#include "ads/FacebookTest.h"

#include "ads/SdkNetAn.h"

namespace ads {

void FacebookTest::Awake() { SdkNetAn::Activate(); }

void FacebookTest::OnApplicationPause(bool paused) {
    if (!paused) SdkNetAn::Activate();
}

}  // namespace ads
