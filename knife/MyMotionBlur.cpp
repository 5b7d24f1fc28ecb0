/*
 * Draws each camera image through the blur material onto a texture kept between frames, then
 * copies that texture to the destination. Without a material the source is copied through
 * unchanged.
 */
#include "knife/MyMotionBlur.h"

#include "platform/render/Graphics.h"
#include "platform/render/HideFlags.h"

namespace knife {

platform::MaterialPtr MyMotionBlur::material() {
    motionBlurMaterial = CheckShaderAndCreateMaterial(motionBlurShader, motionBlurMaterial);
    return motionBlurMaterial;
}

void MyMotionBlur::OnRenderImage(platform::RenderTexture& src, platform::RenderTexture& dest) {
    platform::MaterialPtr mat = material();
    if (!mat) {
        platform::Graphics::Blit(src, dest);
        return;
    }
    // A change of source size drops the trail and starts a new texture.
    if (!accumulationTexture || accumulationTexture->width != src.width || accumulationTexture->height != src.height) {
        if (accumulationTexture) accumulationTexture->Release();
        accumulationTexture = std::make_shared<platform::RenderTexture>(src.width, src.height, 0);
        accumulationTexture->hideFlags = platform::HideFlags::HideAndDontSave;
        accumulationTexture->Create();
        // Seeds the new texture with the current frame, so the first blend has a defined image
        // beneath it.
        platform::Graphics::Blit(src, *accumulationTexture);
    }
    accumulationTexture->MarkRestoreExpected();
    // The shader gets the inverse: a blurAmount of 0.8 is passed as 0.2.
    mat->SetFloat("_BlurAmount", 1.0f - blurAmount);
    platform::Graphics::Blit(src, *accumulationTexture, mat);
    platform::Graphics::Blit(*accumulationTexture, dest);
}

void MyMotionBlur::OnDisable() {
    if (accumulationTexture) accumulationTexture->Release();
    accumulationTexture.reset();
}

}  // namespace knife
