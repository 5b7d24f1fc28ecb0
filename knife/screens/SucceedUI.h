// SucceedUI: the level-won panel: the coin draw, level and score, the three reward marks, collect.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace platform

namespace knife {

class CoinGainEffect;

class SucceedUI : public platform::ComponentOf<SucceedUI> {
public:
    void Awake() override;
    void OnEnable() override;

    // The collect button: pays the drawn coins once, then leaves 2 seconds later.
    void ContinueBtns();
    void refreshMoney(int _money);

    void ShowRewardMoney();
    void showLevel();
    void showScore();
    // Lights a mark on two wins in three; the panel after the third lit mark is the reward screen.
    void UpdateImages();

    platform::Ref<platform::ParticleSystem> _particleSystem;
    platform::Ref<CoinGainEffect> effect;
    platform::Ref<platform::Text> money;
    // The text is the amount paid on collect.
    platform::Ref<platform::Text> randomeMoney;
    platform::Ref<platform::Image> moneyBg;
    platform::Ref<platform::Text> level;
    platform::Ref<platform::Text> score;
    std::array<platform::Ref<platform::Image>, 3> imgs;
    platform::Ref<platform::Button> continueBtns;

private:
    platform::Routine AniTimes();

    // Lit marks; the panel lives across scene reloads, so this counts over the whole run.
    int index = 0;
};

}  // namespace knife
