// UIManager: the knife game's panel manager, and the controller's way to the HUD.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

class UIManager : public platform::ComponentOf<UIManager> {
public:
    static platform::Ref<UIManager> ins;

    void Awake() override;
    void Start() override;

    void UpdateFruitProgress(const std::string& name);
    void RefreshGamUIScore();
    void RefreshGamUIFruits(const std::vector<std::string>& names);
    void UpdateLevelNum(int level);
    void UpdateGameUIPressProgrsss(float fill);
    void ResetGameUIUI();
    void ShowPannelFromName(const std::string& hide, const std::string& show);
    void HidePanelFromName(const std::string& name);
};

}  // namespace knife
