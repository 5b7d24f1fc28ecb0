#include "knife/screens/KinefItem.h"

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeTuning.h"
#include "knife/screens/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace knife {

void KinefItem::Awake() {
    if (btns) btns->onClick.Add(this, &KinefItem::Select);
}

void KinefItem::Refresh(bool _get, bool _select, int id) {
    get = _get;
    select = _select;
    kinId = id;
    if (mask) mask->gameObject().SetActive(!get);
    if (selectImg) selectImg->gameObject().SetActive(select);
}

void KinefItem::ShowSelectFrame() {
    if (selectImg) selectImg->gameObject().SetActive(true);
}

void KinefItem::Select() {
    if (kinId == 0) {
        platform::Debug::LogWarning("KinefItem '" + name() + "': tapped before the shop assigned its skin; ignored");
        return;
    }
    GameData::SetSelectKinefSkin(kinId);
    if (UIManager::ins) UIManager::ins->RefreshUIKeivesSelectUI();
    ShowSelectFrame();
    if (GameRoot::ins) GameRoot::ins->ChangeKinefSkin();
}

void KinefItem::RandomeSelect(bool stop) {
    if (UIManager::ins) UIManager::ins->RefreshUIKeivesSelectUI();
    ShowSelectFrame();
    platform::Debug::Log("随机解锁皮肤");
    if (!stop || kinId == 0) return;
    // A roulette left by closing the shop resumes when it reopens; the knife it lands on may have
    // been won on the reward screen meanwhile, and an owned knife is not sold twice.
    const bool alreadyOwned = GameData::getSkinKinefInfo(kinId);
    // The knife swap reads the old selection to hide it, so it goes before the new one is stored.
    if (GameRoot::ins) GameRoot::ins->ChangeKinefSkin(name());
    GameData::SetSelectKinefSkin(kinId);
    GameData::SetUnlockedKinefSkin(kinId);
    if (UIManager::ins) UIManager::ins->RefreshUIKeivesSelectUI();
    if (alreadyOwned) {
        platform::Debug::LogWarning("KnivesShop: the roulette stopped on knife " + std::to_string(kinId) +
                                    ", already owned; nothing is charged");
    } else {
        GameData::setCurrentMoney(-KnifeTuning::Current().roulettePrice);
    }
    if (UIManager::ins) UIManager::ins->RefreshPanelMoney();
}

}  // namespace knife
