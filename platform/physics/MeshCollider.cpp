/*
 * Takes the box from the explicit size if set, otherwise from the mesh renderer.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/render/MeshRenderer.h"

namespace platform {

bool MeshCollider::LocalShape(Vector3& outCenter, Vector3& outSize) const {
    outCenter = center;
    if (size->has_value()) {
        outSize = size->value();
        return true;
    }
    // Cached across const calls; an explicit size returns before any lookup.
    if (!renderer_) renderer_ = GetComponent<MeshRenderer>();
    if (const MeshRenderer* renderer = renderer_.get()) {
        outSize = renderer->LocalSize();
        return true;
    }
    return false;
}

}  // namespace platform
