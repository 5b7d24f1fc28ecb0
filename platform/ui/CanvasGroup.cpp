#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform {

void CanvasGroup::alpha(float a) { alpha_ = Mathf::Clamp01(a); }

GroupState GroupState::Below(const GameObject& obj) const {
    GroupState s = *this;
    for (const auto& c : obj.components()) {
        CanvasGroup* g = c->As<CanvasGroup>();
        if (!g || !g->Alive() || !g->enabled()) continue;
        if (g->ignoreParentGroups) s = GroupState{};
        s.alpha *= g->alpha();
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    return s;
}

GroupState GroupState::Of(const GameObject& obj) {
    // Walk up to the first group that ignores its parents, then apply downwards.
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &obj; g; ) {
        chain.push_back(g);
        bool stop = false;
        for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
            if (cg->Alive() && cg->enabled() && cg->ignoreParentGroups) stop = true;
        }
        if (stop) break;
        Transform* p = g->transform().parent();
        g = p ? &p->gameObject() : nullptr;
    }
    GroupState s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = s.Below(**it);
    return s;
}

}  // namespace platform
