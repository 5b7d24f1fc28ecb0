// BrightnessSaturationAndContrast: a colour adjustment of the camera image.
#pragma once

#include "knife/PostEffectsBase.h"

namespace knife {

class BrightnessSaturationAndContrast : public platform::ComponentOf<BrightnessSaturationAndContrast, PostEffectsBase> {
public:
    platform::MaterialPtr material();
    void OnRenderImage(platform::RenderTexture& src, platform::RenderTexture& dest) override;

    platform::ShaderPtr briSatConShader;
    // All three are sent to the material on each rendered image, so a change shows from the next
    // one.
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;

private:
    // Overwritten by each material() call with what the base class returns.
    platform::MaterialPtr briSatConMaterial;
};

}  // namespace knife
