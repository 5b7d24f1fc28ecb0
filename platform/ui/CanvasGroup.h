// CanvasGroup: fades, disables or lets pointer input pass through a whole UI subtree.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutField.h"

namespace platform {

// Groups multiply along the hierarchy (alpha) and combine with "and" (interactable, blocksRaycasts)
// up to the first group that ignores its parents. A disabled group has no effect.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    LayoutField<bool, FieldChange::Structure> interactable = true;
    // False lets the pointer fall through to whatever lies beneath.
    LayoutField<bool, FieldChange::Structure> blocksRaycasts = true;
    LayoutField<bool, FieldChange::Structure> ignoreParentGroups = false;

    CanvasGroup() = default;

    // Switching a group on or off changes what lies below it (a layout change wherever it sits).
    void OnEnable() override { Transform::LayoutTreeChanged(); }
    void OnDisable() override { Transform::LayoutTreeChanged(); }

    float alpha() const { return alpha_; }
    void alpha(float a);

private:
    float alpha_ = 1;
};

// What the groups above an object (and on it) decide for it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state of obj from all the groups on it and above it.
    static GroupState Of(const class GameObject& obj);
    // The state of obj's subtree given its parent's state.
    GroupState Below(const class GameObject& obj) const;
};

}  // namespace platform
