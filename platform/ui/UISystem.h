// UISystem: the running engine's canvases and event system, and the walk over what they draw.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"

namespace platform {

class EventSystem;
class GameObject;
class Graphic;
class RectTransform;

// How the objects above a graphic affect it: canvas groups, and the clipping of rect masks in
// screen pixels.
struct UIWalkState {
    const Canvas* canvas = nullptr;
    GroupState group;
    std::optional<Rect> clip;
};

class UISystem : public EngineSystem {
public:
    static UISystem& Get() { return Engine::Current().GetSystem<UISystem>(); }
    static UISystem* Find();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Live, active root canvases, bottom first: by sortingOrder, then by scene and root order.
    std::vector<Canvas*> RootCanvases();

    // The event system enabled last among those still enabled.
    EventSystem* eventSystem();
    void AddEventSystem(EventSystem& es);
    void RemoveEventSystem(EventSystem& es);

    // Visits every enabled graphic on an active object below an active root canvas, in drawing
    // order (later is on top). Canvas sizes are refreshed and layout synced on the way.
    template <class F>
    void ForEachGraphic(F&& f);

    // The topmost graphic under a screen point that takes the pointer, or null. The last answer is
    // reused while the point and the layout (Transform::LayoutVersion) stay the same; the list of
    // graphics that can take the pointer is kept while what could take it stays the same
    // (Transform::LayoutTreeVersion), so a raycast tests those only, from the top down.
    Graphic* Raycast(Vector2 screenPoint);
    // Raycasts that walked the canvases to list the graphics that can take the pointer.
    size_t raycastWalks() const { return raycastWalks_; }

private:
    // A graphic that takes the pointer, in drawing order, with the masks that clip it (outermost
    // first, a range of masks_).
    struct Target {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        uint32_t firstMask;
        uint32_t maskCount;
    };

    void Walk(GameObject& obj, UIWalkState state, const std::function<void(Graphic&, const UIWalkState&)>& f);
    void ListTargets();
    bool TargetHit(const Target& target, Vector2 screenPoint);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    bool hitCached_ = false;
    Vector2 hitPoint_{0, 0};
    uint64_t hitLayout_ = 0;
    Ref<Graphic> hit_;
    size_t raycastWalks_ = 0;
    std::vector<Target> targets_;
    std::vector<Ref<RectTransform>> masks_;
    bool targetsListed_ = false;
    uint64_t targetsTree_ = 0;
};

template <class F>
void UISystem::ForEachGraphic(F&& f) {
    std::function<void(Graphic&, const UIWalkState&)> fn = f;
    for (Canvas* c : RootCanvases()) {
        UIWalkState state;
        state.canvas = c;
        Walk(c->gameObject(), state, fn);
    }
}

}  // namespace platform
