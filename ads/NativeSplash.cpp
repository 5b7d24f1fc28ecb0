/*
 * Loads the game scene in the background but holds back its activation while the splash placement
 * has its turn. BeginGame releases the scene; it is reached from the end of the wait in LoadGame
 * or from the placement's failure event.
 */
#include "ads/NativeSplash.h"

#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"

namespace ads {

void NativeSplash::OnEnable() {
    if (enabledOnce) return;
    enabledOnce = true;
    adNativeSplash = &SdkNetAd::GetAd(SdkNetConst::NativeSplashAdUnits[0]);
    // Subscribed before LoadGame starts, so a failure reported during Load itself is not missed.
    adNativeSplash->EventAdFailedToLoad.Add(this, &NativeSplash::AdNativeSplash_EventAdFailedToLoad);
    adNativeSplash->EventAdImpression.Add(this, &NativeSplash::AdNativeSplash_EventAdImpression);
    StartRoutine(LoadGame());
}

void NativeSplash::OnDestroy() {
    // The placement outlives the splash.
    if (!adNativeSplash) return;
    adNativeSplash->EventAdFailedToLoad.Remove(this, &NativeSplash::AdNativeSplash_EventAdFailedToLoad);
    adNativeSplash->EventAdImpression.Remove(this, &NativeSplash::AdNativeSplash_EventAdImpression);
}

platform::Routine NativeSplash::LoadGame() {
    co_await platform::NextFrame();
    loadScene = platform::SceneManager::LoadSceneAsync(gameScene);
    // Switched off right after the load starts, so the scene cannot take over before BeginGame
    // allows it.
    loadScene->allowSceneActivation = false;
    adNativeSplash->Load();
    adNativeSplash->Show();
    co_await platform::Wait(8.0f);
    BeginGame();
}

void NativeSplash::BeginGame() {
    SdkNetAd::LoadAll();
    adNativeSplash->Destory();
    // Still null if a failure arrives before LoadGame has passed its first frame.
    if (loadScene) loadScene->allowSceneActivation = true;
}

void NativeSplash::AdNativeSplash_EventAdFailedToLoad(AdElement& /*ad*/) { BeginGame(); }

void NativeSplash::AdNativeSplash_EventAdImpression(AdElement& /*ad*/) {
    StopAllRoutines();
    if (whiteBlock) whiteBlock->SetActive(true);
}

}  // namespace ads
