/*
 * Keeps a coin counter in step with the player's stored coins and animates gains into it. AddCoin
 * stores and saves the new total first, then PlayAddCoinAni sets the display back to the old count
 * and schedules the launches. LaunchCoin flies one copy of the coin image, and Landed raises the
 * display and runs the caller's callbacks. The launches and landings of one gain share a Gain
 * record, whose id must still equal animationId for them to count.
 */
#include "investigation/play/ButtonShop.h"

#include <limits>
#include <memory>
#include <string>

#include "investigation/play/FrameShop.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"
#include "platform/core/Saturating.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UI.h"

namespace investigation {

namespace {

// Null when there is no game manager or it holds no player, so callers must check the result.
PlayerModel* CurrentPlayer() { return MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr; }

}  // namespace

// What every landing of one gain needs; shared so each coin's callback stays small.
struct ButtonShop::Gain {
    // The value of animationId when this gain began; a mismatch later means that a newer gain has
    // taken over the counter.
    int id = 0;
    int startCoin = 0;
    int addCoin = 0;
    int count = 0;
    std::function<void()> onComplete;
    std::function<void(int)> onAdd;
};

void ButtonShop::Awake() {
    if (goAddCoins) return;
    // Under the hierarchy's root the coins fly above every screen of the canvas.
    platform::GameObject& container = platform::UI::CreateObject("AddCoins", transform().root());
    goAddCoins = &container;
}

void ButtonShop::OnEnable() {
    // The listeners are added at the first enabling and stay until OnDestroy; adding them at every
    // enabling would make one tap call the handler several times.
    if (!isStart) {
        isStart = true;
        if (!button) button = GetComponent<platform::Button>();
        if (button) {
            button->onClick.Add(this, &ButtonShop::Button_OnClick);
        } else {
            platform::Debug::LogError("ButtonShop on " + name() + ": no button; tapping the counter opens nothing");
        }
        playerModel = CurrentPlayer();
        if (playerModel) {
            playerModel->EventChange.Add(this, &ButtonShop::OnPlayerChange);
        } else {
            platform::Debug::LogError("ButtonShop on " + name() + ": no player model; the counter shows no coins");
        }
    }
    if (playerModel) SetCoin(playerModel->coin);
}

void ButtonShop::OnDestroy() {
    // Stops further launches. Coins already in flight have tweens of their own, which check their
    // reference to this counter before using it.
    seqAddCoin.Kill();
    if (button) button->onClick.Remove(this, &ButtonShop::Button_OnClick);
    if (playerModel) playerModel->EventChange.Remove(this, &ButtonShop::OnPlayerChange);
}

void ButtonShop::OnPlayerChange(PlayerModel& player) { SetCoin(player.coin); }

void ButtonShop::SetCoin(int startCoin) {
    if (textNum) textNum->text(std::to_string(startCoin));
}

void ButtonShop::Button_OnClick() { MgrFrame::Get<FrameShop>().Open(); }

void ButtonShop::AddCoin(int addCoin, std::function<void()> onComplete, std::function<void(int)> onAdd) {
    // Looks the player up again if none was found at the first enabling, so a gain can still be
    // paid.
    PlayerModel* player = playerModel ? playerModel.get() : CurrentPlayer();
    if (!player) {
        platform::Debug::LogError("ButtonShop.AddCoin: no player model; " + std::to_string(addCoin) +
                                  " coins are not paid");
        // Completion is reported even though nothing was paid, so a caller waiting for it can go
        // on; onAdd is not called.
        if (onComplete) onComplete();
        return;
    }
    if (addCoin < 0) {
        platform::Debug::LogError("ButtonShop.AddCoin: a gain of " + std::to_string(addCoin) +
                                  " coins is refused; the coins stay as they are");
        SetCoin(player->coin);
        if (onComplete) onComplete();
        return;
    }
    const int oldCoin = player->coin;
    // Stored before any coin flies, so the payment does not depend on the animation finishing.
    player->coin = platform::SaturatingAdd(oldCoin, addCoin);
    player->Save();
    // Passes the gain that was really stored, which is smaller than addCoin if the sum hit the
    // integer limit; the animation then ends on the stored total.
    PlayAddCoinAni(oldCoin, player->coin - oldCoin, std::move(onComplete), std::move(onAdd));
}

void ButtonShop::PlayAddCoinAni(int startCoin, int addCoin, std::function<void()> onComplete,
                                std::function<void(int)> onAdd) {
    // Ends the launches of the gain before. Raising the id as well is needed for its coins in
    // flight, which this does not stop.
    seqAddCoin.Kill();
    ++animationId;
    addProgess = 0;
    if (addCoin < 0) {
        platform::Debug::LogError("ButtonShop.PlayAddCoinAni: a gain of " + std::to_string(addCoin) +
                                  " is not shown; the count stays at " + std::to_string(startCoin));
        SetCoin(startCoin);
        if (onComplete) onComplete();
        return;
    }
    // Whole steps only: a gain of 25 launches 2 coins, and the last landing makes up the remaining
    // 5.
    const int count = addCoin / AddStep;
    if (count == 0 || !goAddCoins || !imageAddCoin) {
        if (count > 0) {
            platform::Debug::LogError("ButtonShop on " + name() + ": no " +
                                      (goAddCoins ? "imageAddCoin" : "AddCoins container") +
                                      "; the gain shows at once");
        }
        // Too small a gain for one coin still lands: the total shows and the caller goes on.
        SetCoin(platform::SaturatingAdd(startCoin, addCoin));
        // Same order as for a flown gain: the display first, then onAdd with the whole gain, then
        // onComplete.
        if (onAdd) onAdd(addCoin);
        if (onComplete) onComplete();
        return;
    }

    platform::Transform& container = goAddCoins->transform();
    if (aniStartPos) {
        container.position(aniStartPos->position());
    } else {
        container.localPosition({0, 0, 0});
    }
    // The target in the container's local space, where the coins move. It must be computed after
    // the container has been placed, since it depends on that position.
    const platform::Vector3 endPoint = container.InverseTransformPoint(transform().position());
    const platform::Vector2 end{endPoint.x, endPoint.y};

    // Puts the display back to the old count, in case storing the gain has already brought the new
    // total to it through OnPlayerChange.
    SetCoin(startCoin);
    auto gain = std::make_shared<Gain>(Gain{animationId, startCoin, addCoin, count, std::move(onComplete),
                                            std::move(onAdd)});
    const platform::Ref<ButtonShop> self(this);
    platform::Sequence schedule = platform::Tweens::Sequence();
    for (int i = 0; i < count; ++i) {
        // The wait comes before each launch: with 5 coins they leave at 0.12, 0.24, 0.36, 0.48 and
        // 0.6 seconds, and the last lands at about 1.2.
        schedule.AppendInterval(FlyTime / static_cast<float>(count));
        schedule.AppendCallback([self, gain, end] {
            if (self && self->animationId == gain->id) self->LaunchCoin(end, gain);
        });
    }
    seqAddCoin = schedule.SetTarget(*this).SetUpdate(true);
}

void ButtonShop::LaunchCoin(platform::Vector2 end, const std::shared_ptr<Gain>& gain) {
    if (!goAddCoins || !imageAddCoin) return;
    platform::GameObject& coin = platform::Instantiate(imageAddCoin->gameObject(), &goAddCoins->transform());
    coin.transform().localPosition({0, 0, 0});
    // A copy takes over the active state of its template, which may be hidden in the scene.
    coin.SetActive(true);

    const platform::Ref<platform::GameObject> coinRef(coin);
    // Copied into the tween, so that a flight does not reach back into a counter that may be gone.
    const platform::AnimationCurve curve = curveX;
    platform::Tweens::Float(0, 1, FlyTime,
                            [coinRef, end, curve](float t) {
                                if (!coinRef) return;
                                platform::Transform& tr = coinRef->transform();
                                platform::Vector3 p = tr.localPosition();
                                // Straight travel less the swing: with end.x 300 and a curve value
                                // of 1 at t 0.5, x is 150 - 200 = -50. Only x is changed here,
                                // because the tween below drives y at the same time. The coin ends
                                // exactly on the counter if the curve is 0 at time 1.
                                p.x = end.x * t - SwingWidth * curve.Evaluate(t);
                                tr.localPosition(p);
                            })
        .SetTarget(coin)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(true);
    const platform::Ref<ButtonShop> self(this);
    platform::Tweens::LocalMoveY(coin.transform(), end.y, FlyTime)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, coinRef, gain] {
            // Done before the id check, so coins of a replaced gain or a destroyed counter are
            // removed too.
            if (coinRef) platform::Destroy(*coinRef);
            // Coins of a gain that a newer one replaced land without counting.
            if (self && self->animationId == gain->id) self->Landed(*gain);
        });
}

void ButtonShop::Landed(const Gain& gain) {
    ++addProgess;
    // The last landing shows the exact gain instead of a multiple of AddStep: from 100 with a gain
    // of 25, the counter goes to 110, then 125.
    const int shown = addProgess == gain.count ? gain.addCoin : addProgess * AddStep;
    SetCoin(platform::SaturatingAdd(gain.startCoin, shown));
    platform::Debug::Log("addProgess=" + std::to_string(addProgess) + " addCount=" + std::to_string(gain.count));
    const bool last = addProgess == gain.count;
    // The callbacks may start another gain or close this screen: nothing of this one is read after.
    std::function<void()> onComplete = last ? gain.onComplete : nullptr;
    if (gain.onAdd) gain.onAdd(shown);
    if (onComplete) onComplete();
}

}  // namespace investigation
