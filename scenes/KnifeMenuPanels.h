// Builders of the knife game's main menu, settings and HUD panels, called by
// BuildKnifePanels.
#pragma once

#include "platform/core/GameObject.h"

namespace scenes {

// "Main" with MainUI: "PlayButton", "SetButton", "KnivesButton", "FruitButton", "CoinBar/MoneyText",
// "LevelText".
platform::GameObject& BuildMainPanel(platform::Transform& parent);
// "Set" with SetUI: "VoiceButton", "VibrationButton", "ExitButton".
platform::GameObject& BuildSetPanel(platform::Transform& parent);
// "Game" with GameUI: "LevelText", "ScoreText", "FeverBar/TipProgress", "NumTip", praise words
// "Tip_1".."Tip_4", targets "Target_1".."Target_3" each holding "fruit" and "fruit_fill", and
// "FirstRunHint" (FirstRunHint on the panel).
platform::GameObject& BuildGamePanel(platform::Transform& parent);

}  // namespace scenes
