// The knife game's ad pacing: rewarded-ad buttons that follow the video's readiness, the banner
// backdrop, and interstitials by level.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/knife/screens/PanelGame.h"

using ads::AdState;
using ads::SdkNetConst;
using knife::GameData;
using menutest::PanelGame;
using menutest::PanelScene;

namespace {

// Every rewarded-ad button, and the images of its direct children, at that alpha and state.
void ExpectAdButtons(knife::ADSManger& pacing, bool enabled, float alpha) {
    for (const auto& button : pacing.ads) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->name());
        EXPECT_EQ(button->enabled(), enabled);
        EXPECT_FLOAT_EQ(button->GetComponent<platform::Image>()->color().a, alpha);
        platform::Transform& t = button->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (auto* image = t.GetChild(i).gameObject().GetComponent<platform::Image>()) {
                EXPECT_FLOAT_EQ(image->color().a, alpha);
            }
        }
    }
}

TEST(ADSMangerButtons, FadeWhileNoVideoIsReadyAndLightUpTheFrameOneIs) {
    PanelGame game("never");
    // The failure screen's revive, the shop's watch-ad and the reward screen's ad button.
    EXPECT_EQ(game.pacing().ads.size(), 3u);
    game.h.RunFor(3);
    EXPECT_FALSE(game.pacing().RewardLoaded());
    ExpectAdButtons(game.pacing(), false, 0.2f);
}

TEST_F(PanelScene, AdButtonsLightUpTheFrameTheVideoIsLoaded) {
    ads::AdElement& reward = Placement(SdkNetConst::RewardedVideoAdUnits);
    while (reward.GetAdState() != AdState::Loaded) {
        ExpectAdButtons(pacing(), false, 0.2f);
        EXPECT_FALSE(pacing().RewardLoaded());
        ASSERT_LT(platform::Time::time(), 10.0f);
        h.Step(1);
    }
    h.Step(1);
    EXPECT_TRUE(pacing().RewardLoaded());
    ExpectAdButtons(pacing(), true, 1.0f);

    // Shown, the video is no longer ready: the buttons fade again.
    pacing().playReward(true);
    h.Step(1);
    EXPECT_EQ(reward.GetAdState(), AdState::Show);
    ExpectAdButtons(pacing(), false, 0.2f);
}

// The buttons are written only when the video's readiness changes, yet whatever else touches them
// (their flag, a colour, a new icon, another list) is put right on the next frame, as before.
TEST_F(PanelScene, AdButtonsFollowTheVideoWhateverElseTouchedThem) {
    ads::AdElement& reward = Placement(SdkNetConst::RewardedVideoAdUnits);
    ASSERT_TRUE(h.RunUntil([&] { return reward.GetAdState() == AdState::Loaded; }, 10));
    h.Step(2);
    ExpectAdButtons(pacing(), true, 1.0f);

    platform::Button& first = *pacing().ads[0];
    platform::Button& second = *pacing().ads[1];
    first.enabled(false);
    second.GetComponent<platform::Image>()->color({1, 1, 1, 0.5f});
    platform::GameObject& icon = platform::GameObject::Create("NewIcon", second.transform());
    auto& iconImage = icon.AddComponent<platform::Image>();
    iconImage.color({1, 0, 0, 0.3f});
    h.Step(1);
    ExpectAdButtons(pacing(), true, 1.0f);
    EXPECT_EQ(iconImage.color(), (platform::Color{1, 1, 1, 1}));

    // Shown, then closed and loaded again: out and back in.
    pacing().playReward(true);
    h.Step(1);
    ExpectAdButtons(pacing(), false, 0.2f);
    iconImage.color({1, 1, 1, 1});
    h.Step(1);
    ExpectAdButtons(pacing(), false, 0.2f);
    EXPECT_FLOAT_EQ(iconImage.color().a, 0.2f);

    // A list of other buttons is written at once, even with the readiness unchanged.
    platform::GameObject& extra = platform::GameObject::Create("ExtraAdButton", *first.transform().parent());
    extra.AddComponent<platform::Image>();
    auto& extraButton = extra.AddComponent<platform::Button>();
    pacing().ads.push_back(&extraButton);
    h.Step(1);
    ExpectAdButtons(pacing(), false, 0.2f);
}

// The placements are fetched once per ad registry: a registry made afresh (its own placements, not
// loaded yet) is followed at once, and its video lights the buttons when it loads.
TEST_F(PanelScene, AdButtonsFollowAnAdRegistryMadeAfresh) {
    ASSERT_TRUE(h.RunUntil([&] { return pacing().RewardLoaded(); }, 10));
    h.Step(1);
    ExpectAdButtons(pacing(), true, 1.0f);

    platform::GameObject& host = platform::GameObject::Create("FreshAdRegistry");
    host.AddComponent<ads::SdkNetAd>();
    ads::AdElement& fresh = ads::SdkNetAd::GetAd(SdkNetConst::RewardedVideoAdUnits.front());
    ASSERT_NE(fresh.GetAdState(), AdState::Loaded);
    h.Step(1);
    EXPECT_FALSE(pacing().RewardLoaded());
    ExpectAdButtons(pacing(), false, 0.2f);

    ads::SdkNetAd::LoadAll();
    ASSERT_TRUE(h.RunUntil([&] { return fresh.GetAdState() == AdState::Loaded; }, 10));
    h.Step(1);
    EXPECT_TRUE(pacing().RewardLoaded());
    ExpectAdButtons(pacing(), true, 1.0f);
}

