/*
 * Holds one prize box from filling to payout. The three-argument RefreshUI stores the contents,
 * and a tap uncovers the box, draws them, tells the reward screen and pays. The owed flag keeps an
 * opened box disabled until the next activation.
 */
#include "knife/screens/RewardItem.h"

#include <string>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeTuning.h"
#include "knife/screens/CoinGainEffect.h"
#include "knife/screens/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace knife {

void RewardItem::Awake() {
    if (select) select->onClick.Add(this, &RewardItem::SelectThisCube);
}

void RewardItem::OnEnable() {
    if (select) select->interactable(true);
    if (rawImage) rawImage->gameObject().SetActive(true);
    owed = false;
}

void RewardItem::SelectThisCube() {
    if (rawImage) rawImage->gameObject().SetActive(false);
    if (select) select->interactable(false);
    // Has to run before the payout: the coin amount is rolled in here, and both the effect and the
    // balance use it.
    RefreshUI();
    // Set before the screen is told, so a closeBtns(true) during that call cannot enable this box
    // again.
    owed = true;
    if (UIManager::ins) UIManager::ins->RefreshUIRewardUI();
    if (ismoney) {
        if (effect && money && money->rectTransform()) effect->SetEffect(_money, *money->rectTransform());
        GameData::setCurrentMoney(_money);
    }
    if (iskinef) {
        GameData::SetUnlockedKinefSkin(skinId);
        GameData::SetSelectKinefSkin(skinId);
        if (GameRoot::ins) GameRoot::ins->ChangeKinefSkin();
    }
}

void RewardItem::RefreshUI() {
    if (ismoney) {
        const KnifeTuning& tuning = KnifeTuning::Current();
        // The upper bound is exclusive, hence the + 1: limits of 20 and 30 can give 30. Every call
        // rolls a new amount.
        _money = platform::Random::Range(tuning.boxCoinsMin, tuning.boxCoinsMax + 1);
        if (text) text->text(std::to_string(_money));
    }
    if (money) money->gameObject().SetActive(ismoney);
    if (knivef) {
        if (iskinef)
            knivef->sprite(platform::Resources::Load<platform::Sprite>("GameUI/Kinef/" + std::to_string(skinId)));
        knivef->gameObject().SetActive(iskinef);
    }
}

void RewardItem::RefreshUI(bool _ismoney, bool _iskinef, int i) {
    ismoney = _ismoney;
    iskinef = _iskinef;
    skinId = i;
}

void RewardItem::ResetUI() {
    // Clearing the flags first makes the redraw hide both pictures without rolling coins.
    RefreshUI(false, false, 0);
    RefreshUI();
}

void RewardItem::closeBtns(bool b) {
    if (select) select->interactable(b && !owed);
}

}  // namespace knife
