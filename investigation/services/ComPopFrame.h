// ComPopFrame: slides a screen in as a popup (a dimmed backdrop and a "Popup" panel) when enabled and
// out again when disabled, and tells when each animation has finished.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

class ComPopFrame : public platform::ComponentOf<ComPopFrame> {
public:
    platform::Event<ComPopFrame&> EventPopOpend;
    platform::Event<ComPopFrame&> EventPopClosed;
    platform::Ref<platform::Image> popupBg;
    platform::Ref<platform::RectTransform> popup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float targetAlpha = 0;
    float initPosY = -2048;
};

}  // namespace investigation
