// UIManager: the knife game's panel manager — finds the panels by name, shows one at a time, and is
// the controller's single way to the HUD and the money displays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace knife {

// A panel is a direct child of the manager's object tagged "uiPanel", keyed by its object name.
// Every forwarding operation looks its panel up by name and fetches the component at the time of
// the call. A name not in the table throws std::out_of_range and a panel without the expected
// component throws platform::NullReference: the operation stops there, as callers expect.
class UIManager : public platform::ComponentOf<UIManager> {
public:
    static constexpr const char* kPanelTag = "uiPanel";

    static platform::Ref<UIManager> ins;
    static std::map<std::string, platform::Ref<platform::GameObject>> uiDic;

    // A second manager (a scene that carries another copy) destroys itself; the first keeps its
    // object across scene loads.
    void Awake() override;
    // Registers the panels, shows "Main", and starts the attract mode behind it.
    void Start() override;

    // Deactivates the current panel before activating the target, then refreshes the money displays.
    void ShowPannelFromName(const std::string& _curPannel, const std::string& _tarPannel);
    void HidePanelFromName(const std::string& _curPannel);

    // HUD, forwarded to the "Game" panel's GameUI.
    void UpdateGameUIPressProgrsss(float _progress);
    // Advances a target by 0.05 a cut piece, or by 0.005 on a gold level (every fifth).
    void UpdateFruitProgress(const std::string& _fruitName);
    void UpdateLevelNum(int _num);
    void RefreshGamUIFruits(const std::vector<std::string>& str);
    void RefreshGamUIScore();
    void ResetGameUIUI();
    // The run has ended: a praise word still on screen goes at once.
    void HideGameUIPraise();

    // The stored balance, to the shop, album, failure, reward and success panels in that order,
    // then to the main menu.
    void RefreshPanelMoney();
    void RefreshKinevesShopMoney();
    void RefreshUIKeivesSelectUI();
    void RefreshUIRewardUI();

private:
    void getAllPanel();
    static platform::GameObject& Panel(const std::string& name);
    template <class T>
    static T& PanelComponent(const std::string& name);

    bool duplicate = false;
};

}  // namespace knife
