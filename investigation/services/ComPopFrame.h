// ComPopFrame: slides a screen in as a popup (a dimmed backdrop and a "Popup" panel) when enabled and
// out again when disabled, and tells when each animation has finished.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

class ComPopFrame : public platform::ComponentOf<ComPopFrame> {
public:
    static constexpr float FadeTime = 0.6f;
    static constexpr float OpenMoveTime = 0.5f;
    static constexpr float CloseMoveTime = 0.36f;

    // After the opening (0.6 s on unscaled time).
    platform::Event<ComPopFrame&> EventPopOpend;
    // After the closing (0.6 s), once the screen's object is already inactive.
    platform::Event<ComPopFrame&> EventPopClosed;
    // The backdrop, made from the "PopupBg" template as the first child of this object.
    platform::Ref<platform::Image> popupBg;
    // The child named "Popup": the panel that slides up from below the screen.
    platform::Ref<platform::RectTransform> popup;
    // The popup's own group on its object: it takes taps while opening and open, and lets them
    // through to the screen beneath from the moment it starts closing.
    platform::Ref<platform::CanvasGroup> taps;

    ComPopFrame() = default;
    // A copy runs its own animations: it takes the settings, never the original's running sequence.
    ComPopFrame(const ComPopFrame& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A newer opening or closing replaces the one still running: the popup ends the way it was
    // last told to, and the interrupted animation reports nothing.
    void Play(bool opening);
    void Opened();
    void Closed();

    float targetAlpha = 0;
    float initPosY = -2048;
    platform::Sequence running;
};

}  // namespace investigation
