// BoxCollider: a box of `size` around `center` in the object's own frame; it turns and scales with
// the transform, so a tilted blade keeps its thin shape.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    ShapeField<Vector3> center{Vector3(0, 0, 0)};
    ShapeField<Vector3> size{Vector3(1, 1, 1)};

protected:
    bool LocalShape(Vector3& outCenter, Vector3& outSize) const override {
        outCenter = center;
        outSize = size;
        return true;
    }
};

}  // namespace platform
