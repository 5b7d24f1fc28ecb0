// ComClickTrigger: relays each pointer click on its object as EventClick.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"

namespace investigation {

class ComClickTrigger : public platform::ComponentOf<ComClickTrigger>, public platform::IPointerClickHandler {
public:
    // The clicked object (this component's) and the pointer as the event system saw it.
    platform::Event<platform::GameObject&, platform::PointerEventData&> EventClick;

    void OnPointerClick(platform::PointerEventData& data) override;
};

}  // namespace investigation
