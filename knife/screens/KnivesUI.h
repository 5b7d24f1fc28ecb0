// KnivesUI: the knife shop: nine skin cells, a 500-coin roulette over the locked ones, coins for a video.
#pragma once

#include <array>
#include <vector>

#include "knife/KnifeTuning.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ads {
class AdElement;
}

namespace platform {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace platform

namespace knife {

class CoinGainEffect;
class KinefItem;

class KnivesUI : public platform::ComponentOf<KnivesUI> {
public:
    // The defaults; the game charges and pays what KnifeTuning holds.
    static constexpr int kUnlockPrice = KnifeTuning{}.roulettePrice;
    static constexpr int kVideoReward = KnifeTuning{}.shopVideoCoins;

    void OnEnable() override;
    // Advances a running roulette by one frame.
    void Update() override;

    // Redraws every cell's lock and frame from the store.
    void refreshUI();
    void refreshMoney(float _money);
    void Exit();
    void RandomeGetSkin();
    // Starts the roulette unless one runs; the coins are taken when it stops.
    void OnClick();
    void WatchADS();
    // Pays only while this panel is the one on screen.
    void ADSsucceed(ads::AdElement& ad);
    void WatchSucceed();
    void CheckMoneyEnough();
    void onValueChanged(platform::Vector2 pos);
    void ShowLeft();
    void ShowRight();
    void getAllChild();

    // True while no roulette runs.
    bool IsIdle() const { return isPause; }

    platform::Ref<CoinGainEffect> effect;
    platform::Ref<platform::Image> moneyBg;
    platform::Ref<platform::Button> exiBtn;
    platform::Ref<platform::Text> Money;
    platform::Ref<platform::Button> unLokcBtn;
    platform::Ref<platform::Button> watchAdBtn;
    platform::Ref<platform::ScrollRect> scrollRect;
    std::array<platform::Ref<platform::Image>, 2> points;
    platform::Ref<platform::Image> comingSoon;
    // Its children in order are knives 1 to 9.
    platform::Ref<platform::Transform> parents;

private:
    void FirstEnable();

    std::vector<platform::Ref<KinefItem>> list;
    std::vector<platform::Ref<KinefItem>> list_Locked;
    // The running distance of the roulette; never reset, so each roulette starts where the last ended.
    float dis = 0;
    float mInitSpeed = 0;
    float mDelta = 0.3f;
    bool isPause = true;
    bool enabledOnce = false;
    bool listBuilt = false;
};

}  // namespace knife
