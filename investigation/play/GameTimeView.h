// GameTimeView: the countdown display: digits, radial fill, two hands, and the warnings as time
// runs short.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class AniHintLight;
class GameModel;

class GameTimeView : public platform::ComponentOf<GameTimeView> {
public:
    // Taken from MgrGame's play every frame.
    platform::Ref<GameModel> game;
    platform::Ref<platform::Text> textTime;
    // Radial fill: the share of time left.
    platform::Ref<platform::Image> imageProgess;
    // The hand showing the share of time used.
    platform::Ref<platform::Transform> pointTotal;
    // The seconds hand.
    platform::Ref<platform::Transform> pointTick;
    // Shakes in the last 30 seconds.
    platform::Ref<platform::Transform> clock;
    // The warning tint, normally hidden.
    platform::Ref<platform::Image> imageWarning;
    // Fill sprite above 30 seconds (0) and at 30 seconds or less (1).
    std::array<platform::SpritePtr, 2> spProgess;
    // Template of the red marker that floats up after a wrong tap, kept inactive.
    platform::Ref<platform::CanvasGroup> pClockRed;
    // The whole second shown last.
    int32_t _countDownI = 0;
    // Glows while a warning shows.
    platform::Ref<AniHintLight> aniHintLight;
    platform::Sequence clockAniSeq;
    platform::Sequence warningSeq;

    // The share of the level's time left as the dial shows it: rounded up to a whole degree of its
    // turn, so it is full at the start and empty only when the time is out.
    static float ShownShare(float share) { return std::ceil(share * 360.0f) / 360.0f; }

    void Update() override;
    // The level is no longer on screen, so nothing may go on pulsing or beeping.
    void OnDisable() override;

    // The red clock marker after a wrong tap: rises, fades and is gone after 1.1 seconds.
    void PlayMinusAni();
    // Stops the clock shake, the warning pulse and its countdown sound.
    void StopWarnings();

private:
    void Tick(int32_t n, int32_t previous);
    void StartClockShake();
    void StopClockShake();
    void PlayWarning(bool loop);
    void StopWarning();

    // What Update last wrote, so a frame that would write the same again writes nothing.
    struct HandShown {
        float degrees = -1;
        platform::Quaternion rotation{1, 0, 0, 0};
    };
    void TurnTo(platform::Transform& hand, float degrees, HandShown& shown);
    int shownMinutes_ = -1;
    int shownSeconds_ = -1;
    std::string shownDigits_;
    HandShown totalShown_;
    HandShown tickShown_;

    // Where the clock rests, so a stopped shake leaves it there and not wherever it was shaken to.
    platform::Vector3 clockRestPosition{0, 0, 0};
    platform::Quaternion clockRestRotation{1, 0, 0, 0};
};

}  // namespace investigation
