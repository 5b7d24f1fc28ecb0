/*
 * Brings a test into the investigation game through the launch scene, waiting up to five seconds
 * for the ad layer, and can then clear the view down to the home screen.
 */
#include "tests/support/Investigation.h"

#include "ads/SdkNetAd.h"
#include "investigation/play/FrameHome.h"
#include "investigation/services/FrameBase.h"
#include "investigation/services/MgrFrame.h"
#include "platform/services/AdMediationSettings.h"
#include "scenes/SceneRegistry.h"

namespace harness {

void OpenInvestigation(Harness& h, const InvestigationStart& start) {
    if (!ads::SdkNetAd::ins) {
        h.ads().Configure(*platform::AdMediationSettings::Preset(start.ads));
        h.LoadScene(scenes::kLaunchScene);
        h.RunUntil([] { return ads::SdkNetAd::ins && ads::SdkNetAd::ins->adapter()->InitFinished(); }, 5);
        ads::SdkNetAd::LoadAll();
    }
    if (start.giftTaken) TakeTodaysGift();
    // Runs after the gift is recorded, so it can overwrite that entry too.
    if (start.beforeLoad) start.beforeLoad();
    h.LoadScene(scenes::kInvestigationScene);
    if (start.frames > 0) h.Step(start.frames);
}

void ShowOnlyHome() {
    using namespace investigation;
    // The true argument includes inactive frames in the search.
    for (FrameBase* frame : MgrFrame::ins->GetComponentsInChildren<FrameBase>(true)) {
        if (frame != &MgrFrame::Get<FrameHome>()) frame->gameObject().SetActive(false);
    }
}

}  // namespace harness
