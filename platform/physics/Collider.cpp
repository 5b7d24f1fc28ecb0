/*
 * Builds a collider's world box from its local shape and its transform's pose, and keeps the
 * physics system's membership in step with enabling and disabling. Boxes are computed afresh on
 * each call here.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

OrientedBox Collider::worldBox() const {
    Vector3 center(0), size(0);
    WorldPose pose = ComputeWorldPose(transform());
    // Without a shape the box is built with zero size.
    if (!LocalShape(center, size)) return OrientedBox::FromLocal(pose, Vector3(0), Vector3(0));
    return OrientedBox::FromLocal(pose, center, size);
}

Bounds Collider::bounds() const { return worldBox().AxisAligned(); }

bool Collider::HasShape() const {
    Vector3 center(0), size(0);
    return LocalShape(center, size);
}

// Starts at this object and climbs; a dead or disabled body is passed over, so one higher up can
// still be found.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->Alive() && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() { Engine::Current().GetSystem<PhysicsSystem>().Add(*this); }

void Collider::OnDisable() {
    if (auto* physics = Engine::Current().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace platform
