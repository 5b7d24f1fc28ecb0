// MeshCollider: a collider shaped after the object's MeshRenderer. It is tested as the box around
// the mesh shape (a sphere or cylinder collides as its bounding box), or as a box of `size` when set.
#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace platform {

class MeshRenderer;

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
public:
    // Recorded for game code; the box test is the same either way.
    bool convex = false;
    // The full size of the shape in the object's own frame; when unset, the MeshRenderer's size.
    ShapeField<std::optional<Vector3>> size;
    ShapeField<Vector3> center{Vector3(0, 0, 0)};

protected:
    // No size and no MeshRenderer: no shape, so the collider touches nothing.
    bool LocalShape(Vector3& outCenter, Vector3& outSize) const override;

private:
    // Looked up again whenever it reads null; a copy of the object points at the copy's renderer.
    mutable Ref<MeshRenderer> renderer_;
};

}  // namespace platform
