#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 RawImage::NativeSize() const {
    if (!texture_) return {0, 0};
    return {texture_->width * uvRect.width, texture_->height * uvRect.height};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, NativeSize().x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, NativeSize().y);
}

}  // namespace platform
