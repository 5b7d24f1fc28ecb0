// FruitEffects: the fruit-level celebration, a particle show before the level is won.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Animator;
}

namespace knife {

class FruitEffects : public platform::ComponentOf<FruitEffects> {
public:
    void Start() override;
    // One second later the particles show; one more and the level is won.
    void playEffects();

    platform::Ref<platform::GameObject> particleSystems;

private:
    platform::Routine ShowRoutine();

    platform::Ref<platform::Animator> animator;
};

}  // namespace knife
