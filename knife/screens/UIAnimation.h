// UIAnimation: the pop-in, pop-out scale effect of the HUD's praise words.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace knife {

class UIAnimation : public platform::ComponentOf<UIAnimation> {
public:
    // The word starts invisible (scale zero) from its first enable.
    void OnEnable() override;

    // Scales up over `time` (in-out quint), then shrinks away. A second call while one runs starts a
    // second tween beside the first.
    void PlayerBuildScaleEffect();
    // Scales back to zero over `time` with the default easing.
    void PlayerReduceScaleEffect();
    // Stops both halves and leaves the word invisible.
    void Hide();

private:
    platform::RectTransform& Rect();

    platform::Ref<platform::RectTransform> rect;
    float time = 1;
    bool firstEnableDone = false;
};

}  // namespace knife
