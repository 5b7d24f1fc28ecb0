// RawImage: a whole texture drawn over its rectangle, with a chosen part of it (uvRect).
#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace platform {

// The texture is a sprite or a render texture (what a camera renders into); the render texture wins
// when both are set.
class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    // The part of the texture shown, in texture space (0 to 1, origin bottom-left).
    Rect uvRect{0, 0, 1, 1};

    RawImage() = default;

    const SpritePtr& texture() const { return texture_; }
    void texture(SpritePtr t) { texture_ = std::move(t); }
    const RenderTexturePtr& renderTexture() const { return renderTexture_; }
    void renderTexture(RenderTexturePtr t) { renderTexture_ = std::move(t); }

    Vector2 NativeSize() const override;
    void SetNativeSize();

private:
    SpritePtr texture_;
    RenderTexturePtr renderTexture_;
};

}  // namespace platform
