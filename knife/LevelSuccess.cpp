#include "knife/LevelSuccess.h"

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/screens/UIManager.h"

namespace knife {

platform::Routine LevelSuccessRoutine() {
    co_await platform::Wait(1.0f);
    GameData::setCurrentLevel(GameData::getCurrentLevel() + 1);
    if (GameRoot::ins) GameRoot::ins->ResetSence();
    // The panel manager outlives the reload and opens the success screen over the new scene.
    if (UIManager::ins) UIManager::ins->ShowPannelFromName("Game", "Succeed");
}

}  // namespace knife
