// MeshRenderer: a flat-shaded primitive shape of one colour that the back end draws at the object's
// pose. The shape fills a box of `size` (before the transform's scale) centred on the object:
// a box, a sphere (an ellipsoid when size differs per axis), a cylinder along local y, or a quad in
// the local x-y plane facing -z.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ShapeField.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace platform {

enum class MeshShape { Box, Sphere, Cylinder, Quad };

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    ShapeField<MeshShape> shape = MeshShape::Box;
    Color color = Color::White();
    // Kept apart from the transform's scale, which game code resets (slices go back to unit scale).
    ShapeField<Vector3> size{Vector3(1, 1, 1)};
    // Optional; the back end draws `color` when there is none.
    MaterialPtr material;
    // Optional; drawn in place of the unit shape. `shape` and `size` still give the box colliders read.
    MeshDataPtr meshData;
    // Painter's order: a lower order draws before every face of a higher one, whatever their
    // depths (the ground and what lies flat on it under everything that stands on it).
    int sortingOrder = 0;
    // Shaded by the light; unlit faces show their colour as it is (a sky, a glow).
    bool lit = true;

    // The full size of the drawn shape in the object's frame (a quad has no depth).
    Vector3 LocalSize() const { return shape.get() == MeshShape::Quad ? Vector3(size->x, size->y, 0) : size.get(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
