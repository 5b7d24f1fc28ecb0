/*
 * Answers a press that cannot be paid for with a sideways shake and a sound. The press stores the
 * verdict, the click acts on it, and Update moves the button around a remembered resting position
 * until the time runs out.
 */
#include "scenes/PriceRefusal.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace scenes {

float PriceRefusal::ShakeOffset(float seconds) {
    if (seconds <= 0 || seconds >= kShakeSeconds) return 0;
    const float t = seconds / kShakeSeconds;
    constexpr float kTau = 6.2831853f;
    // At 0.0225 s, t is 1/16 and the sine is at its first peak, giving 22 * 0.9375 = 20.6 units.
    return kShakeDistance * (1 - t) * std::sin(kTau * kShakeCycles * t);
}

void PriceRefusal::Refuse() {
    platform::RectTransform& rect = platform::UI::RectOf(gameObject());
    // During a shake the current position includes the offset; taking it as the resting place
    // would let the button drift with repeated refusals.
    if (!shaking()) rest_ = rect.anchoredPosition();
    left_ = kShakeSeconds;
    if (sound) sound();
}

void PriceRefusal::OnPointerDown(platform::PointerEventData& data) {
    // With no affordable callback set, no press is refused.
    refusedPress_ = data.button == 0 && affordable && !affordable();
}

void PriceRefusal::OnPointerClick(platform::PointerEventData& data) {
    if (data.button != 0 || !refusedPress_) return;
    refusedPress_ = false;
    Refuse();
}

void PriceRefusal::Update() {
    if (!shaking()) return;
    // Unscaled: the time-up offer shakes while the level's clock is held.
    left_ -= platform::Time::unscaledDeltaTime();
    if (left_ <= 0) {
        Settle();
        return;
    }
    platform::UI::RectOf(gameObject()).anchoredPosition({rest_.x + ShakeOffset(kShakeSeconds - left_), rest_.y});
}

void PriceRefusal::OnDisable() {
    // Update can't finish the shake on a disabled component, so the button is put back here.
    if (shaking()) Settle();
    refusedPress_ = false;
}

void PriceRefusal::Settle() {
    left_ = 0;
    platform::UI::RectOf(gameObject()).anchoredPosition(rest_);
}

PriceRefusal& AddPriceRefusal(platform::GameObject& button, std::function<bool()> affordable,
                              std::function<void()> sound) {
    auto& refusal = button.AddComponent<PriceRefusal>();
    refusal.affordable = std::move(affordable);
    refusal.sound = std::move(sound);
    return refusal;
}

}  // namespace scenes
