/*
 * Runs the opening splash as a race between two routines. GiveUpOnSdk counts down from the first
 * enable, while OnSdkReady, called through the registry, stops it and starts WaitAd. Every way out
 * ends in CloseSplash, which acts once, starts loading the placements and hands over to the
 * banner.
 */
#include "ads/InterstitialSplash.h"

#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace ads {

void InterstitialSplash::OnEnable() {
    if (enabledOnce) return;
    enabledOnce = true;
    // Started before the callback is registered, so OnSdkReady has a routine to stop even if it is
    // called at once.
    giveUp = StartRoutine(GiveUpOnSdk());
    SdkNetAd* registry = SdkNetAd::ins.get();
    if (!registry) {
        platform::Debug::LogError("InterstitialSplash: no ad registry; the splash goes on without an ad");
        return;
    }
    // The registry may hold the callback past this splash's life.
    platform::Ref<InterstitialSplash> self(this);
    registry->InitFinishedCallback([self] {
        if (InterstitialSplash* splash = self.get()) splash->OnSdkReady();
    });
}

void InterstitialSplash::OnSdkReady() {
    // If the splash has already given up, the game scene is loaded and a late SDK must not load it
    // again; a repeated call must not subscribe twice.
    if (closed || interstitialAd) return;
    StopRoutine(giveUp);
    interstitialAd = &SdkNetAd::GetAd(SdkNetConst::InterstitialAdUnits[0]);
    interstitialAd->EventAdClosed.Add(this, &InterstitialSplash::OnAdClose);
    StartRoutine(WaitAd());
}

platform::Routine InterstitialSplash::WaitAd() {
    co_await platform::Wait(1.0f);
    platform::SceneManager::LoadScene(gameScene, platform::LoadSceneMode::Additive);
    interstitialAd->Load();
    bool isAdLoaded = false;
    int i = 0;
    // Looks once a second. Each look goes through GetAdState, which lets an override notice that
    // the ad is ready; after seven waits i is 7 and the loop ends.
    for (;;) {
        isAdLoaded = interstitialAd->GetAdState() == AdState::Loaded;
        if (isAdLoaded) {
            platform::Debug::Log("interstitialAd.Show");
            interstitialAd->Show();
            // The splash stays up behind the ad; the close event or an application pause ends it.
            co_return;
        }
        co_await platform::Wait(1.0f);
        ++i;
        if (i >= 7) break;
    }
    if (isAdLoaded) {
        platform::Debug::Log("interstitialAd.Show");
        interstitialAd->Show();
    } else {
        CloseSplash();
    }
}

platform::Routine InterstitialSplash::GiveUpOnSdk() {
    co_await platform::Wait(sdkWaitMax);
    platform::Debug::Log("InterstitialSplash: the ad SDK has not initialised; going on without an ad");
    platform::SceneManager::LoadScene(gameScene, platform::LoadSceneMode::Additive);
    CloseSplash();
}

void InterstitialSplash::CloseSplash() {
    // A pause and the ad's close can both arrive for one show; the second must not repeat the
    // hand-over.
    if (closed) return;
    closed = true;
    gameObject().SetActive(false);
    if (SdkNetAd* registry = SdkNetAd::ins.get()) registry->openSplashClosed = true;
    SdkNetAd::LoadAll();
    platform::Destroy(gameObject());
    SdkNetAd::GetAd(SdkNetConst::BannerAdUnits[0]).Show();
}

void InterstitialSplash::OnAdClose(AdElement& /*ad*/) {
    if (interstitialAd) interstitialAd->EventAdClosed.Remove(this, &InterstitialSplash::OnAdClose);
    interstitialAd = nullptr;
    CloseSplash();
}

void InterstitialSplash::OnApplicationPause(bool /*paused*/) {
    if (interstitialAd && interstitialAd->GetAdState() == AdState::Show) CloseSplash();
}

void InterstitialSplash::OnDestroy() {
    // The placement outlives the splash, so a handler left behind would refer to a destroyed
    // component. After OnAdClose the pointer is null and nothing is left to remove.
    if (interstitialAd) interstitialAd->EventAdClosed.Remove(this, &InterstitialSplash::OnAdClose);
}

}  // namespace ads
