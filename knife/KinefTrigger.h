// KinefTrigger: the blade of one knife skin; starts cuts and reacts to bowls, gears and the board.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class BoxCollider;
class GameObject;
}  // namespace platform

namespace knife {

class Kinef;
class Player;

class KinefTrigger : public platform::ComponentOf<KinefTrigger> {
public:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

    platform::Ref<knife::Player> Player;
    platform::Ref<Kinef> kinef;
    platform::Ref<platform::GameObject> _particleSystem;

private:
    void CutFruit(platform::Collider& slice);
    void HitBowl();
    void HitGear(platform::GameObject& gear);
    void HitBoard();
    void Break(bool broken);
    platform::Routine HideBurst();
    platform::Routine AfterGear(platform::Ref<platform::GameObject> gear);

    platform::Ref<platform::BoxCollider> collider;
    platform::Ref<platform::Transform> child;
};

}  // namespace knife
