// ComClickSound: plays the click cue whenever the pointer clicks its object (and the button there
// takes the click: a button that is not interactable stays silent).
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace investigation {

class ComClickSound : public platform::ComponentOf<ComClickSound>, public platform::IPointerClickHandler {
public:
    // On the first enable, logs an object that carries more than one (each would play its click).
    void OnEnable() override;
    void OnPointerClick(platform::PointerEventData& data) override;

private:
    bool checked = false;
    bool reportedNoSound = false;
};

}  // namespace investigation
