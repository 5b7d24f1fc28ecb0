// FaileUI: the level-failed panel: a revive for a rewarded video behind a five-second countdown, or leave.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace ads {
class AdElement;
}

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace knife {

class FaileUI : public platform::ComponentOf<FaileUI> {
public:
    void OnEnable() override;
    void FixedUpdate() override;

    // The revive button.
    void PlayADSVideo();
    // The decline and leave buttons: back to the menu with an interstitial request.
    void continueNextPanel();
    // Acts only while this panel is the one on screen, so a video watched for another panel
    // revives nothing.
    void ADSsucceed(ads::AdElement& ad);
    void refreshMoney(float _money);
    void Reset();

    platform::Ref<platform::Text> money;
    platform::Ref<platform::Button> reward;
    platform::Ref<platform::Button> thanksBtn;
    platform::Ref<platform::Button> exitBtns;
    // The countdown and the revive offer.
    platform::Ref<platform::GameObject> adsObject;
    // The countdown; its fill runs from 0 to 1 over 5 seconds.
    platform::Ref<platform::Image> image;
    // The whole seconds the countdown has left, written over it so the pie reads as a clock.
    platform::Ref<platform::Text> seconds;
    // True while the countdown runs.
    bool filled = false;

    static constexpr float kCountdownSeconds = 5.0f;

private:
    platform::Routine WaitSect();
    void ShowSecondsLeft();
    void FirstEnable();

    bool enabledOnce = false;
};

}  // namespace knife
