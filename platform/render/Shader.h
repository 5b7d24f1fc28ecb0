// Shader: a named image operation written in C++ that Graphics::Blit runs through a material. The
// running engine keeps the registry; the front end registers its shaders at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Material;
class RenderTexture;
class Shader;
using ShaderPtr = std::shared_ptr<Shader>;

// Writes dest from src and the material's parameters; dest holds its previous contents, so an
// accumulating effect can blend into it. dest is created at dest's size before the call.
using ShaderFunction = std::function<void(const RenderTexture& src, RenderTexture& dest, const Material& material)>;

class Shader {
public:
    Shader(std::string shaderName, ShaderFunction fn, bool supported = true)
        : name(std::move(shaderName)), isSupported(supported), function(std::move(fn)) {}

    std::string name;
    // False makes materials with this shader unusable (image effects then copy the image).
    bool isSupported;
    ShaderFunction function;

    // The registered shader of this name, or null.
    static ShaderPtr Find(const std::string& name);
    // Registers (or replaces) a shader in the running engine and returns it.
    static ShaderPtr Register(std::string name, ShaderFunction function, bool supported = true);
};

}  // namespace platform
