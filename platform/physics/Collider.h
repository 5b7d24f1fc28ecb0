// Collider: the base of the shapes the physics system tests for trigger contacts. Every shape is
// an oriented box in world space (see OrientedBox); bounds() is its world axis-aligned box.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ShapeField.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/PhysicsSlot.h"

namespace platform {

class Rigidbody;

class Collider : public Component {
public:
    // A trigger reports overlaps (OnTriggerEnter) and is never pushed; see PhysicsSystem for which
    // pairs report.
    ShapeField<bool> isTrigger = false;

    // The world axis-aligned box around the shape.
    Bounds bounds() const;
    // The shape in world space.
    OrientedBox worldBox() const;
    // False when the collider has nothing to collide with (a mesh collider without a mesh or size).
    bool HasShape() const;
    // The enabled body on this object or the nearest ancestor that has one, or null (a static collider).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    // The shape in the object's own frame, before the transform's scale: its centre and full size.
    // False when there is no shape.
    virtual bool LocalShape(Vector3& center, Vector3& size) const = 0;

private:
    friend class PhysicsSystem;

    // Where the physics system keeps this collider (its list and the box it last built).
    PhysicsSlot slot_;
};

}  // namespace platform
