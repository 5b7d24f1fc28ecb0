#include "investigation/services/UIProgessClock.h"

#include "platform/core/Math.h"

namespace investigation {

void UIProgessClock::SetProgess(float value) {
    progess = value;
    Apply();
}

void UIProgessClock::Update() { Apply(); }

void UIProgessClock::Apply() {
    // Negative about z: a clockwise turn on screen, one full turn from 0 to 1.
    if (pointer) pointer->localEulerAngles(platform::Vector3(0, 0, -360 * progess));
    if (imageCircle) imageCircle->fillAmount(progess);
}

}  // namespace investigation
