/*
 * Holds a static table from object name to panel, through which panels are switched and updated.
 * Awake decides which manager survives and Start fills the table, so the forwarding calls work
 * only after Start. The stored balance is pushed to the money displays once at registration and
 * again after every switch.
 */
#include "knife/screens/UIManager.h"

#include <stdexcept>
#include <typeinfo>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/screens/FaileUI.h"
#include "knife/screens/FirstRunHint.h"
#include "knife/screens/FruitUI.h"
#include "knife/screens/GameUI.h"
#include "knife/screens/KnivesUI.h"
#include "knife/screens/MainUI.h"
#include "knife/screens/RewardUI.h"
#include "knife/screens/SucceedUI.h"

namespace knife {

platform::Ref<UIManager> UIManager::ins;
std::map<std::string, platform::Ref<platform::GameObject>> UIManager::uiDic;

namespace {
constexpr float kFruitStep = 0.05f;
constexpr float kGoldStep = 0.005f;
}  // namespace

void UIManager::Awake() {
    if (ins && ins.get() != this) {
        // Start reads this flag: a duplicate that got that far would otherwise clear the shared
        // table and fill it with its own panels.
        duplicate = true;
        platform::Destroy(gameObject());
        return;
    }
    ins = this;
    platform::DontDestroyOnLoad(gameObject());
}

void UIManager::Start() {
    if (duplicate) return;
    uiDic.clear();
    getAllPanel();
    // GameRoot::ins must already be set here.
    GameRoot::ins->setGameStart(false);
}

void UIManager::getAllPanel() {
    uiDic.clear();
    platform::Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) {
        platform::GameObject& child = own.GetChild(i).gameObject();
        if (!child.CompareTag(kPanelTag)) continue;
        // emplace refuses a key that is already present, so a repeated name stops registration
        // instead of silently hiding one of the two panels.
        if (!uiDic.emplace(child.name(), &child).second) {
            throw std::invalid_argument("UIManager: two panels named \"" + child.name() + "\"");
        }
        child.SetActive(false);
    }
    // Works on panels that were just deactivated. It needs KnivesShop, FruitShop, Faile, Reward
    // and Succeed with their components; if one is missing it throws before "Main" is shown.
    RefreshPanelMoney();
    Panel("Main").SetActive(true);
}

platform::GameObject& UIManager::Panel(const std::string& name) {
    auto it = uiDic.find(name);
    if (it == uiDic.end()) throw std::out_of_range("UIManager: no panel named \"" + name + "\"");
    return *it->second;
}

// typeid and GetComponent are used with the concrete panel types, which is why their full headers
// are included above.
template <class T>
T& UIManager::PanelComponent(const std::string& name) {
    T* component = Panel(name).GetComponent<T>();
    if (!component) {
        throw platform::NullReference("UIManager: panel \"" + name + "\" has no " + typeid(T).name());
    }
    return *component;
}

// Both panels are looked up before either changes, so a bad name switches nothing.
void UIManager::ShowPannelFromName(const std::string& _curPannel, const std::string& _tarPannel) {
    platform::GameObject& current = Panel(_curPannel);
    platform::GameObject& target = Panel(_tarPannel);
    // Naming the same panel twice turns it off and on again, so it ends up shown. The money
    // refresh comes last, after the target's own OnEnable has had its chance to change the
    // displays.
    current.SetActive(false);
    target.SetActive(true);
    RefreshPanelMoney();
}

void UIManager::HidePanelFromName(const std::string& _curPannel) { Panel(_curPannel).SetActive(false); }

void UIManager::UpdateGameUIPressProgrsss(float _progress) { PanelComponent<GameUI>("Game").setProgress(_progress); }

void UIManager::UpdateFruitProgress(const std::string& _fruitName) {
    // Adding up to 1 takes 20 pieces at 0.05 and 200 at 0.005.
    float step = GameRoot::IsGoldLevel(GameData::getCurrentLevel()) ? kGoldStep : kFruitStep;
    PanelComponent<GameUI>("Game").showFruitProgress(_fruitName, step);
    // The hint is optional, unlike GameUI, so it is fetched directly instead of through
    // PanelComponent, which would throw.
    if (auto* hint = Panel("Game").GetComponent<FirstRunHint>()) hint->OnCut();
}

void UIManager::UpdateLevelNum(int _num) { PanelComponent<GameUI>("Game").showLevel(_num); }

void UIManager::RefreshGamUIFruits(const std::vector<std::string>& str) {
    PanelComponent<GameUI>("Game").ReplaceFruitImage(str);
}

void UIManager::RefreshGamUIScore() { PanelComponent<GameUI>("Game").showScore(); }

void UIManager::ResetGameUIUI() { PanelComponent<GameUI>("Game").ResetUI(); }

void UIManager::HideGameUIPraise() { PanelComponent<GameUI>("Game").HidePraise(); }

// The balance is read once, so all displays get the same figure. A throw from one panel leaves
// those after it with their old text.
void UIManager::RefreshPanelMoney() {
    int money = GameData::getCurrentMoney();
    PanelComponent<KnivesUI>("KnivesShop").refreshMoney(static_cast<float>(money));
    PanelComponent<FruitUI>("FruitShop").refreshMoney(money);
    PanelComponent<FaileUI>("Faile").refreshMoney(static_cast<float>(money));
    PanelComponent<RewardUI>("Reward").refreshMoney(money);
    PanelComponent<SucceedUI>("Succeed").refreshMoney(money);
    // The menu's balance is an addition of ours; a scene without it still works.
    if (auto* menu = Panel("Main").GetComponent<MainUI>()) menu->refreshMoney(money);
}

void UIManager::RefreshKinevesShopMoney() {
    PanelComponent<KnivesUI>("KnivesShop").refreshMoney(static_cast<float>(GameData::getCurrentMoney()));
}

void UIManager::RefreshUIKeivesSelectUI() { PanelComponent<KnivesUI>("KnivesShop").refreshUI(); }

// More than a redraw: UpdateImager uses up a try, so this must be called once per opened box.
void UIManager::RefreshUIRewardUI() { PanelComponent<RewardUI>("Reward").UpdateImager(); }

}  // namespace knife
