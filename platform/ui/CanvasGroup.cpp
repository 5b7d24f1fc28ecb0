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

namespace {

bool IgnoresParents(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        const CanvasGroup* g = c->As<CanvasGroup>();
        if (g && g->Alive() && g->enabled() && g->ignoreParentGroups) return true;
    }
    return false;
}

}  // namespace

GroupState GroupState::Of(const GameObject& obj) {
    // From the first group up that ignores its parents (or the root) down to obj; buttons ask every
    // frame, so no list is built on the way.
    const Transform* p = obj.transform().parent();
    if (!p || IgnoresParents(obj)) return GroupState{}.Below(obj);
    return Of(p->gameObject()).Below(obj);
}

}  // namespace platform
