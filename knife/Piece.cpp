/*
 * Sets up a slice's rigid body and switches it between held still and moving freely. Start-up runs
 * once, from Start or from the first call to Body, whichever comes first. GoForward, GoMiddle and
 * Reset all reach the body through Body, so they work before Start has run.
 */
#include "knife/Piece.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace knife {

using platform::Random;
using platform::Rigidbody;

void Piece::Start() { StartUp(); }

void Piece::StartUp() {
    if (startedUp) return;
    startedUp = true;
    gameObject().tag("fruit");
    if (auto* mesh = GetComponent<platform::MeshCollider>()) mesh->convex = true;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) body = &gameObject().AddComponent<Rigidbody>();
    rig = body;
    rig->isKinematic = true;
    // Reset returns to this rotation, so start-up has to run before anything turns the slice.
    rotate = transform().rotation();
    if (child) localPosition = transform().localPosition();
}

Rigidbody& Piece::Body() {
    StartUp();
    // Start-up does not run twice, so a body lost since then is replaced here.
    if (!rig) rig = &gameObject().AddComponent<Rigidbody>();
    return *rig;
}

void Piece::GoForward() {
    Rigidbody& body = Body();
    body.isKinematic = false;
    body.velocity = {0, 0, 0};
    // Drawn in this order: x, then y, then z.
    float x = Random::Range(-1.0f, 1.0f);
    float y = Random::Range(0.0f, 0.5f);
    float z = Random::Range(-10.0f, -6.0f);
    body.velocity = {x, y, z};
}

void Piece::GoMiddle() {
    Rigidbody& body = Body();
    body.isKinematic = false;
    body.velocity = {0, 0, 0};
}

// Position is left as it is; only motion, rotation and scale are restored.
void Piece::Reset() {
    Rigidbody& body = Body();
    body.velocity = {0, 0, 0};
    body.angularVelocity = {0, 0, 0};
    body.isKinematic = true;
    transform().rotation(rotate);
    transform().localScale({1, 1, 1});
}

}  // namespace knife
