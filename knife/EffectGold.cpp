/*
 * Copies the heap template under this object, keeps a reference to the Piece on its direct
 * children, then releases those pieces in turn and hands over to the level-won routine.
 * loadGoldEffect has to run before playEffect, which works from the list it filled.
 */
#include "knife/EffectGold.h"

#include "knife/LevelSuccess.h"
#include "knife/Piece.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace knife {

void EffectGold::loadGoldEffect() {
    // Cleared before the template is looked up, so a failed load leaves no pieces and playEffect
    // goes straight to the win.
    childs.clear();
    platform::GameObject* heap = platform::Resources::Load<platform::GameObject>("effectgold");
    if (!heap) {
        platform::Debug::LogError("gold celebration: no template at \"effectgold\"");
        return;
    }
    platform::GameObject& copy = platform::Instantiate(*heap, &transform());
    copy.transform().localPosition({0, 0, 0});
    for (int i = 0; i < copy.transform().childCount(); ++i) {
        platform::GameObject& piece = copy.transform().GetChild(i).gameObject();
        if (auto* p = piece.GetComponent<Piece>()) {
            childs.emplace_back(p);
        } else {
            platform::Debug::LogError("gold heap piece " + piece.name() + " has no Piece");
        }
    }
}

void EffectGold::playEffect() { StartRoutine(GoldRoutine()); }

platform::Routine EffectGold::GoldRoutine() {
    for (size_t i = 0; i < childs.size(); ++i) {
        // An empty reference is skipped but still costs its wait: ten entries take about 0.9 s.
        if (childs[i]) childs[i]->Body().isKinematic = false;
        co_await platform::Wait(0.09f);
    }
    StartRoutine(LevelSuccessRoutine());
}

}  // namespace knife
