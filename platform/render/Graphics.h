// Graphics: drawing one render texture into another, plain or through a material's shader.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace platform {

class Graphics {
public:
    // Runs the material's shader from src into dest; without a material, or when its shader is
    // missing, unsupported or has no function, copies src (scaled to dest's size by nearest pixel).
    // dest is created if needed; an uncreated src reads as transparent black.
    static void Blit(const RenderTexture& src, RenderTexture& dest, const Material* material = nullptr);
    static void Blit(const RenderTexture& src, RenderTexture& dest, const MaterialPtr& material) {
        Blit(src, dest, material.get());
    }
};

}  // namespace platform
