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

// Every event system asks this every frame: only the newest matters, so only dead ones above it
// go here; the others go when an event system comes or leaves.
EventSystem* UISystem::eventSystem() {
    while (!eventSystems_.empty()) {
        if (EventSystem* newest = eventSystems_.back().get()) return newest;
        eventSystems_.pop_back();
    }
    return nullptr;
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

namespace {

// The screen rectangle a mask clips to: its world corners' bounds in screen pixels.
Rect MaskRect(const RectTransform& rt, float scale) {
    auto corners = rt.GetWorldCorners();
    Vector2 lo(corners[0].x, corners[0].y), hi = lo;
    for (const auto& c : corners) {
        lo = glm::min(lo, Vector2(c.x, c.y));
        hi = glm::max(hi, Vector2(c.x, c.y));
    }
    return Rect::MinMax(lo * scale, hi * scale);
}

}  // namespace

void UISystem::Walk(GameObject& obj, UIWalkState state, const std::function<void(Graphic&, const UIWalkState&)>& f) {
    if (!obj.activeInHierarchy()) return;
    auto* rt = obj.transform().As<RectTransform>();
    if (rt) rt->SyncLayout();
    state.group = state.group.Below(obj);
    if (RectMask* mask = obj.GetComponent<RectMask>(); mask && mask->enabled() && rt) {
        Rect r = MaskRect(*rt, state.canvas->scaleFactor());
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

void UISystem::ListTargets() {
    ++raycastWalks_;
    targets_.clear();
    masks_.clear();
    ForEachGraphic([&](Graphic& g, const UIWalkState& state) {
        if (!g.raycastTarget || !state.group.blocksRaycasts) return;
        Target t{Ref<Graphic>(&g), Ref<Canvas>(const_cast<Canvas*>(state.canvas)), static_cast<uint32_t>(masks_.size()), 0};
        if (state.clip) {
            // The masks on the way up to the canvas, outermost first, as the walk met them.
            const size_t first = masks_.size();
            for (Transform* at = &g.transform(); at; at = at->parent()) {
                RectMask* mask = at->gameObject().GetComponent<RectMask>();
                auto* rt = at->As<RectTransform>();
                if (mask && mask->enabled() && rt) masks_.emplace_back(rt);
                if (&at->gameObject() == &state.canvas->gameObject()) break;
            }
            std::reverse(masks_.begin() + static_cast<long>(first), masks_.end());
            t.maskCount = static_cast<uint32_t>(masks_.size() - first);
        }
        targets_.push_back(std::move(t));
    });
    targetsListed_ = true;
    targetsTree_ = Transform::LayoutTreeVersion();
}

bool UISystem::TargetHit(const Target& target, Vector2 screenPoint) {
    Graphic* g = target.graphic.get();
    Canvas* canvas = target.canvas.get();
    // Switched off since the list was made by something off the canvas (a plain object above a
    // canvas does not count as layout).
    if (!g || !canvas || !g->isActiveAndEnabled() || !canvas->isActiveAndEnabled()) return false;
    canvas->Refresh();
    std::optional<Rect> clip;
    for (uint32_t i = 0; i < target.maskCount; ++i) {
        RectTransform* rt = masks_[target.firstMask + i].get();
        if (!rt) return false;
        Rect r = MaskRect(*rt, canvas->scaleFactor());
        clip = clip ? clip->Intersect(r) : r;
    }
    if (clip && !clip->Contains(screenPoint)) return false;
    RectTransform* rt = g->rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    if (hitCached_ && screenPoint == hitPoint_ && hitLayout_ == Transform::LayoutVersion()) {
        Graphic* g = hit_.get();
        // A graphic that died since reads null, and one switched off from off the canvas is not
        // active: both count as a change.
        if (g ? g->isActiveAndEnabled() : !static_cast<const RefBase&>(hit_).TargetEvenIfDead()) return g;
    }
    if (!targetsListed_ || targetsTree_ != Transform::LayoutTreeVersion()) ListTargets();
    Graphic* top = nullptr;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (TargetHit(*it, screenPoint)) {
            top = it->graphic.get();
            break;
        }
    }
    // Read after the tests: syncing the layout on the way may itself count as a change.
    hitCached_ = true;
    hitPoint_ = screenPoint;
    hitLayout_ = Transform::LayoutVersion();
    hit_ = top;
    return top;
}

}  // namespace platform
