// FrameAnimation: the chapter's story animation, played before its first level: the story comes in
// with its title banner and text dialog, leaves on a tap or after 10 seconds, then the game starts.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace investigation {

class AniMove;
class AniSystem;

class FrameAnimation : public FrameOf<FrameAnimation> {
public:
    // Seconds the story stays up once it has come in, before it leaves by itself.
    static constexpr float AutoSkipTime = 10;
    static constexpr float TitleInTime = 0.3f;
    static constexpr float DialogInTime = 0.25f;
    static constexpr float DialogOutTime = 0.25f;
    static constexpr float TitleOutDelay = 0.1f;
    static constexpr float TitleOutTime = 0.3f;
    static constexpr float TransitionTime = 0.6f;

    platform::Ref<platform::Button> buttonSkip;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textDesc;
    platform::Ref<platform::RectTransform> titleRect;
    platform::Ref<platform::RectTransform> dialogRect;
    // start and end: the banner's hidden and shown local positions.
    platform::Ref<AniMove> titleMove;
    // The chapter's story, instantiated while the screen is enabled.
    platform::Ref<AniSystem> storyAni;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Leaves the story: by the button, or by the 10-second wait.
    void ButtonSkip_OnClick();

private:
    void Show();
    void PlayIn();
    void ShowTitleAndDialog();
    void AllowSkip();
    void PlayOut();
    void ToGame();
    platform::Routine AutoSkip();
    // Tweens that move the banner and the dialog, and the story with them.
    void StopAnimations();

    bool isStart = false;
    // Set from the skip until the screen is shown again, so it leaves exactly once.
    bool isLeaving = false;
    // Raised on every showing and hiding; a callback of an earlier showing finds it changed and
    // does nothing.
    int showing = 0;
};

}  // namespace investigation
