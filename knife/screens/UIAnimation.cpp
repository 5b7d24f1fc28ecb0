#include "knife/screens/UIAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/UI.h"

namespace knife {

void UIAnimation::OnEnable() {
    if (firstEnableDone) return;
    firstEnableDone = true;
    Rect().localScale(platform::Vec3::Zero());
}

void UIAnimation::PlayerBuildScaleEffect() {
    platform::Ref<UIAnimation> self = this;
    platform::Tweens::Scale(Rect(), 1.0f, time).SetEase(platform::Ease::InOutQuint).OnComplete([self] {
        if (self) self->PlayerReduceScaleEffect();
    });
}

void UIAnimation::PlayerReduceScaleEffect() { platform::Tweens::Scale(Rect(), 0.0f, time); }

void UIAnimation::Hide() {
    platform::Tweens::Kill(Rect());
    Rect().localScale(platform::Vec3::Zero());
}

// Taken on first use too, so a word asked to pop before its first enable still has its rectangle.
platform::RectTransform& UIAnimation::Rect() {
    if (!rect) rect = &platform::UI::RectOf(gameObject());
    return *rect;
}

}  // namespace knife
