// Button: a selectable that raises onClick when the pointer clicks it while it is interactable.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    Button() = default;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform
