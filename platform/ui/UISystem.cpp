#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

UISystem* UISystem::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<UISystem>() : nullptr;
}

EventSystem* UISystem::eventSystem() {
    std::erase_if(eventSystems_, [](const Ref<EventSystem>& e) { return !e; });
    return eventSystems_.empty() ? nullptr : eventSystems_.back().get();
}

void UISystem::AddEventSystem(EventSystem& es) {
    RemoveEventSystem(es);
    eventSystems_.emplace_back(&es);
}

void UISystem::RemoveEventSystem(EventSystem& es) {
    std::erase_if(eventSystems_, [&](const Ref<EventSystem>& e) { return !e || e.get() == &es; });
}

void UISystem::Register(Canvas& canvas) {
    for (const auto& c : canvases_) {
        if (c.get() == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    struct Key {
        Canvas* canvas;
        int order;
        int scene;
        int root;
    };
    std::vector<Key> keys;
    const auto& scenes = Engine::Current().scenes().Scenes();
    for (const auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->Refresh();
        int sceneIndex = 0;
        for (size_t i = 0; i < scenes.size(); ++i) {
            if (scenes[i].get() == c->gameObject().scene()) sceneIndex = static_cast<int>(i);
        }
        keys.push_back({c, c->sortingOrder, sceneIndex, c->transform().root().GetSiblingIndex()});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.scene != b.scene) return a.scene < b.scene;
        return a.root < b.root;
    });
    std::vector<Canvas*> out;
    out.reserve(keys.size());
    for (const Key& k : keys) out.push_back(k.canvas);
    return out;
}

void UISystem::Walk(GameObject& obj, UIWalkState state, const std::function<void(Graphic&, const UIWalkState&)>& f) {
    if (!obj.activeInHierarchy()) return;
    auto* rt = obj.transform().As<RectTransform>();
    if (rt) rt->SyncLayout();
    state.group = state.group.Below(obj);
    if (RectMask* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && rt) {
        auto corners = rt->GetWorldCorners();
        float scale = state.canvas->scaleFactor();
        Vector2 lo(corners[0].x, corners[0].y), hi = lo;
        for (const auto& c : corners) {
            lo = glm::min(lo, Vector2(c.x, c.y));
            hi = glm::max(hi, Vector2(c.x, c.y));
        }
        Rect r = Rect::MinMax(lo * scale, hi * scale);
        state.clip = state.clip ? state.clip->Intersect(r) : r;
    }
    const auto& comps = obj.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* g = comps[i]->As<Graphic>();
        if (g && g->Alive() && g->enabled()) f(*g, state);
    }
    Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i).gameObject(), state, f);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    if (hitCached_ && screenPoint == hitPoint_ && hitLayout_ == Transform::LayoutVersion()) {
        Graphic* g = hit_.get();
        // A graphic that died since reads null; that counts as a change.
        if (g || !static_cast<const RefBase&>(hit_).TargetEvenIfDead()) return g;
    }
    ++raycastWalks_;
    Graphic* top = nullptr;
    ForEachGraphic([&](Graphic& g, const UIWalkState& state) {
        if (!g.raycastTarget || !state.group.blocksRaycasts) return;
        if (state.clip && !state.clip->Contains(screenPoint)) return;
        RectTransform* rt = g.rectTransform();
        if (rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint)) top = &g;
    });
    // Read after the walk: syncing the layout on the way may itself count as a change.
    hitCached_ = true;
    hitPoint_ = screenPoint;
    hitLayout_ = Transform::LayoutVersion();
    hit_ = top;
    return top;
}

}  // namespace platform
