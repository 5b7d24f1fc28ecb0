// ButtonShop: the investigation game's coin counter; tapping it opens the shop, and coin gains fly
// into it while it counts up.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class PlayerModel;

class ButtonShop : public platform::ComponentOf<ButtonShop> {
public:
    // Coins a single flying coin stands for.
    static constexpr int AddStep = 10;
    // Seconds from the first launch to the last, and of each coin's flight.
    static constexpr float FlyTime = 0.6f;
    // Canvas units the sideways curve swings a coin by.
    static constexpr float SwingWidth = 200;

    // Holds the flying coins of every counter; made once, named "AddCoins", under the first
    // counter's hierarchy root.
    static inline platform::Ref<platform::GameObject> goAddCoins;

    platform::Ref<platform::Text> textNum;
    // Taken from this object when first enabled, unless the scene sets it.
    platform::Ref<platform::Button> button;
    // Copied for each flying coin.
    platform::Ref<platform::Image> imageAddCoin;
    // Sideways offset over a flight, time 0 to 1.
    platform::AnimationCurve curveX;
    // Where the coins start; without it they start at the container's local origin.
    platform::Ref<platform::Transform> aniStartPos;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Adds to the stored coins, saves, then plays the gain from the count before it.
    void AddCoin(int addCoin, std::function<void()> onComplete = {}, std::function<void(int)> onAdd = {});
    // Shows startCoin, then counts up by AddStep with each landing coin to startCoin + addCoin.
    // onAdd gets the gain shown so far after each landing; onComplete follows the last one. A gain
    // below AddStep launches nothing: the total shows and onComplete runs at once.
    void PlayAddCoinAni(int startCoin, int addCoin, std::function<void()> onComplete = {},
                        std::function<void(int)> onAdd = {});
    void SetCoin(int startCoin);
    // Opens the shop.
    void Button_OnClick();

    // Coins landed in the current gain.
    int AddProgess() const { return addProgess; }

private:
    struct Gain;
    void LaunchCoin(platform::Vector2 end, const std::shared_ptr<Gain>& gain);
    void Landed(const Gain& gain);
    void OnPlayerChange(PlayerModel& player);

    int addProgess = 0;
    // Raised by each new gain: coins of an earlier one still in flight land without counting, and
    // its callbacks are not called.
    int animationId = 0;
    platform::Sequence seqAddCoin;
    bool isStart = false;
    platform::Ref<PlayerModel> playerModel;
};

}  // namespace investigation
