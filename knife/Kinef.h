// Kinef: the knife, swinging between its raised and lowered poses one chop at a time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class BoxCollider;
}

namespace knife {

class Player;

class Kinef : public platform::ComponentOf<Kinef> {
public:
    void Update() override;

    // Asks for a chop; ignored in crash mode or while a cycle runs.
    void OnClickMouse();
    // The finger lifted: the knife rises, any cut sequence stops, the blade comes back on.
    void UpClickMouse();
    void Cut();
    void QuickUpMouse();
    // The blade of the last active skin child.
    void getCollider();
    // A bowl: lift, and no chopping for one second.
    void TrrigerObstacleObj();
    void TrrigerDestoryObj();
    void setKinefSpeed(int i);

    bool Raising() const { return raise; }
    bool Falling() const { return fall; }
    bool InCycle() const { return onceCut; }

    platform::Ref<Player> player;
    platform::Vector3 raiser_Position{0, 0, 0};
    platform::Vector3 fall_Position{0, 0, 0};
    platform::Ref<platform::BoxCollider> collider;
    float speed = 0.1f;
    float deltMove = 0.8f;
    float rotateDelt = 0.5f;
    float rotateTime = 1;
    bool CrashMode = false;

private:
    void Step(const platform::Vector3& targetEuler, bool falling);
    void StopControllerCut();
    platform::Routine CrashRoutine();
    platform::Routine QueuedChopRoutine();

    bool raise = false;
    bool fall = false;
    bool onceCut = false;
};

}  // namespace knife
