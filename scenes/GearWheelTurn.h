// GearWheelTurn: shows the gear's spin on its wheel. The game turns the gear's saw about the upright
// axis, which stays invisible; the wheel, standing across the track facing the knife, takes the
// same turn about its own axis so the player sees the teeth go round.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace scenes {

class GearWheelTurn : public platform::ComponentOf<GearWheelTurn> {
public:
    // The part the game spins.
    platform::Ref<platform::Transform> saw;

    // After the game's own updates, so the wheel shows this frame's turn.
    void LateUpdate() override;
};

}  // namespace scenes
