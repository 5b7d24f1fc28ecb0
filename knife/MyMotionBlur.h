// MyMotionBlur: a motion-blur trail, each camera frame drawn onto an image kept from frame to frame.
#pragma once

#include "knife/PostEffectsBase.h"
#include "platform/render/RenderTexture.h"

namespace knife {

class MyMotionBlur : public platform::ComponentOf<MyMotionBlur, PostEffectsBase> {
public:
    platform::MaterialPtr material();
    void OnRenderImage(platform::RenderTexture& src, platform::RenderTexture& dest) override;
    void OnDisable() override;

    const platform::RenderTexturePtr& AccumulationTexture() const { return accumulationTexture; }

    platform::ShaderPtr motionBlurShader;
    float blurAmount = 0.5f;

private:
    platform::MaterialPtr motionBlurMaterial;
    platform::RenderTexturePtr accumulationTexture;
};

}  // namespace knife
