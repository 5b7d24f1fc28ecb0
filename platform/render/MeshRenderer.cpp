/*
 * Registers the renderer with the render system on enable; disabling without one found does
 * nothing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void MeshRenderer::OnEnable() { RenderSystem::Current().Add(*this); }

void MeshRenderer::OnDisable() {
    if (auto* render = Engine::Current().FindSystem<RenderSystem>()) render->Remove(*this);
}

}  // namespace platform
