/*
 * Runs the reward screen, where a limited number of boxes can be opened and a video gives the
 * tries back. The tries are not kept as a number: each flower switched off is one used, so
 * whatever shows or hides flowers also changes the count. Opening the panel lights the row, hides
 * the buttons and deals new contents. UpdateImager spends a try and, on the last one, locks the
 * boxes and offers the way out or a video; ADSsucceed undoes that for another round with the same
 * boxes.
 */
#include "knife/screens/RewardUI.h"

#include <string>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameData.h"
#include "knife/KnifeTuning.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/RewardItem.h"
#include "knife/screens/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace knife {

namespace {

// Starting and stopping the wait must use the same name, or a paid video could not cancel it.
constexpr const char* kWaitRoutine = "WaitSecNextBtns";

void ShowButton(const platform::Ref<platform::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

void RewardUI::FirstEnable() {
    enabledOnce = true;
    if (btns) btns->onClick.Add(this, &RewardUI::ExitUI);
    if (adsBtns) adsBtns->onClick.Add(this, &RewardUI::PlayADS);
    // The placement and this panel each may go first at shutdown: the handler holds the panel weakly.
    platform::Ref<RewardUI> self = this;
    ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front())
        .EventUserEarnedReward.Add([self](ads::AdElement& ad) {
            if (self) self->ADSsucceed(ad);
        });
}

void RewardUI::OnEnable() {
    if (!enabledOnce) FirstEnable();
    if (!itemsBuilt) getAllChild();
    ShowAll(true);
    ReSetUI();
    RefreshUI();
}

void RewardUI::getAllChild() {
    itemsBuilt = true;
    items.clear();
    if (!parent) {
        platform::Debug::LogWarning("Reward: no parent of the boxes");
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) items.emplace_back(parent->GetChild(i).GetComponent<RewardItem>());
}

void RewardUI::ShowAll(bool _sh) {
    // The row is found through the first flower; without it nothing is shown or hidden.
    if (!flowers[0]) return;
    platform::Transform* row = flowers[0]->transform().parent();
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) row->GetChild(i).gameObject().SetActive(_sh);
}

int RewardUI::UsedTries() const {
    int used = 0;
    for (const auto& f : flowers) {
        // Looks at the flower's own switch, so a closed panel does not make every try look used.
        if (f && !f->gameObject().activeSelf()) ++used;
    }
    return used;
}

void RewardUI::ReSetUI() {
    ShowButton(btns, false);
    ShowButton(adsBtns, false);
    if (UsedTries() >= KnifeTuning::Current().boxTries) {
        for (auto& f : flowers) {
            if (f) f->gameObject().SetActive(true);
        }
    }
}

void RewardUI::RefreshUI() {
    std::vector<int> locked;
    for (int id = 1; id <= GameData::MaxKnivesSkin; ++id) {
        if (!GameData::getSkinKinefInfo(id)) locked.push_back(id);
    }
    // The drawn skin id is also the box number. With skins 4 and 7 locked, index 1 gives 7, so the
    // seventh box holds skin 7 and the others hold coins. When all skins are owned, 0 matches no
    // box, as boxes count from 1.
    const int knifeBox = locked.empty() ? 0 : locked[platform::Random::Range(0, static_cast<int>(locked.size()))];
    for (size_t i = 0; i < items.size(); ++i) {
        const int box = static_cast<int>(i) + 1;
        if (items[i]) items[i]->RefreshUI(box != knifeBox, box == knifeBox, box);
    }
}

void RewardUI::UpdateImager() {
    for (auto& f : flowers) {
        if (f && f->gameObject().activeSelf()) {
            f->gameObject().SetActive(false);
            break;
        }
    }
    // Counted after the flower goes out, so the call that spends the last try also ends the round.
    if (UsedTries() < KnifeTuning::Current().boxTries) return;
    ShowBtnsUI();
    CloseBtns(false);
    ShowAll(false);
}

void RewardUI::ShowBtnsUI() {
    bool allOpened = true;
    for (const auto& item : items) {
        // A box must be marked opened before its try is spent, or the last one would still count
        // as closed here.
        if (item && !item->owed) allOpened = false;
    }
    platform::Debug::Log(std::string("Reward: every box opened: ") + (allOpened ? "yes" : "no"));
    if (allOpened) {
        ShowButton(btns, true);
        return;
    }
    // While boxes remain closed the video is offered at once and the exit follows 4 seconds later.
    StartRoutine(WaitSecNextBtns(), kWaitRoutine);
    ShowButton(adsBtns, true);
}

platform::Routine RewardUI::WaitSecNextBtns() {
    co_await platform::Wait(4.0f);
    ShowButton(btns, true);
}

void RewardUI::CloseBtns(bool b) {
    for (auto& item : items) {
        if (item) item->closeBtns(b);
    }
}

void RewardUI::PlayADS() {
    platform::Debug::Log("播放广告");
    if (ADSManger::ins) ADSManger::ins->playReward(*this);
}

void RewardUI::ADSsucceed(ads::AdElement& ad) {
    if (!ad.RewardIsFor(*this)) return;
    if (!gameObject().activeInHierarchy()) {
        platform::Debug::Log("Reward: the video paid after the boxes closed; no tries are given back");
        return;
    }
    ad.ReportPayout(ad.RewardShow(), name());
    // Without this, an exit wait still running would bring the button back in the middle of the
    // new tries.
    StopRoutine(kWaitRoutine);
    ShowButton(btns, false);
    ShowButton(adsBtns, false);
    // The flowers are lit before ReSetUI counts them. Contents are not dealt again, so closed
    // boxes keep what they hold.
    ShowAll(true);
    CloseBtns(true);
    ReSetUI();
}

void RewardUI::ExitUI() {
    if (UIManager::ins) UIManager::ins->ShowPannelFromName("Reward", "Main");
    for (auto& item : items) {
        if (item) item->ResetUI();
    }
}

void RewardUI::refreshMoney(int _money) {
    if (money) money->text(std::to_string(_money));
}

}  // namespace knife
