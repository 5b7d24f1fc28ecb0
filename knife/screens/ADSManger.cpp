/*
 * Polls the ad placements once a frame and turns their states into readiness flags, button looks
 * and the banner backdrop. Update gets the placements through WatchPlacements, which caches them
 * per registry, while the show and hide calls look theirs up by name through Placement. Without a
 * registry the flags read false, the buttons are dimmed and the show and hide calls do nothing.
 * The methods that pace interstitials test the flag left by the last Update, so they show nothing
 * before the first one has run.
 */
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
    // False makes all three pointers below null without reading the cached ones, which belong to a
    // registry that may be gone.
    const bool placements = WatchPlacements();
    ads::AdElement* reward = placements ? watched.reward : nullptr;
    if (reward && reward->GetAdState() == AdState::Loaded) {
        AdsBtnShow();
        rewardLoaded = true;
    } else {
        adsBtnHide();
        rewardLoaded = false;
    }

    ads::AdElement* interstitial = placements ? watched.interstitial : nullptr;
    interstitialLoaded = interstitial && interstitial->GetAdState() == AdState::Loaded;

    ads::AdElement* banner = placements ? watched.banner : nullptr;
    // A missing banner counts as None, which takes the backdrop down too.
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
    // The owner passed here is what lets a reward handler tell its own video from another panel's;
    // FaileUI checks it with RewardIsFor.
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
    // Calls below level 4 return before this and are not counted. If the second counted call finds
    // nothing loaded, the next one raises the count to 3, which is why the test below is >= 2 and
    // not an exact match.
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
    if (AdButtonsShow(on, color)) return;
    shownButtons.clear();
    for (const auto& button : ads) {
        // An empty slot gets an entry too, so shownButtons[i] keeps matching ads[i] when
        // AdButtonsShow compares them by index.
        ShownButton& shown = shownButtons.emplace_back();
        shown.button = button;
        if (!button) continue;
        button->enabled(on);
        if (auto* image = button->GetComponent<platform::Image>()) {
            image->color(color);
            shown.images.emplace_back(image);
        }
        platform::Transform& t = button->transform();
        shown.childCount = t.childCount();
        // Only direct children are recoloured; images nested deeper keep their own colour.
        for (int i = 0; i < t.childCount(); ++i) {
            if (auto* image = t.GetChild(i).gameObject().GetComponent<platform::Image>()) {
                image->color(color);
                shown.images.emplace_back(image);
            }
        }
    }
    buttonsShown = true;
}

// Anything else that changed a button (another list, a new child, its colour or its enabled flag
// set elsewhere) makes the next SetAdButtons write them all again.
bool ADSManger::AdButtonsShow(bool on, const platform::Color& color) const {
    // Before the first write nothing is recorded, so the first SetAdButtons call goes through even
    // when the buttons already look right.
    if (!buttonsShown || shownButtons.size() != ads.size()) return false;
    for (size_t i = 0; i < ads.size(); ++i) {
        const ShownButton& shown = shownButtons[i];
        if (shown.button != ads[i]) return false;
        if (!shown.button) continue;
        if (shown.button->enabled() != on || shown.button->transform().childCount() != shown.childCount) return false;
        for (const auto& image : shown.images) {
            // An image that has gone since the last write counts as a change, so the list is
            // rebuilt instead of keeping a dead reference.
            if (!image || !(image->color() == color)) return false;
        }
    }
    return true;
}

bool ADSManger::WatchPlacements() {
    ads::SdkNetAd* registry = ads::SdkNetAd::ins.get();
    if (!registry) {
        Placement(SdkNetConst::RewardedVideoAdUnits.front());  // says so, once
        return false;
    }
    // registry is non-null here, so a null watched.registry keeps this test true and the
    // placements are fetched again each frame until the adapter exists.
    if (watched.registry != registry) {
        watched.reward = Placement(SdkNetConst::RewardedVideoAdUnits.front());
        watched.interstitial = Placement(SdkNetConst::InterstitialAdUnits.front());
        watched.banner = Placement(SdkNetConst::BannerAdUnits.front());
        // A registry still setting up hands out inert stand-ins: ask again next frame.
        watched.registry = registry->adapter() ? registry : nullptr;
    }
    return true;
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
