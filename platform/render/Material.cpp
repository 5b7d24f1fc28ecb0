/*
 * Looks up a material's named parameters in three separate maps, so one name can hold a float, a
 * colour and a texture at once.
 */
#include "platform/render/Material.h"

namespace platform {

// The name is read from the shader member, not from s, which has already been moved away by then.
Material::Material(ShaderPtr s) : shader(std::move(s)), name(shader ? shader->name : std::string()) {}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::Clear() : it->second;
}

RenderTexturePtr Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.contains(property) || colors_.contains(property) || textures_.contains(property);
}

}  // namespace platform
