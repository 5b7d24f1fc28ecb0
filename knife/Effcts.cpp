/*
 * Switches between the fruit and gold celebrations. playfruitEffects and playeffectGold only show
 * one object and hide the other; playEffect starts the celebration, choosing by the current level
 * itself and not by which object is showing.
 */
#include "knife/Effcts.h"

#include "knife/EffectGold.h"
#include "knife/FruitEffects.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "platform/core/GameObject.h"

namespace knife {

void Effcts::playfruitEffects() {
    if (effectGold) effectGold->gameObject().SetActive(false);
    if (fruitEffects) fruitEffects->gameObject().SetActive(true);
}

void Effcts::playeffectGold() {
    if (effectGold) effectGold->gameObject().SetActive(true);
    if (fruitEffects) fruitEffects->gameObject().SetActive(false);
}

void Effcts::playEffect() {
    if (!GameRoot::IsGoldLevel(GameData::getCurrentLevel())) {
        if (fruitEffects) fruitEffects->playEffects();
    } else if (effectGold) {
        effectGold->playEffect();
    }
}

}  // namespace knife
