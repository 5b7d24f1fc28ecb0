// Material: a shader and the named parameters it reads (floats, colours, textures), as image
// effects set them before a Blit.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/HideFlags.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace platform {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    // Named after its shader.
    explicit Material(ShaderPtr shader);

    ShaderPtr shader;
    std::string name;
    HideFlags hideFlags = HideFlags::None;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    // Transparent black for a property never set.
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, RenderTexturePtr texture) { textures_[property] = std::move(texture); }
    RenderTexturePtr GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Color> colors_;
    std::unordered_map<std::string, RenderTexturePtr> textures_;
};

}  // namespace platform