TEST_F(PanelScene, TheBannerBackdropShowsExactlyWhileTheBannerIs) {
    ads::AdElement& banner = Placement(SdkNetConst::BannerAdUnits);
    auto& backdrop = Get<platform::Image>("BannerBg");
    ASSERT_TRUE(h.RunUntil([&] { return banner.GetAdState() == AdState::Loaded; }, 5));
    EXPECT_FALSE(backdrop.enabled());

    pacing().playBanner(false);  // not shown: nothing happens
    EXPECT_EQ(banner.GetAdState(), AdState::Loaded);
    pacing().playBanner(true);
    h.Step(1);
    EXPECT_EQ(banner.GetAdState(), AdState::Show);
    EXPECT_TRUE(backdrop.enabled());
    EXPECT_TRUE(h.ads().bannerVisible());

    pacing().playBanner(false);
    h.Step(1);
    EXPECT_NE(banner.GetAdState(), AdState::Show);
    EXPECT_FALSE(backdrop.enabled());
    EXPECT_FALSE(h.ads().bannerVisible());
}

TEST_F(PanelScene, ItIsTimeForAnInterstitialFromLevelThree) {
    struct Case {
        int level;
        bool time;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {10, true}};
    for (const Case& c : cases) {
        GameData::setCurrentLevel(c.level);
        h.log().Clear();
        EXPECT_EQ(pacing().isTimeToInterstitial(), c.time) << c.level;
        EXPECT_TRUE(h.log().Contains("当前关卡为" + std::to_string(c.level)));
    }
}

TEST_F(PanelScene, NextLevelInterstitialsNeedALoadedAdAndLevelThree) {
    ads::AdElement& interstitial = Placement(SdkNetConst::InterstitialAdUnits);
    ASSERT_TRUE(h.RunUntil([&] { return pacing().interstitialLoaded; }, 5));
    GameData::setCurrentLevel(2);
    pacing().playNextLevelInterstitial();
    EXPECT_EQ(h.ads().counters().interstitialShows, 0);
    GameData::setCurrentLevel(3);
    pacing().playNextLevelInterstitial();
    EXPECT_EQ(interstitial.GetAdState(), AdState::Show);
    h.Step(1);
    EXPECT_EQ(h.ads().counters().interstitialShows, 1);
}

TEST_F(PanelScene, RefreshInterstitialsShowOnEverySecondCallFromLevelFour) {
    ASSERT_TRUE(h.RunUntil([this] { return pacing().interstitialLoaded; }, 5));
    auto shows = [this] {
        h.Step(1);
        return h.ads().counters().interstitialShows;
    };

    GameData::setCurrentLevel(3);
    for (int i = 0; i < 4; ++i) pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 0);

    GameData::setCurrentLevel(4);
    pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 0);
    pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 1);

    // While nothing is loaded the count goes on, and the first call that finds one loaded shows it.
    ASSERT_FALSE(pacing().interstitialLoaded);
    pacing().playeRefreshInterstitial();
    pacing().playeRefreshInterstitial();
    pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 1);
    ASSERT_TRUE(h.RunUntil([this] { return pacing().interstitialLoaded; }, 15));
    pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 2);
    // The show reset the count: the next call only counts.
    ASSERT_TRUE(h.RunUntil([this] { return pacing().interstitialLoaded; }, 15));
    pacing().playeRefreshInterstitial();
    EXPECT_EQ(shows(), 2);
}

TEST_F(PanelScene, AFailedRunShowsALoadedInterstitialOnly) {
    pacing().gameFalsedPlayInterstitial();
    EXPECT_EQ(h.ads().counters().interstitialShows, 0);
    ASSERT_TRUE(h.RunUntil([this] { return pacing().interstitialLoaded; }, 5));
    pacing().gameFalsedPlayInterstitial();
    h.Step(1);
    EXPECT_EQ(h.ads().counters().interstitialShows, 1);
}

TEST(ADSMangerWithoutAdLayer, TheKnifeGameRunsWithoutAdsAndSaysSoOnce) {
    harness::Harness h(menutest::WithoutSplash());
    h.LoadScene(scenes::kKnifeScene);
    h.RunFor(1);
    EXPECT_EQ(h.log().Count("ADSManger: no ad registry"), 1);
    EXPECT_FALSE(knife::ADSManger::ins->RewardLoaded());
    ExpectAdButtons(*knife::ADSManger::ins, false, 0.2f);
    knife::ADSManger::ins->playInterstitial(true);
    knife::ADSManger::ins->playReward();
    EXPECT_EQ(h.ads().counters().interstitialShows + h.ads().counters().rewardedShows, 0);
}

}  // namespace
