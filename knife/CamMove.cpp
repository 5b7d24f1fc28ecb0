/*
 * Runs the finish move in stages. PlayEffect readies the celebration and sets the flag, a
 * following FixedUpdate starts the tween, LateUpdate turns the camera along the way, and Complete
 * fixes the aim, starts the celebration and clears the flag.
 */
#include "knife/CamMove.h"

#include <algorithm>

#include "knife/Effcts.h"
#include "knife/EffectGold.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace knife {

void CamMove::PlayEffect() {
    move = true;
    if (!effects) return;
    if (!GameRoot::IsGoldLevel(GameData::getCurrentLevel())) {
        effects->playfruitEffects();
    } else {
        effects->playeffectGold();
        if (effects->effectGold) effects->effectGold->loadGoldEffect();
    }
}

void CamMove::FixedUpdate() {
    // The flag stays set for the whole move, so the tween test keeps later steps from starting a
    // second one.
    if (!move || tween.IsActive()) return;
    startPosition = transform().localPosition();
    if (transform().childCount() > 0) startAim = transform().GetChild(0).rotation();
    tween = platform::Tweens::LocalMove(transform(), endPosition, kMoveSeconds)
                .SetEase(platform::Ease::Linear)
                .OnComplete([this] { Complete(); });
}

void CamMove::LateUpdate() {
    if (!move || !tween.IsActive() || !lookAt || transform().childCount() == 0) return;
    const float span = glm::length(endPosition - startPosition);
    const float done = span > 0 ? glm::length(transform().localPosition() - startPosition) / span : 1.0f;
    platform::Transform& camera = transform().GetChild(0);
    camera.LookAt(lookAt->position());
    // LookAt has just applied the full turn; this takes back the part not yet due, so a quarter of
    // the way along the camera has made a quarter of the turn from startAim.
    camera.rotation(platform::Quat::Slerp(startAim, camera.rotation(), std::clamp(done, 0.0f, 1.0f)));
}

void CamMove::Complete() {
    if (lookAt && transform().childCount() > 0) transform().GetChild(0).LookAt(lookAt->position());
    if (effects) effects->playEffect();
    move = false;
}

}  // namespace knife
