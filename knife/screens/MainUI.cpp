/*
 * Leads from the menu to the other panels and starts a run. Each activation first closes a showing
 * interstitial, then redraws balance and level; each button passes this object's own name along
 * with the panel to open.
 */
#include "knife/screens/MainUI.h"

#include <string>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"

namespace knife {

void MainUI::OnEnable() {
    ADSManger::ins->playInterstitial(false);
    refreshMoney(GameData::getCurrentMoney());
    if (level) level->text("LEVEL " + std::to_string(GameData::getCurrentLevel()));
}

void MainUI::refreshMoney(int _money) {
    if (money) money->text(std::to_string(_money));
}

// All four buttons must be assigned, as they are used without a check, unlike the two texts.
void MainUI::Start() {
    set->onClick.Add(this, &MainUI::setBtn);
    kinefs->onClick.Add(this, &MainUI::openKinefShop);
    fruit->onClick.Add(this, &MainUI::openFruitShop);
    play->onClick.Add(this, &MainUI::playGame);
}

void MainUI::setBtn() { UIManager::ins->ShowPannelFromName(name(), "Set"); }

void MainUI::openKinefShop() { UIManager::ins->ShowPannelFromName(name(), "KnivesShop"); }

void MainUI::openFruitShop() { UIManager::ins->ShowPannelFromName(name(), "FruitShop"); }

void MainUI::playGame() {
    UIManager::ins->ShowPannelFromName(name(), "Game");
    // Comes after the switch to the HUD.
    GameRoot::ins->setGameStart(true);
}

}  // namespace knife
