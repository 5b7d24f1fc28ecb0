/*
 * Plays a coin gain in two parts that start together: coins burst from the badge and fly to the
 * icon, while the balance text counts up to the new total. SetEffect stores the amount and the
 * origin first, because ShowEffect reads the origin and ShowTextMove the amount. Nothing here
 * changes the stored balance.
 */
#include "knife/screens/CoinGainEffect.h"

#include <cmath>
#include <string>

#include "knife/GameData.h"
#include "knife/KnifeSounds.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace knife {

using platform::Vector3;

namespace {

// A draw of (0, 0) has no direction; that coin bursts straight up rather than not at all.
Vector3 BurstDirection(float a, float b) {
    Vector3 d = a * platform::Vec3::Right() + b * platform::Vec3::Up();
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return len > 1e-6f ? d / len : platform::Vec3::Up();
}

}  // namespace

void CoinGainEffect::SetEffect(int num, platform::RectTransform& rect) {
    Count = num;
    orignPos = &rect;
    // Each coin rings as it lands; a gain with none in flight rings once as the count starts.
    if (!ShowEffect(num)) KnifeSounds::Play(KnifeCue::Coin);
    ShowTextMove();
}

bool CoinGainEffect::ShowEffect(int coinCount) {
    if (coinCount < 2) return false;
    if (!coinTemplate || !coinIconPos) {
        platform::Debug::LogWarning("CoinGainEffect on '" + name() + "': no coin template or coin icon; no coins fly");
        return false;
    }
    const Vector3 from = orignPos->position();
    const Vector3 icon = coinIconPos->position();
    // One coin flies for every two gained, rounded down: a gain of 5 sends 2 coins, and a gain of
    // 1 has already returned above.
    for (int i = 0; i < coinCount / 2; ++i) {
        platform::InstantiatePose pose;
        pose.position = from;
        platform::GameObject& coin = platform::Instantiate(*coinTemplate, pose, &transform());
        coin.transform().localScale(platform::Vec3::One());

        float a = platform::Random::Range(-200.0f, 200.0f);
        float b = platform::Random::Range(-200.0f, 200.0f);
        // The direction has length 1, so each coin bursts 50 to 100 units from the badge however
        // large a and b were.
        Vector3 ring = from + BurstDirection(a, b) * platform::Random::Range(50.0f, 100.0f);
        float home = platform::Random::Range(0.5f, 1.0f);

        platform::Ref<platform::GameObject> flying = &coin;
        // Half a second out plus 0.5 to 1.0 seconds home lands the coins 1.0 to 1.5 seconds after
        // the start, spread out and before the two-second count ends.
        platform::Tweens::Sequence()
            .Append(platform::Tweens::Move(coin.transform(), ring, 0.5f))
            .Append(platform::Tweens::Move(coin.transform(), icon, home))
            .OnComplete([flying] {
                KnifeSounds::Play(KnifeCue::Coin);
                if (flying) platform::Destroy(*flying);
            });
    }
    return true;
}

void CoinGainEffect::ShowTextMove() {
    if (!Text) {
        platform::Debug::LogWarning("CoinGainEffect on '" + name() + "': no balance text to count up");
        return;
    }
    // With 120 stored and a gain of 30 the text runs from 120 to 150. Had the caller added the
    // gain first, it would run from 150 to 180.
    const int start = GameData::getCurrentMoney();
    platform::Ref<platform::Text> display = Text;
    platform::Tweens::To(
        *Text, [start] { return start; },
        [display](int v) {
            if (display) display->text(std::to_string(v));
        },
        start + Count, 2.0f);
}

}  // namespace knife
