// FrameEndingFail: the failure ending: the life the level cost fades away, then replay or back.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class ComPopFrame;
class PlayerModel;

class FrameEndingFail : public FrameOf<FrameEndingFail> {
public:
    static constexpr const char* ActorSprite = "ending_wrong";
    // The lost life fades out and drops this far while the count goes down halfway through.
    static constexpr float LiveFadeTime = 1.0f;
    static constexpr float LiveCountTime = 0.5f;
    static constexpr float LiveDrop = 150;
    static constexpr float TransitionTime = 0.6f;

    platform::Ref<platform::Button> buttonBack;
    platform::Ref<platform::Button> buttonReplay;
    platform::Ref<platform::Image> imageActor;
    platform::Ref<platform::Text> textFail;
    platform::Ref<platform::Text> textLive;
    platform::Ref<platform::Text> textLiveFade;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnPopOpend(ComPopFrame& pop);
    void PlayLiveAni();
    void OnPlayerChange(PlayerModel& player);
    void ButtonReplay_OnClick();
    void ButtonBack_OnClick();
    int Lives() const;

    bool isStart = false;
    // Set by replay or back until the next display: a second tap while the popup slides out
    // starts no second transition.
    bool isLeaving = false;
    platform::Ref<PlayerModel> playerModel;
    platform::EventToken changeToken;
    platform::EventToken openedToken;
};

}  // namespace investigation
