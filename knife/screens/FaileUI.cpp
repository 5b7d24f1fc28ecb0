/*
 * Runs the failed-level panel as a short timed offer. When a rewarded video is loaded, opening the
 * panel starts two clocks: a routine that brings in the revive button after 2 seconds, and a fill
 * advanced in FixedUpdate that brings in the decline button at 5. Without a video the leave button
 * shows at once. A paid video resumes the run through ADSsucceed, while both decline and leave go
 * through continueNextPanel.
 */
#include "knife/screens/FaileUI.h"

#include <cmath>
#include <string>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameRoot.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/MoneyText.h"
#include "knife/screens/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace knife {

namespace {

void Show(const platform::Ref<platform::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

void FaileUI::FirstEnable() {
    enabledOnce = true;
    if (reward) reward->onClick.Add(this, &FaileUI::PlayADSVideo);
    if (thanksBtn) thanksBtn->onClick.Add(this, &FaileUI::continueNextPanel);
    if (exitBtns) exitBtns->onClick.Add(this, &FaileUI::continueNextPanel);
    Show(thanksBtn, false);
    // The placement and this panel each may go first at shutdown: the handler holds the panel weakly.
    platform::Ref<FaileUI> self = this;
    ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front())
        .EventUserEarnedReward.Add([self](ads::AdElement& ad) {
            if (self) self->ADSsucceed(ad);
        });
}

void FaileUI::OnEnable() {
    // Handlers are added on the first opening alone; adding them at each one would make a single
    // tap or reward act several times.
    if (!enabledOnce) FirstEnable();
    // Clears what the last visit left, so the branch without a video finds the countdown stopped.
    Reset();
    if (ADSManger::ins && ADSManger::ins->RewardLoaded()) {
        if (adsObject) adsObject->SetActive(true);
        filled = true;
        Show(exitBtns, false);
        StartRoutine(WaitSect(), "WaitSect");
    } else {
        if (adsObject) adsObject->SetActive(false);
        Show(exitBtns, true);
    }
}

void FaileUI::FixedUpdate() {
    if (!filled || !image) return;
    // 0.2 a second: a full turn in kCountdownSeconds.
    image->fillAmount(image->fillAmount() + platform::Time::fixedDeltaTime() * 0.2f);
    if (image->fillAmount() >= 1) {
        filled = false;
        image->fillAmount(1);
        Show(thanksBtn, true);
    }
    ShowSecondsLeft();
}

void FaileUI::ShowSecondsLeft() {
    if (!seconds) return;
    const float fill = image ? image->fillAmount() : 1.0f;
    // The small subtraction absorbs rounding at whole seconds: a fill of 0.2 leaves about 4.0,
    // which could otherwise round up to 5. A fill of 0.5 leaves 2.5 and shows 3.
    const int left = static_cast<int>(std::ceil((1.0f - fill) * kCountdownSeconds - 1e-4f));
    seconds->text(std::to_string(left < 0 ? 0 : left));
}

void FaileUI::Reset() {
    filled = false;
    if (image) image->fillAmount(0);
    Show(reward, false);
    Show(thanksBtn, false);
    ShowSecondsLeft();
}

platform::Routine FaileUI::WaitSect() {
    co_await platform::Wait(2.0f);
    Show(reward, true);
}

void FaileUI::PlayADSVideo() {
    platform::Debug::Log("观看激励视频，复活");
    if (ADSManger::ins) ADSManger::ins->playReward(*this);
}

void FaileUI::ADSsucceed(ads::AdElement& ad) {
    // The shop and the reward screen listen to the same placement, so a reward meant for them
    // arrives here too and must be dropped.
    if (!ad.RewardIsFor(*this)) return;
    if (!gameObject().activeInHierarchy()) {
        platform::Debug::Log("Faile: the revive video paid after the panel closed; that run is over, no revive");
        return;
    }
    ad.ReportPayout(ad.RewardShow(), name());
    if (UIManager::ins) UIManager::ins->ShowPannelFromName("Faile", "Game");
    if (GameRoot::ins) GameRoot::ins->setGameContinue();
}

void FaileUI::continueNextPanel() {
    ads::SdkNetAd::GetAd(ads::SdkNetConst::InterstitialAdUnits.front()).Show();
    if (UIManager::ins) UIManager::ins->ShowPannelFromName("Faile", "Main");
    if (GameRoot::ins) GameRoot::ins->setGameStart(false);
    platform::Debug::Log("Faile: no revive; back to the menu");
}

void FaileUI::refreshMoney(float _money) {
    if (money) money->text(SingleText(_money));
}

}  // namespace knife
