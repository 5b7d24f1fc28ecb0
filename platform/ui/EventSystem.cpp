/*
 * Polls the mouse each frame and turns its position and button 0 into handler calls on UI objects.
 * Update runs the steps in a fixed order (raycast, hover, press, drag, release), and they share
 * pointer_, which the pointer and drag handlers receive. The press step picks the objects the
 * later steps act on, and the release step clears them. Objects are kept as Ref between frames,
 * since a handler may destroy them. Selection is separate state: a press can clear it here, but
 * does not set it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {

GameObject* ParentObject(const GameObject& g) {
    Transform* p = g.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

template <class I>
bool HasHandler(const GameObject& g) {
    for (const auto& c : g.components()) {
        if (c->Alive() && c->isActiveAndEnabled() && c->type().template Is<I>(c.get())) return true;
    }
    return false;
}

// The first object from start upwards with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* g = start; g; g = ParentObject(*g)) {
        if (HasHandler<I>(*g)) return g;
    }
    return nullptr;
}

// Calls f on every enabled component of obj implementing I; a handler may destroy anything.
template <class I, class F>
bool Execute(GameObject* obj, const char* what, F&& f) {
    if (!obj) return false;
    // The targets are gathered before any handler runs, so a handler that adds or removes
    // components cannot disturb this loop. Each one is checked again just before its call, because
    // an earlier handler may have destroyed or disabled it.
    std::vector<Ref<Component>> targets;
    for (const auto& c : obj->components()) {
        if (c->Alive() && c->isActiveAndEnabled() && c->type().template Is<I>(c.get())) targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        I* handler = c->template As<I>();
        Engine::Guard(what, [&] { f(*handler); });
    }
    return !targets.empty();
}

template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* start, const char* what, F&& f) {
    GameObject* target = FindHandler<I>(start);
    Execute<I>(target, what, f);
    return target;
}

}  // namespace

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::OnEnable() { UISystem::Get().AddEventSystem(*this); }

void EventSystem::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->RemoveEventSystem(*this);
    // Drops the press without sending an up or a click; Update then stays idle until the next
    // button down.
    pressing_ = false;
}

GameObject* EventSystem::RaycastObject(Vector2 screenPoint) {
    Graphic* g = UISystem::Get().Raycast(screenPoint);
    return g ? &g->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    // A handler that changes the selection from inside OnDeselect or OnSelect lands here and is
    // ignored, so the two calls cannot nest.
    if (selecting_) {
        Debug::LogWarning("SetSelectedGameObject called while the selection is already changing; ignored");
        return;
    }
    if (selected_.get() == obj) return;
    selecting_ = true;
    Execute<IDeselectHandler>(selected_.get(), "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    // Set between the two calls: OnDeselect handlers still see the old object as selected,
    // OnSelect handlers already see the new one.
    selected_ = obj;
    Execute<ISelectHandler>(obj, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Update() {
    if (current() != this) return;
    Vector2 pos = Input::mousePosition();
    // Tracked even in idle frames, before the early return below, so delta is the movement of one
    // frame.
    pointer_.delta = pos - pointer_.position;
    pointer_.position = pos;
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    // The pointer is a finger: it hovers only while it touches, so idle frames need no raycast.
    if (!down && !pressing_) return;
    GameObject* hit = RaycastObject(pos);
    pointer_.pointerCurrentRaycast = hit;

    // Hover goes first so that an object gets its enter before its down.
    ProcessHover(hit);
    if (down) ProcessPress(hit);
    // When down and up fall in the same frame the drag step is skipped, and the press goes
    // straight to release.
    if (pressing_ && !up && held) ProcessDrag();
    if (pressing_ && (up || !held)) {
        // A release the event system did not see (it was off) still ends the press, without a click.
        ProcessRelease(up ? hit : nullptr);
        // With the touch over, everything hovered gets its exit, after the up and click calls.
        ProcessHover(nullptr);
        pointer_.pointerCurrentRaycast = nullptr;
    }
}

void EventSystem::ProcessPress(GameObject* hit) {
    PointerEventData& d = pointer_;
    d.eligibleForClick = true;
    // The way from the last pointer position to this press is not a drag movement, so it is
    // cleared before handlers see it.
    d.delta = {0, 0};
    d.dragging = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    pressing_ = true;

    // Pressing anything that is not the selected control (or inside it) drops the selection.
    GameObject* selectTarget = FindHandler<ISelectHandler>(hit);
    if (selectTarget != selected_.get()) SetSelectedGameObject(nullptr);

    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, "OnPointerDown",
                                                              [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that only handles clicks can still take the press; without this it would have no
    // pointerPress to match on release.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    if (press && press == d.pointerPress.get() && now - d.clickTime < 0.3f) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = hit;
    // Looked up separately from the press, so a button can hold the press while a parent above it
    // is the drag target.
    d.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::ProcessDrag() {
    PointerEventData& d = pointer_;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        // The distance is straight-line from the press point. With a threshold of 10, a move of
        // (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag.
        if (glm::length(moved) < static_cast<float>(pixelDragThreshold)) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag taken by an object above the pressed one (a scroll view over its buttons)
        // releases the press without a click.
        if (d.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(d.pointerPress.get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            // Cleared so that ProcessRelease does not send this object a second OnPointerUp.
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // pointerDrag is read again because OnBeginDrag or OnPointerUp may have destroyed it. A frame
    // without movement sends no OnDrag.
    if (d.delta != Vector2(0, 0) && d.pointerDrag) {
        Execute<IDragHandler>(d.pointerDrag.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::ProcessRelease(GameObject* hit) {
    PointerEventData& d = pointer_;
    pressing_ = false;
    Execute<IPointerUpHandler>(d.pointerPress.get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Handlers are compared, not raw hits: a press on a button's label and a release on its icon
    // both lead up to the button, so it is still clicked.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (d.pointerPress && d.pointerPress.get() == clickTarget && d.eligibleForClick) {
        Execute<IPointerClickHandler>(clickTarget, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.pointerDrag && d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::ProcessHover(GameObject* hit) {
    // The chain is the hit object and all its parents. Moving from one button to its sibling exits
    // the first and enters the second, while their shared parent is in both chains and hears
    // nothing.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = ParentObject(*g)) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [&](const Ref<GameObject>& r) { return r.get() == g; });
    };
    std::vector<Ref<GameObject>> old = std::move(hovered_);
    // Stored before any handler runs; the loops below walk the local lists, not the member.
    hovered_ = chain;
    pointer_.pointerEnter = hit;
    for (auto& r : old) {
        if (GameObject* g = r.get(); g && !contains(chain, g)) {
            Execute<IPointerExitHandler>(g, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
        }
    }
    // Walked backwards so that parents are entered before their children; exits above run child
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (GameObject* g = it->get(); g && !contains(old, g)) {
            Execute<IPointerEnterHandler>(g, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
        }
    }
}

}  // namespace platform
