/*
 * Draws the camera image through a material carrying the three colour settings, or copies it
 * unaltered when no material is available.
 */
#include "knife/BrightnessSaturationAndContrast.h"

#include "platform/render/Graphics.h"

namespace knife {

platform::MaterialPtr BrightnessSaturationAndContrast::material() {
    briSatConMaterial = CheckShaderAndCreateMaterial(briSatConShader, briSatConMaterial);
    return briSatConMaterial;
}

void BrightnessSaturationAndContrast::OnRenderImage(platform::RenderTexture& src, platform::RenderTexture& dest) {
    platform::MaterialPtr mat = material();
    if (!mat) {
        // The copy still fills dest, which would otherwise get nothing from this pass.
        platform::Graphics::Blit(src, dest);
        return;
    }
    mat->SetFloat("_Brightness", brightness);
    mat->SetFloat("_Saturation", saturation);
    mat->SetFloat("_Contrast", contrast);
    platform::Graphics::Blit(src, dest, mat);
}

}  // namespace knife
