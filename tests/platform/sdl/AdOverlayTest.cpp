// The simulated ad as a player sees it: an "Ad" mark, the ad with its countdown and a close button;
// the placement's name only small at the foot, never as the title.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/AdMediationSdk.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

struct Kind {
    const char* placement;
    bool rewarded;
    const char* countdownStart;  // how the countdown line begins
};

TEST(AdOverlayTest, ShowsTheAdMarkTheCountdownAndCloseWithThePlacementNameSmall) {
    for (const Kind& k : {Kind{"Interstitial_end", false, "Closes in "}, Kind{"Rewarded", true, "Reward in "}}) {
        SCOPED_TRACE(k.placement);
        harness::Harness h;
        AdMediationSdk& sdk = h.ads();
        sdk.Configure(*AdMediationSettings::Preset("always"));
        sdk.Initialise(0);
        if (k.rewarded) {
            ASSERT_TRUE(h.RunUntil([&] { return sdk.IsRewardedReady(); }, 10));
            sdk.ShowRewarded(k.placement);
        } else {
            ASSERT_TRUE(h.RunUntil([&] { return sdk.IsInterstitialReady(k.placement); }, 10));
            sdk.ShowInterstitial(k.placement);
        }
        ASSERT_TRUE(sdk.Running());
        const DrawList drawn = SdlAdOverlay().Build(sdk, 540, 960);

        const DrawItem* tag = drawn.Find("AdTagText");
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->text, "Ad");
        const DrawItem* countdown = drawn.Find("AdCountdown");
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->text.rfind(k.countdownStart, 0), 0u) << countdown->text;
        EXPECT_NE(drawn.Find("AdClose"), nullptr);

        const DrawItem* title = drawn.Find("AdTitle");
        ASSERT_NE(title, nullptr);
        const DrawItem* placement = drawn.Find("AdPlacement");
        ASSERT_NE(placement, nullptr);
        EXPECT_EQ(placement->text, k.placement);
        EXPECT_LT(placement->fontPixels, title->fontPixels / 2) << "the name is small print";
        for (const DrawItem& item : drawn.items) {
            if (&item == placement) continue;
            EXPECT_EQ(item.text.find(k.placement), std::string::npos) << item.objectName;
        }
        // Above the banner's strip and inside the screen.
        EXPECT_GE(placement->corners[0].y, 0.0f);
    }
}

}  // namespace
