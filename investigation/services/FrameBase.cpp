/*
 * Switches a screen on and off through its object, with the slide left to ComPopFrame where there
 * is one.
 */
#include "investigation/services/FrameBase.h"

#include "investigation/services/ComPopFrame.h"
#include "platform/core/GameObject.h"

namespace investigation {

void FrameBase::Open() {
    gameObject().SetActive(true);
    SetComPop(true);
}

void FrameBase::Close() {
    // Deactivating here as well would cut the slide short.
    if (!SetComPop(false)) gameObject().SetActive(false);
}

bool FrameBase::SetComPop(bool isEnable) {
    auto* pop = GetComponent<ComPopFrame>();
    if (!pop) return false;
    pop->enabled(isEnable);
    return true;
}

}  // namespace investigation
