#include "knife/screens/FruitUI.h"

#include <string>

#include "knife/GameData.h"
#include "knife/screens/ShopPages.h"
#include "knife/screens/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace knife {

namespace {

void Show(platform::Component* c, bool show) {
    if (c) c->gameObject().SetActive(show);
}

}  // namespace

void FruitUI::FirstEnable() {
    enabledOnce = true;
    if (exiBtn) exiBtn->onClick.Add(this, &FruitUI::Exit);
    if (scrollRect) scrollRect->onValueChanged.Add(this, &FruitUI::onValueChanged);
}

void FruitUI::OnEnable() {
    if (!enabledOnce) FirstEnable();
    if (!masksBuilt) getAllChild();
    RefreshFruits();
}

void FruitUI::getAllChild() {
    masksBuilt = true;
    mask.clear();
    if (!Parent) {
        platform::Debug::LogWarning("FruitShop: no parent of the fruit cells");
        return;
    }
    for (int i = 0; i < Parent->childCount(); ++i) {
        platform::Transform& cell = Parent->GetChild(i);
        platform::Transform* lock = cell.Find("lock");
        platform::Image* img = lock ? lock->GetComponent<platform::Image>() : nullptr;
        // A cell without a lock keeps its place in the album, so the cells after it stay aligned.
        if (!img) platform::Debug::LogWarning("FruitShop: cell '" + cell.name() + "' has no \"lock\" image");
        mask.emplace_back(img);
    }
}

void FruitUI::RefreshFruits() {
    const int unlocked = GameData::getSkinFruitInfo();
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i]) mask[i]->enabled(static_cast<int>(i) + 1 > unlocked);
    }
}

void FruitUI::refreshMoney(int money) {
    if (textMoney) textMoney->text(std::to_string(money));
}

void FruitUI::Exit() {
    if (UIManager::ins) UIManager::ins->ShowPannelFromName(gameObject().name(), "Main");
}

void FruitUI::onValueChanged(platform::Vector2 pos) {
    if (OnFirstPage(pos.x) && !SpriteNamed(points[0], "bluepoint")) {
        LightPageDot(points, 0);
        ShowLeft();
    }
    if (OnSecondPage(pos.x) && !SpriteNamed(points[1], "bluepoint")) {
        LightPageDot(points, 1);
        ShowRight();
    }
}

void FruitUI::ShowLeft() {
    Show(comSoon.get(), false);
    Show(champion.get(), true);
}

void FruitUI::ShowRight() {
    Show(comSoon.get(), true);
    Show(champion.get(), false);
}

}  // namespace knife
