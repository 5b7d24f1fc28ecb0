/*
 * Draws a coin prize whose only record is the text of its label, which collecting parses back into
 * a number. Each enable makes a new draw and may light one of three marks, counted in `index`.
 * Collecting hides the button, pays, and waits; the count then decides between the reward screen
 * and an ad followed by the menu.
 */
#include "knife/screens/SucceedUI.h"

#include <string>

#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "knife/GameData.h"
#include "knife/KnifeTuning.h"
#include "knife/GameRoot.h"
#include "knife/screens/CoinGainEffect.h"
#include "knife/screens/MoneyText.h"
#include "knife/screens/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace knife {

void SucceedUI::Awake() {
    if (continueBtns) continueBtns->onClick.Add(this, &SucceedUI::ContinueBtns);
}

void SucceedUI::OnEnable() {
    if (_particleSystem) _particleSystem->Play(true);
    if (continueBtns) continueBtns->gameObject().SetActive(true);
    ShowRewardMoney();
    showLevel();
    showScore();
    UpdateImages();
}

void SucceedUI::ShowRewardMoney() {
    if (!randomeMoney) return;
    const KnifeTuning& tuning = KnifeTuning::Current();
    // Range leaves out its upper end, so the + 1 lets winCoinsMax itself be drawn: limits of 10
    // and 20 call Range(10, 21).
    randomeMoney->text(std::to_string(platform::Random::Range(tuning.winCoinsMin, tuning.winCoinsMax + 1)));
}

void SucceedUI::showLevel() {
    if (level) level->text(std::to_string(GameData::getCurrentLevel()));
}

void SucceedUI::showScore() {
    if (!score) return;
    score->text(std::to_string(GameRoot::ins ? GameRoot::ins->CurtScore() : 0));
}

void SucceedUI::UpdateImages() {
    // A full set is cleared on the next enable rather than on leaving, because AniTimes still
    // needs the count after its wait. The roll below can then light the first mark of the new set
    // at once.
    if (index > 2) {
        for (auto& img : imgs) {
            if (img) img->gameObject().SetActive(false);
        }
        index = 0;
    }
    if (platform::Random::Range(0, 3) == 0) return;
    for (auto& img : imgs) {
        if (img && !img->gameObject().activeSelf()) {
            img->gameObject().SetActive(true);
            ++index;
            return;
        }
    }
}

void SucceedUI::refreshMoney(int _money) {
    if (money) money->text(std::to_string(_money));
}

void SucceedUI::ContinueBtns() {
    // Hidden before paying, so a second tap during the wait cannot collect again.
    if (continueBtns) continueBtns->gameObject().SetActive(false);
    int n = 0;
    if (randomeMoney) {
        // Text that does not parse leaves n at 0, and the panel still goes on to close.
        if (auto parsed = ParseInt(randomeMoney->text())) {
            n = *parsed;
        } else {
            platform::Debug::LogWarning("Succeed: the won coins read '" + randomeMoney->text() + "'; paying none");
        }
    }
    if (effect && moneyBg && moneyBg->rectTransform()) effect->SetEffect(n, *moneyBg->rectTransform());
    // n is the prize alone, not a new balance.
    GameData::setCurrentMoney(n);
    StartRoutine(AniTimes(), "AniTimes");
}

platform::Routine SucceedUI::AniTimes() {
    co_await platform::Wait(2.0f);
    if (!UIManager::ins) {
        platform::Debug::LogError("Succeed: no panel manager to leave through");
        co_return;
    }
    if (index > 2) {
        UIManager::ins->ShowPannelFromName("Succeed", "Reward");
        co_return;
    }
    ads::SdkNetAd::GetAd(ads::SdkNetConst::InterstitialAdUnits.front()).Show();
    UIManager::ins->ShowPannelFromName("Succeed", "Main");
    // Runs on the menu path only; the branch to the reward screen leaves the game state as it is.
    if (GameRoot::ins) GameRoot::ins->setGameStart(false);
}

}  // namespace knife
