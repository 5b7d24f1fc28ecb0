/*
 * Looks shaders up by exact name; adding one under a name already present replaces it, and null is
 * ignored.
 */
#include "platform/render/RenderSystem.h"

namespace platform {

ShaderPtr RenderSystem::FindShader(const std::string& name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second;
}

void RenderSystem::AddShader(ShaderPtr shader) {
    if (!shader) return;
    shaders_[shader->name] = std::move(shader);
}

}  // namespace platform
