/*
 * Converts points between world, viewport and screen space, registers the camera with the render
 * system while it is enabled, and runs its image effects as a chain. The screen conversions only
 * scale by the pixel size and leave the projection to the viewport pair, which carries the
 * camera-space depth in z so that a point can be converted back.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"

namespace platform {

Camera* Camera::main() {
    for (Camera* c : RenderSystem::Current().cameras()) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = RenderSystem::Current().cameras();
    // Sorts a copy, leaving the render system's list alone; cameras of equal depth keep their
    // order in that list.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Input::screenWidth(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Input::screenHeight(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world, float aspect) const {
    const Transform& t = transform();
    Vector3 p = glm::inverse(t.rotation()) * (world - t.position());
    // Half the visible height, for perspective at depth 1: a 90 degree field of view gives tan 45°
    // = 1.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect;
    // Perspective divides by the depth; a point behind the camera mirrors, as in any projection.
    float div = orthographic ? 1.0f : (std::fabs(p.z) < 1e-6f ? 1e-6f : p.z);
    // With orthographicSize 5 and aspect 2, halfW is 10, so a point 5 to the right gives 0.5 + 0.5
    // * 5 / 10 = 0.75.
    return {0.5f + 0.5f * p.x / (halfW * div), 0.5f + 0.5f * p.y / (halfH * div), p.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport, float aspect) const {
    const Transform& t = transform();
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect;
    // In perspective the offset grows with depth, so z = 0 gives the camera position whatever x
    // and y are.
    float mul = orthographic ? 1.0f : viewport.z;
    Vector3 p((viewport.x - 0.5f) * 2.0f * halfW * mul, (viewport.y - 0.5f) * 2.0f * halfH * mul, viewport.z);
    return t.position() + t.rotation() * p;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int w, int h) const {
    float aspect = h > 0 ? float(w) / float(h) : 1.0f;
    Vector3 v = WorldToViewportPoint(world, aspect);
    return {v.x * float(w), v.y * float(h), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, int w, int h) const {
    float aspect = h > 0 ? float(w) / float(h) : 1.0f;
    Vector3 v(w > 0 ? screen.x / float(w) : 0.0f, h > 0 ? screen.y / float(h) : 0.0f, screen.z);
    return ViewportToWorldPoint(v, aspect);
}

std::vector<Component*> Camera::ImageEffects() const {
    std::vector<Component*> out;
    for (const auto& c : gameObject().components()) {
        if (c->Alive() && c->isActiveAndEnabled() && c->HasImageEffect()) out.push_back(c.get());
    }
    return out;
}

void Camera::ApplyImageEffects(RenderTexture& src, RenderTexture& dest) const {
    std::vector<Component*> effects = ImageEffects();
    if (effects.empty()) {
        Graphics::Blit(src, dest);
        return;
    }
    // Each effect reads the previous one's output; the last writes dest.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    // Taken before any effect runs: an effect may destroy a later one, and its raw pointer could
    // then no longer be asked whether it is alive.
    for (Component* e : effects) tokens.push_back(e->Token());
    RenderTexture* from = &src;
    std::vector<RenderTexturePtr> borrowed;
    for (size_t i = 0; i < effects.size(); ++i) {
        RenderTexture* to = &dest;
        // Only the steps before the last borrow a texture, so three effects use two: src to first,
        // first to second, second to dest.
        if (i + 1 < effects.size()) {
            borrowed.push_back(RenderTexture::GetTemporary(src.width, src.height));
            to = borrowed.back().get();
        }
        Component* effect = effects[i];
        if (!to->IsCreated()) to->Create();
        if (!tokens[i]->alive) {
            Graphics::Blit(*from, *to);  // destroyed by an earlier effect: pass the image on
        } else {
            Engine::Guard("OnRenderImage", [&] { effect->OnRenderImage(*from, *to); });
        }
        from = to;
    }
    // Released only after the whole chain, since each borrowed texture is the input of the
    // following effect.
    for (const auto& t : borrowed) RenderTexture::ReleaseTemporary(t);
}

void Camera::OnEnable() { RenderSystem::Current().Add(*this); }

void Camera::OnDisable() {
    // The system is looked up and may be absent, in which case there is no list to leave.
    if (auto* render = Engine::Current().FindSystem<RenderSystem>()) render->Remove(*this);
}

}  // namespace platform
