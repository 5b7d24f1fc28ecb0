#include "knife/screens/ADSManger.h"

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameData.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace knife {

using ads::AdState;
using ads::SdkNetConst;

platform::Ref<ADSManger> ADSManger::ins;

void ADSManger::Awake() { ins = this; }

// A video or interstitial still up from before (a reload, a return from the background) comes down.
void ADSManger::Start() {
    playReward(false);
    playInterstitial(false);
}

void ADSManger::Update() {
    ads::AdElement* reward = Placement(SdkNetConst::RewardedVideoAdUnits.front());
    if (reward && reward->GetAdState() == AdState::Loaded) {
        AdsBtnShow();
        rewardLoaded = true;
    } else {
        adsBtnHide();
        rewardLoaded = false;
    }

    ads::AdElement* interstitial = Placement(SdkNetConst::InterstitialAdUnits.front());
    interstitialLoaded = interstitial && interstitial->GetAdState() == AdState::Loaded;

    ads::AdElement* banner = Placement(SdkNetConst::BannerAdUnits.front());
    AdState bannerState = banner ? banner->GetAdState() : AdState::None;
#ifndef NDEBUG
    // One line a frame: debug builds only.
    platform::Debug::Log("banner " + std::string(ads::AdStateName(bannerState)));
#endif
    if (bannerBg) bannerBg->enabled(bannerState == AdState::Show);
}

void ADSManger::playReward(bool show) {
    ads::AdElement* ad = Placement(SdkNetConst::RewardedVideoAdUnits.front());
    if (!ad) return;
    if (show) {
        ad->Show();
    } else {
        ad->Hide();
    }
}

void ADSManger::playReward() { playReward(true); }

void ADSManger::playReward(platform::Object& owner) {
    if (ads::AdElement* ad = Placement(SdkNetConst::RewardedVideoAdUnits.front())) ad->Show(owner);
}

void ADSManger::playInterstitial(bool show) {
    ads::AdElement* ad = Placement(SdkNetConst::InterstitialAdUnits.front());
    if (!ad) return;
    if (show) {
        ad->Show();
    } else {
        ad->Hide();
    }
}

void ADSManger::playBanner(bool show) {
    ads::AdElement* ad = Placement(SdkNetConst::BannerAdUnits.front());
    if (!ad) return;
    if (show) {
        ad->Show();
    } else {
        ad->Hide();
    }
}

bool ADSManger::isTimeToInterstitial() {
    int level = GameData::getCurrentLevel();
    platform::Debug::Log("当前关卡为" + std::to_string(level));
    return level > 2;
}

void ADSManger::playNextLevelInterstitial() {
    if (interstitialLoaded && isTimeToInterstitial()) playInterstitial(true);
}

void ADSManger::playeRefreshInterstitial() {
    if (GameData::getCurrentLevel() < 4) return;
    ++currentTime;
    // A call that finds nothing loaded keeps the count, so the next call tries again.
    if (currentTime >= 2 && interstitialLoaded) {
        playInterstitial(true);
        currentTime = 0;
    }
}

void ADSManger::gameFalsedPlayInterstitial() {
    if (interstitialLoaded) playInterstitial(true);
}

void ADSManger::AdsBtnShow() { SetAdButtons(true, 1.0f); }

void ADSManger::adsBtnHide() { SetAdButtons(false, 0.2f); }

void ADSManger::SetAdButtons(bool on, float alpha) {
    const platform::Color color{1, 1, 1, alpha};
    for (const auto& button : ads) {
        if (!button) continue;
        button->enabled(on);
        if (auto* image = button->GetComponent<platform::Image>()) image->color(color);
        platform::Transform& t = button->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (auto* image = t.GetChild(i).gameObject().GetComponent<platform::Image>()) image->color(color);
        }
    }
}

ads::AdElement* ADSManger::Placement(const std::string& name) {
    if (ads::SdkNetAd::ins) return &ads::SdkNetAd::GetAd(name);
    if (!warnedNoRegistry) {
        warnedNoRegistry = true;
        platform::Debug::LogWarning(
            "ADSManger: no ad registry (the launch scene did not run); the knife game shows no ads");
    }
    return nullptr;
}

}  // namespace knife
