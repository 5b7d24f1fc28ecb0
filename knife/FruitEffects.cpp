/*
 * Start hides the particle object; playEffects starts a routine that reveals it after a delay and
 * then starts LevelSuccessRoutine, which runs even when no particle object is set.
 */
#include "knife/FruitEffects.h"

#include "knife/LevelSuccess.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

namespace knife {

void FruitEffects::Start() {
    animator = GetComponent<platform::Animator>();
    if (particleSystems) particleSystems->SetActive(false);
}

void FruitEffects::playEffects() { StartRoutine(ShowRoutine()); }

platform::Routine FruitEffects::ShowRoutine() {
    co_await platform::Wait(1.0f);
    if (particleSystems) particleSystems->SetActive(true);
    StartRoutine(LevelSuccessRoutine());
}

}  // namespace knife
