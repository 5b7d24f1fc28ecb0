// Builders of the knife game's result, shop and reward panels, called by BuildKnifePanels.
//
// Each builder creates its panel as a direct child of `parent` (the panel manager's object, a
// 1080 x 1920 canvas), named "Succeed", "Faile", "KnivesShop", "FruitShop" or "Reward" and tagged
// "uiPanel", with its component wired, and returns it. Panels start inactive: their components come
// to life the first time the manager shows them, so nothing (the success screen's coin draw and
// reward mark, the failure screen's ad subscription) happens before a player reaches them.
// Each builder pushes its panel's rewarded-ad buttons onto `adButtons` (they become ADSManger.ads).
//
// Object names, by path from the manager's object, for tests and the autoplay bot:
//   "Succeed/ContinueButton", "Succeed/MoneyBg/RandomeMoney", "Succeed/LevelCaption" over
//   "Succeed/LevelText" (the next level), "Succeed/ScoreText",
//   "Succeed/Marks/Mark_1".."Mark_3/Mark", "Succeed/CoinBar/MoneyText", "Succeed/CoinEffect";
//   "Faile/AdsObject/RewardButton" (ad, with "AdTag"), "Faile/AdsObject/Countdown" under
//   "Faile/AdsObject/CountdownCaption" and "Faile/AdsObject/Seconds", "Faile/ThanksButton",
//   "Faile/ExitButton", "Faile/CoinBar/MoneyText";
//   "KnivesShop/ExitButton", "KnivesShop/UnlockButton", "KnivesShop/WatchAdButton" (ad),
//   "KnivesShop/ScrollView" with cells "KnivesShop/ScrollView/Content/Page1/Cells/kinef_1".."kinef_9"
//   (each "Button", "Select", "Lock"), "KnivesShop/Dots/Dot_1", "Dot_2" (buttons to their pages),
//   "KnivesShop/ComingSoon", "KnivesShop/WatchAdButton/MoneyBg", "KnivesShop/CoinBar/MoneyText";
//   "FruitShop/ExitButton", "FruitShop/ScrollView/Content/Page1/Cells/Fruit_1".."Fruit_9" (each with
//   "lock"), "FruitShop/Dots/Dot_1", "Dot_2" (buttons), "FruitShop/ComSoon", "FruitShop/Champion",
//   "FruitShop/CoinBar/MoneyText";
//   "Reward/Boxes/Box_1".."Box_9" (each "MoneyBadge/Amount", "Knife", "Cover"), "Reward/Tries/Try_1"..
//   "Try_3", "Reward/ExitButton", "Reward/AdsButton" (ad), "Reward/CoinBar/MoneyText".
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace scenes {

platform::GameObject& BuildSucceedPanel(platform::Transform& parent,
                                        std::vector<platform::Ref<platform::Button>>& adButtons);
platform::GameObject& BuildFailePanel(platform::Transform& parent,
                                      std::vector<platform::Ref<platform::Button>>& adButtons);
platform::GameObject& BuildKnivesPanel(platform::Transform& parent,
                                       std::vector<platform::Ref<platform::Button>>& adButtons);
platform::GameObject& BuildFruitPanel(platform::Transform& parent,
                                      std::vector<platform::Ref<platform::Button>>& adButtons);
platform::GameObject& BuildRewardPanel(platform::Transform& parent,
                                       std::vector<platform::Ref<platform::Button>>& adButtons);

// The sprites and the flying-coin template of these panels, once per engine; every builder calls it.
void RegisterKnifeShopArt();

// Where the flying-coin template is registered.
inline constexpr const char* kCoinTemplatePath = "ShopUI/CoinFly";

}  // namespace scenes
