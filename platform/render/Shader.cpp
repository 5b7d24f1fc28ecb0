/*
 * Forwards to the current engine's registry; replacing a shader there leaves the earlier one alive
 * for those who still hold its pointer.
 */
#include "platform/render/Shader.h"

#include "platform/render/RenderSystem.h"

namespace platform {

ShaderPtr Shader::Find(const std::string& name) { return RenderSystem::Current().FindShader(name); }

ShaderPtr Shader::Register(std::string name, ShaderFunction function, bool supported) {
    auto shader = std::make_shared<Shader>(name, std::move(function), supported);
    RenderSystem::Current().AddShader(shader);
    return shader;
}

}  // namespace platform
