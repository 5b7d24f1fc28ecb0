/*
 * Runs the knife shop, where a roulette picks one of the locked skins and a video pays coins.
 * OnClick gathers the locked cells and draws a starting speed, then Update moves a running
 * distance and slows it down frame by frame, passing each step to the cell under it. The cell
 * reached on the last step does the unlocking and charging itself. Cells sit in the list by knife
 * id minus one, and lock state, selection and balance are read from GameData. Opening the shop
 * leaves the roulette's state alone, so one cut short by closing goes on from where it was.
 */
#include "knife/screens/KnivesUI.h"

#include <string>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameData.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/CoinGainEffect.h"
#include "knife/screens/KinefItem.h"
#include "knife/screens/MoneyText.h"
#include "knife/screens/ShopPages.h"
#include "knife/screens/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace knife {

void KnivesUI::FirstEnable() {
    enabledOnce = true;
    if (exiBtn) exiBtn->onClick.Add(this, &KnivesUI::Exit);
    if (unLokcBtn) unLokcBtn->onClick.Add(this, &KnivesUI::RandomeGetSkin);
    if (watchAdBtn) watchAdBtn->onClick.Add(this, &KnivesUI::WatchADS);
    if (scrollRect) scrollRect->onValueChanged.Add(this, &KnivesUI::onValueChanged);
    // The placement and this panel each may go first at shutdown: the handler holds the panel weakly.
    platform::Ref<KnivesUI> self = this;
    ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front())
        .EventUserEarnedReward.Add([self](ads::AdElement& ad) {
            if (self) self->ADSsucceed(ad);
        });
}

void KnivesUI::OnEnable() {
    if (!enabledOnce) FirstEnable();
    if (!listBuilt) getAllChild();
    CheckMoneyEnough();
    refreshUI();
}

void KnivesUI::getAllChild() {
    // Set before the parent check, so a missing parent is warned about once and not looked up
    // again at each opening.
    listBuilt = true;
    list.clear();
    if (!parents) {
        platform::Debug::LogWarning("KnivesShop: no parent of the knife cells");
        return;
    }
    for (int i = 0; i < parents->childCount(); ++i) {
        // Each child takes a slot even if it yields no KinefItem, because the position gives the
        // knife id: child 0 is knife 1. Readers of the list check for empty slots.
        list.emplace_back(parents->GetChild(i).GetComponent<KinefItem>());
    }
}

void KnivesUI::refreshUI() {
    const int selected = GameData::getSelectKinefSkin();
    for (int id = 1; id <= GameData::MaxKnivesSkin; ++id) {
        if (id > static_cast<int>(list.size()) || !list[id - 1]) continue;
        const bool owned = GameData::getSkinKinefInfo(id);
        // The frame needs ownership as well as a matching id, so a stored selection that is not
        // owned shows no frame.
        list[id - 1]->Refresh(owned, owned && id == selected, id);
    }
}

void KnivesUI::refreshMoney(float _money) {
    if (Money) Money->text(SingleText(_money));
}

void KnivesUI::Exit() {
    if (UIManager::ins) UIManager::ins->ShowPannelFromName(gameObject().name(), "Main");
}

void KnivesUI::RandomeGetSkin() { OnClick(); }

void KnivesUI::OnClick() {
    // The button stays tappable during a roulette because the coins are still there until it
    // stops; this check drops those extra taps.
    if (!isPause) return;
    isPause = false;
    list_Locked.clear();
    for (int id = 1; id <= GameData::MaxKnivesSkin; ++id) {
        if (GameData::getSkinKinefInfo(id)) continue;
        if (id <= static_cast<int>(list.size()) && list[id - 1]) list_Locked.push_back(list[id - 1]);
    }
    // The speed shrinks with the share of locked cells. With 9 cells, 3 of them locked, and a draw
    // of 60, it starts at 20. With nothing locked it is 0, so the next Update ends the roulette
    // without a sale.
    const float share = list.empty() ? 0.0f : static_cast<float>(list_Locked.size()) / static_cast<float>(list.size());
    mInitSpeed = static_cast<float>(platform::Random::Range(50, 80)) * share;
}

void KnivesUI::Update() {
    if (isPause) return;
    dis += mInitSpeed * platform::Time::deltaTime() * 0.2f;
    // The slowdown is per frame, not per second: a start of 20 lasts 67 frames at 0.3 each,
    // whatever the frame rate.
    mInitSpeed -= mDelta;
    const bool last = mInitSpeed <= 0;
    if (last) isPause = true;
    // Guards the modulo below against a zero divisor. A distance of 7.6 over 3 locked cells gives
    // 7 % 3 = 1, the second locked cell.
    if (!list_Locked.empty()) {
        const size_t at = static_cast<size_t>(static_cast<long long>(dis) % static_cast<long long>(list_Locked.size()));
        if (list_Locked[at]) list_Locked[at]->RandomeSelect(last);
    }
    CheckMoneyEnough();
}

void KnivesUI::CheckMoneyEnough() {
    if (!unLokcBtn) return;
    platform::Ref<platform::Image> img = unLokcBtn->GetComponent<platform::Image>();
    const bool enough = GameData::getCurrentMoney() >= KnifeTuning::Current().roulettePrice;
    unLokcBtn->interactable(enough);
    if (!img) return;
    const char* name = enough ? "500green" : "500gray";
    // This method runs on every frame of a roulette, so the sprite is loaded only when the button
    // needs the other one.
    if (!SpriteNamed(img, name)) {
        img->sprite(platform::Resources::Load<platform::Sprite>(std::string("ShopUI/BuyBtn/") + name));
    }
}

void KnivesUI::WatchADS() {
    platform::Debug::Log("获取奖励");
    if (ADSManger::ins) ADSManger::ins->playReward(*this);
}

void KnivesUI::ADSsucceed(ads::AdElement& ad) {
    if (!ad.RewardIsFor(*this)) return;
    // Reported before the check for an open panel, since both paths below pay the coins.
    ad.ReportPayout(ad.RewardShow(), name());
    if (gameObject().activeInHierarchy()) {
        WatchSucceed();
        return;
    }
    // The player watched the shop's video to the end; a reward that comes after they left the shop
    // is still theirs, just without the flying coins.
    const int reward = KnifeTuning::Current().shopVideoCoins;
    GameData::setCurrentMoney(reward);
    platform::Debug::Log("KnivesShop: the video reward came after the shop closed; " + std::to_string(reward) +
                         " coins paid");
}

void KnivesUI::WatchSucceed() {
    const int reward = KnifeTuning::Current().shopVideoCoins;
    // The effect must start before the balance changes, because it counts up from the balance it
    // finds.
    if (effect && moneyBg && moneyBg->rectTransform()) effect->SetEffect(reward, *moneyBg->rectTransform());
    GameData::setCurrentMoney(reward);
    CheckMoneyEnough();
}

void KnivesUI::onValueChanged(platform::Vector2 pos) {
    // Pages other than 0 and 1 leave the buttons as they are.
    const int page = TurnPage(points, pos.x);
    if (page == 0) ShowLeft();
    if (page == 1) ShowRight();
}

void KnivesUI::ShowLeft() {
    ShowPart(watchAdBtn.get(), true);
    ShowPart(unLokcBtn.get(), true);
    ShowPart(comingSoon.get(), false);
}

void KnivesUI::ShowRight() {
    ShowPart(watchAdBtn.get(), false);
    ShowPart(unLokcBtn.get(), false);
    ShowPart(comingSoon.get(), true);
}

}  // namespace knife
