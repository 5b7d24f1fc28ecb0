// FrameReport: the feedback popup: like or dislike the level, a thank-you, then it closes itself.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameReport : public FrameOf<FrameReport> {
public:
    // Seconds the thanks stay up before the popup closes.
    static constexpr float ThanksTime = 0.5f;

    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonLike;
    platform::Ref<platform::Button> buttonDislike;
    platform::Ref<platform::GameObject> goQuestion;
    platform::Ref<platform::Text> textThanks;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ButtonClose_OnClick();
    void ButtonLike_OnClick();
    void ButtonDislike_OnClick();

private:
    void Refresh();
    void Vote(bool like);
    platform::Routine Thanks();

    bool isStart = false;
};

}  // namespace investigation
