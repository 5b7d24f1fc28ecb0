// EventSystem: turns the pointer into press, release, click and drag events on the topmost UI
// target, and remembers the selected object.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Graphic;

// Each frame (in its Update) it reads Input: the topmost raycast target under the pointer (later
// siblings over earlier ones, higher canvas sortingOrder over lower; a canvas group that does not
// block raycasts lets the pointer through) receives the press; the release goes to the object
// that took the press, and the click too if the pointer is released over that same object and no
// drag began. One event system serves the engine: the one enabled last is current, and when it
// goes the one enabled before it takes over.
class EventSystem : public ComponentOf<EventSystem> {
public:
    // How far (pixels) the pointer moves before a press becomes a drag.
    int pixelDragThreshold = 10;

    EventSystem() = default;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the previous object and selects obj (null clears the selection).
    void SetSelectedGameObject(GameObject* obj);
    // Whether the pointer, while it touches, is over a UI target.
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerCurrentRaycast); }
    const PointerEventData& pointer() const { return pointer_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The object of the topmost target under a screen point, or null.
    static GameObject* RaycastObject(Vector2 screenPoint);

private:
    void ProcessPress(GameObject* hit);
    void ProcessDrag();
    void ProcessRelease(GameObject* hit);
    void ProcessHover(GameObject* hit);

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    std::vector<Ref<GameObject>> hovered_;
    bool pressing_ = false;
    bool selecting_ = false;
};

}  // namespace platform
