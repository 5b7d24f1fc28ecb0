#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 Image::NativeSize() const {
    if (!sprite_) return {0, 0};
    return {static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // With split anchors the native size is what the rectangle ends up as, not its sizeDelta.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, NativeSize().x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, NativeSize().y);
}

}  // namespace platform
