// Selectable: the base of controls the pointer presses and selects (buttons, input fields), with the
// colour states it tints its target graphic with.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::Gray(0.96f);
    Color pressedColor = Color::Gray(0.7f);
    Color selectedColor = Color::Gray(0.96f);
    Color disabledColor = Color::Gray(0.78f, 0.5f);
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Seconds the pressed tint stays after a release, so a quick tap shows it was taken (the tint
    // only: the selection state is the pointer's).
    float pressedHold = 0.12f;
    // Taken from this object's own graphic when the scene leaves it empty.
    Ref<Graphic> targetGraphic;

    Selectable() = default;

    bool interactable() const { return interactable_; }
    void interactable(bool value);
    // Interactable itself and not switched off by a canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable(const Selectable&) = default;
    void ApplyTint();

private:
    // What the canvas groups above said, as of structure version `seen` - 1: every change that can
    // alter it (a group's flags, a group enabled, disabled, added or removed, a parent changed)
    // is a structure change, so the frame's tint asks the groups again only after one. A copy asks
    // anew.
    struct GroupCache {
        uint64_t seen = 0;
        bool interactable = true;
        GroupCache() = default;
        GroupCache(const GroupCache&) {}
        GroupCache& operator=(const GroupCache&) { return *this; }
    };

    bool interactable_ = true;
    mutable GroupCache groups_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    float pressedUntil_ = -1;  // unscaled time the tint of the last press holds to
};

}  // namespace platform
