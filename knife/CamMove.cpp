#include "knife/CamMove.h"

#include "knife/Effcts.h"
#include "knife/EffectGold.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace knife {

void CamMove::Start() { x = -3.89f; }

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
    if (!move || tween.IsActive()) return;
    tween = platform::Tweens::LocalMoveX(transform(), x, 2.0f).SetEase(platform::Ease::Linear).OnComplete([this] {
        Complete();
    });
}

void CamMove::Complete() {
    if (effects) effects->playEffect();
    move = false;
}

}  // namespace knife
