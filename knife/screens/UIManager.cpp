#include "knife/screens/UIManager.h"

#include "knife/GameRoot.h"

namespace knife {

platform::Ref<UIManager> UIManager::ins;

void UIManager::Awake() { ins = this; }

// Launch: the menu is up and the world runs in attract mode behind it.
void UIManager::Start() { GameRoot::ins->setGameStart(false); }

// The panels and the HUD behind these calls come with the knife game's screens.
void UIManager::UpdateFruitProgress(const std::string& /*name*/) {}
void UIManager::RefreshGamUIScore() {}
void UIManager::RefreshGamUIFruits(const std::vector<std::string>& /*names*/) {}
void UIManager::UpdateLevelNum(int /*level*/) {}
void UIManager::UpdateGameUIPressProgrsss(float /*fill*/) {}
void UIManager::ResetGameUIUI() {}
void UIManager::ShowPannelFromName(const std::string& /*hide*/, const std::string& /*show*/) {}
void UIManager::HidePanelFromName(const std::string& /*name*/) {}

}  // namespace knife
