/*
 * Turns pointer, selection and canvas group state into one selection state and tints the target
 * graphic to match. The event handlers set flags and then call ApplyTint, which works the state
 * out afresh through currentSelectionState. Update repeats that every frame, so a change that
 * calls no handler here, such as a canvas group's, still shows.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform {

void Selectable::interactable(bool value) {
    interactable_ = value;
    if (!value) {
        // Drops a press in progress, so a control switched on again while the pointer is held does
        // not show as pressed.
        pointerDown_ = false;
        // A control switched off while selected loses the selection, as nothing may act on it.
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The version is kept plus one, so a new or copied cache, whose seen is 0, does not match even
    // at version 0.
    const uint64_t now = Transform::StructureVersion() + 1;
    if (groups_.seen != now) {
        groups_.interactable = GroupState::Of(gameObject()).interactable;
        groups_.seen = now;
    }
    return groups_.interactable;
}

// The order of the tests is the priority. Dragging a held pointer off the control leaves Selected
// or Normal, and coming back gives Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = selected_ = false;
    // Ends a hold still running, so a control enabled again within it does not return in its
    // pressed colour.
    pressedUntil_ = -1;
    ApplyTint();
}

// The tint follows the canvas groups (and any change of the colours) every frame.
void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        // White clears a tint left from before the transition was switched to None.
        g->tint(Color::White());
        return;
    }
    Color c = colors.normalColor;
    SelectionState shown = currentSelectionState();
    // A quick tap keeps its pressed look a moment after the release.
    if (shown != SelectionState::Disabled && Time::unscaledTime() < pressedUntil_) shown = SelectionState::Pressed;
    switch (shown) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // Alpha is scaled too: at a multiplier of 1.5, 0.5 becomes 0.75, while 0.7 would reach 1.05
    // and is cut to 1.
    g->tint(Color{std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)});
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Must come before pointerDown_ is cleared. Only a release over the control is held: at 10.0
    // with the default hold, until 10.12.
    if (pointerDown_ && pointerInside_) pressedUntil_ = Time::unscaledTime() + pressedHold;
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyTint();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyTint();
}

}  // namespace platform
