/*
 * Adds forces to the velocity at once or to a pending acceleration, and registers the body with
 * PhysicsSystem while enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    // Zero or negative mass gives 0, so Force and Impulse then change nothing.
    float invMass = mass > 0 ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force: pendingAcceleration_ += force * invMass; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity += force * invMass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::OnEnable() { Engine::Current().GetSystem<PhysicsSystem>().Add(*this); }

void Rigidbody::OnDisable() {
    // With no physics system found, there is nothing to leave.
    if (auto* physics = Engine::Current().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace platform
