/*
 * Disables an image effect on devices that cannot run it, and supplies derived effects with a
 * material that matches their shader.
 */
#include "knife/PostEffectsBase.h"

#include "platform/core/Debug.h"
#include "platform/render/HideFlags.h"
#include "platform/render/SystemInfo.h"

namespace knife {

bool PostEffectsBase::CheckSupport() {
    if (!platform::SystemInfo::supportsImageEffects() || !platform::SystemInfo::supportsRenderTextures()) {
        platform::Debug::LogWarning("This platform does not support image effects or render textures.");
        return false;
    }
    return true;
}

void PostEffectsBase::CheckResource() {
    if (!CheckSupport()) NotSupported();
}

platform::MaterialPtr PostEffectsBase::CheckShaderAndCreateMaterial(const platform::ShaderPtr& shader,
                                                                    const platform::MaterialPtr& material) {
    if (!shader) return nullptr;
    // A material is handed back only while it is bound to this very shader. A newly made one is
    // not kept here, so the caller must store it and pass it in again, or each call creates
    // another.
    if (shader->isSupported && material && material->shader == shader) return material;
    if (!shader->isSupported) return nullptr;
    auto created = std::make_shared<platform::Material>(shader);
    created->hideFlags = platform::HideFlags::DontSave;
    return created;
}

}  // namespace knife
