// PostEffectsBase: the common base of camera image effects — device support and materials on demand.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace knife {

class PostEffectsBase : public platform::Component {
public:
    void Start() override { CheckResource(); }

    // False (with a warning) when the device cannot run image effects.
    bool CheckSupport();
    // Switches the effect off where it cannot run.
    void CheckResource();
    void NotSupported() { enabled(false); }
    // The material to draw with: `material` while it still uses `shader`, a new one otherwise, none
    // when the shader is missing or unsupported.
    platform::MaterialPtr CheckShaderAndCreateMaterial(const platform::ShaderPtr& shader,
                                                       const platform::MaterialPtr& material);

    bool HasImageEffect() const override { return true; }

protected:
    PostEffectsBase() = default;
    PostEffectsBase(const PostEffectsBase&) = default;
};

}  // namespace knife
