/*
 * Swings the knife between two poses with three flags: onceCut marks a cycle in progress, fall and
 * raise its direction. A request sets onceCut and fall, Update then steps towards the low pose,
 * and on arrival Step switches to raise; reaching the high pose clears onceCut, which allows the
 * next chop. Lifting early goes straight to raise and stops the controller's cut sequence, whose
 * id and active flag are shared through GameRoot::ins.
 */
#include "knife/Kinef.h"

#include <cmath>

#include "knife/GameRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace knife {

using platform::Quaternion;
using platform::Vector3;

void Kinef::OnClickMouse() {
    if (CrashMode || onceCut) return;
    onceCut = true;
    fall = true;
}

void Kinef::Cut() {
    if (onceCut) return;
    onceCut = true;
    fall = true;
}

void Kinef::StopControllerCut() {
    GameRoot* root = GameRoot::ins.get();
    if (root && root->cut.valid()) {
        root->StopRoutine(root->cut);
        root->cut = {};
        root->active = false;
    }
}

void Kinef::UpClickMouse() {
    raise = true;
    fall = false;
    StopControllerCut();
    if (!collider) getCollider();
    if (collider) collider->enabled(true);
}

void Kinef::QuickUpMouse() {
    StopRoutine("CutEffect");
    StartRoutine(QueuedChopRoutine());
    StopControllerCut();
    if (collider) collider->enabled(true);
}

// Polls in 0.01 second steps for the current cycle to end, then starts one chop, or drops it when
// CrashMode is on.
platform::Routine Kinef::QueuedChopRoutine() {
    int counter = 0;
    while (counter < 1) {
        co_await platform::Wait(0.01f);
        if (!onceCut) {
            ++counter;
            if (!CrashMode) {
                onceCut = true;
                fall = true;
            }
        }
    }
}

void Kinef::getCollider() {
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i).gameObject();
        if (child.activeSelf()) collider = child.GetComponent<platform::BoxCollider>();
    }
}

void Kinef::TrrigerObstacleObj() {
    UpClickMouse();
    CrashMode = true;
    StartRoutine(CrashRoutine());
}

platform::Routine Kinef::CrashRoutine() {
    co_await platform::Wait(1.0f);
    CrashMode = false;
}

void Kinef::TrrigerDestoryObj() { CrashMode = true; }

void Kinef::setKinefSpeed(int i) {
    static constexpr float table[] = {10, 15, 20, 22, 30};
    if (i >= 1 && i <= 5) rotateTime = table[i - 1];
}

void Kinef::Step(const Vector3& targetEuler, bool falling) {
    platform::Transform& t = transform();
    Vector3 e = t.localEulerAngles();
    // Only z is compared, and within 3 degrees the pose snaps to the target, since partial steps
    // would merely creep up on it: with a target of 40, a z of 42 counts as arrived.
    if (std::fabs(e.z - targetEuler.z) < 3.0f) {
        t.localRotation(platform::Quat::Euler(targetEuler));
        if (falling) {
            raise = true;
            fall = false;
        } else {
            raise = false;
            onceCut = false;
        }
        return;
    }
    Vector3 v = platform::Vec3::RotateTowards(e, targetEuler, speed * platform::Time::deltaTime(), rotateTime * 1.5f);
    Quaternion target = platform::Quat::Euler(v);
    Quaternion now = t.localRotation();
    t.localRotation(falling ? platform::Quat::Lerp(now, target, deltMove)
                            : platform::Quat::Slerp(now, target, deltMove));
}

void Kinef::Update() {
    if (!onceCut) return;
    if (fall) Step(fall_Position, true);
    // When the fall ends in the line above, raise is already set, so the lift begins in the same
    // frame.
    if (raise) Step(raiser_Position, false);
    if (fall && raise) {
        onceCut = false;
        raise = false;
        fall = false;
    }
}

}  // namespace knife
