// PriceRefusal: a price button's answer to a tap the player cannot pay for. The button shakes from
// side to side and the game's refused sound plays; the button's own action is untouched (a price
// that cannot be paid buys nothing, whether its button is greyed out or refuses the purchase).
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace scenes {

class PriceRefusal : public platform::ComponentOf<PriceRefusal>,
                     public platform::IPointerDownHandler,
                     public platform::IPointerClickHandler {
public:
    static constexpr float kShakeSeconds = 0.36f;
    // The widest swing, in canvas units.
    static constexpr float kShakeDistance = 22.0f;
    static constexpr float kShakeCycles = 4.0f;

    // Whether the player can pay now; asked as the finger goes down, so the purchase the tap
    // itself makes never reads as a refusal.
    std::function<bool()> affordable;
    // Plays the game's refused cue.
    std::function<void()> sound;

    // The side offset of the shake `seconds` into it: a damped sine, 0 at both ends.
    static float ShakeOffset(float seconds);

    bool shaking() const { return left_ > 0; }
    // Starts the shake and the sound (a second refusal during a shake starts it again).
    void Refuse();

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void Settle();

    bool refusedPress_ = false;
    float left_ = 0;
    platform::Vector2 rest_{0, 0};
};

// Adds the refusal to a price button's object.
PriceRefusal& AddPriceRefusal(platform::GameObject& button, std::function<bool()> affordable,
                              std::function<void()> sound);

}  // namespace scenes
