// Rigidbody: a body the physics system moves each fixed step (unless kinematic) by its velocity,
// gravity and the forces added to it. Velocities are in world axes; angular velocity in radians
// per second about a world axis.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsSlot.h"

namespace platform {

enum class ForceMode {
    Force,           // mass-scaled, spread over the next fixed step
    Acceleration,    // like Force, ignoring mass
    Impulse,         // mass-scaled, applied to the velocity at once
    VelocityChange,  // applied to the velocity at once, ignoring mass
};

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    float mass = 1.0f;
    // Velocity lost per second, as a fraction: v *= 1 / (1 + drag * dt).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // A kinematic body is moved only by its transform; velocity and forces are kept but not applied.
    bool isKinematic = false;
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};

    // Ignored on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    Vector3 pendingAcceleration_{0, 0, 0};
    PhysicsSlot slot_;
};

}  // namespace platform
