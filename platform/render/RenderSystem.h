// RenderSystem: the running engine's rendering state, which the back end reads to draw: the live
// cameras, mesh renderers and particle systems, the shader registry, the temporary render textures,
// the device capabilities and the screen-capture hook.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderTexturePool.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Shader.h"

namespace platform {

class Camera;
class MeshRenderer;
class ParticleSystem;

class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Current() { return Engine::Current().GetSystem<RenderSystem>(); }

    // Enabled components on active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

    ShaderPtr FindShader(const std::string& name) const;
    void AddShader(ShaderPtr shader);
    RenderTexturePool& temporaries() { return temporaries_; }

    // A seed for a particle system that has none of its own: a counter, so effects never draw from
    // (and never shift) the game's own random sequence.
    uint32_t NextParticleSeed() { return nextParticleSeed_++; }

    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    ScreenCapture::Handler screenshotHandler;
    std::vector<std::string> screenshotRequests;
    std::vector<std::pair<std::string, bool>> screenshotOutcomes;

    void FrameEnd() override { temporaries_.EndFrame(); }

    // Component registration (OnEnable / OnDisable of the components themselves).
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { std::erase(cameras_, &c); }
    void Add(MeshRenderer& r) { meshRenderers_.push_back(&r); }
    void Remove(MeshRenderer& r) { std::erase(meshRenderers_, &r); }
    void Add(ParticleSystem& p) { particleSystems_.push_back(&p); }
    void Remove(ParticleSystem& p) { std::erase(particleSystems_, &p); }

private:
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<ParticleSystem*> particleSystems_;
    std::map<std::string, ShaderPtr, std::less<>> shaders_;
    RenderTexturePool temporaries_;
    uint32_t nextParticleSeed_ = 1;
};

}  // namespace platform
