/*
 * Works out an image's natural size as its source's width and height times those of uvRect, so a
 * 200 by 100 texture shown at half width gives 100 by 100.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

Vector2 RawImage::NativeSize() const {
    if (renderTexture_) return {renderTexture_->width * uvRect.width, renderTexture_->height * uvRect.height};
    if (texture_) return {texture_->width * uvRect.width, texture_->height * uvRect.height};
    return {0, 0};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if ((!texture_ && !renderTexture_) || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, NativeSize().x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, NativeSize().y);
}

}  // namespace platform
