/*
 * Turns clicks of button 0 into the click cue, and logs duplicate components or a missing sound
 * manager at most once per component.
 */
#include "investigation/services/ComClickSound.h"

#include <string>

#include "investigation/services/MgrSound.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"

namespace investigation {

void ComClickSound::OnEnable() {
    if (checked) return;
    checked = true;
    // The count includes this component, so 2 means one duplicate; each of them has its own flag
    // and logs for itself.
    const size_t count = gameObject().GetComponents<ComClickSound>().size();
    if (count >= 2) platform::Debug::LogError(name() + " ComClickSound=" + std::to_string(count));
}

void ComClickSound::OnPointerClick(platform::PointerEventData& data) {
    if (data.button != 0) return;
    // An object without a Selectable still sounds.
    if (const auto* selectable = GetComponent<platform::Selectable>(); selectable && !selectable->IsInteractable()) return;
    if (MgrSound* sound = MgrSound::ins.get()) {
        sound->PlayClick();
    } else if (!reportedNoSound) {
        reportedNoSound = true;
        platform::Debug::LogError("ComClickSound on " + name() + ": no MgrSound; the click is silent");
    }
}

}  // namespace investigation
