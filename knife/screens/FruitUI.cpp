/*
 * Shows which fruits are unlocked by switching a lock image on or off over each album cell. The
 * first activation hooks the controls and collects the locks under Parent; each activation then
 * redraws them from the stored count. Scrolling goes through TurnPage, whose result picks the left
 * or right layout.
 */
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
    // Set before the Parent check, so a missing parent is reported once and OnEnable does not
    // search again. Cells added under Parent later get no entry unless getAllChild is called
    // again.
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
        // The store gives a count, not a set: with 3 unlocked, indexes 0 to 2 lose their lock and
        // index 3 (3 + 1 > 3) onward keeps it.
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
    const int page = TurnPage(points, pos.x);
    // A page other than 0 or 1 leaves both parts as they were.
    if (page == 0) ShowLeft();
    if (page == 1) ShowRight();
}

void FruitUI::ShowLeft() {
    ShowPart(comSoon.get(), false);
    ShowPart(champion.get(), true);
}

void FruitUI::ShowRight() {
    ShowPart(comSoon.get(), true);
    ShowPart(champion.get(), false);
}

}  // namespace knife
