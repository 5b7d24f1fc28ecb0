// The knife game's panels: the panel manager's persistent object with its canvas, event system, ad
// pacing and eight panels.
#pragma once

namespace scenes {

// Builds, once per engine, the root "UIManager": a 1080 x 1920 canvas carrying UIManager and
// ADSManger, kept across scene loads, holding the "EventSystem", the panels "Main", "Set",
// "KnivesShop", "FruitShop", "Game", "Succeed", "Faile", "Reward" (tag "uiPanel", in that order)
// and the banner backdrop "BannerBg". Every panel's rewarded-ad buttons go into ADSManger.ads.
// A later call (the scene reloaded after a won level) finds it and does nothing.
//
// Buttons by path from the manager's object: "Main/PlayButton", "Main/SetButton",
// "Main/KnivesButton", "Main/FruitButton", "Set/Window/VoiceButton", "Set/Window/VibrationButton",
// "Set/Window/ExitButton"; the other panels' names are listed in scenes/KnifeResultPanels.h.
void BuildKnifePanels();

}  // namespace scenes
