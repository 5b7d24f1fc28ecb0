// Effcts: chooses the finish celebration for the level kind and starts it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

class EffectGold;
class FruitEffects;

class Effcts : public platform::ComponentOf<Effcts> {
public:
    void playfruitEffects();
    void playeffectGold();
    // Starts the celebration of the current level's kind; it ends in the next level's scene.
    void playEffect();

    platform::Ref<FruitEffects> fruitEffects;
    platform::Ref<EffectGold> effectGold;
};

}  // namespace knife
