/*
 * The angle grows with frame time, and the place is computed anew from the stored centre, so
 * rounding errors do not add up in the position.
 */
#include "investigation/play/AniHintPoint.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace investigation {

void AniHintPoint::OnEnable() {
    rect = dynamic_cast<platform::RectTransform*>(&transform());
    if (!rect) {
        platform::Debug::LogWarning("AniHintPoint on " + gameObject().name() + ": not a UI object, nothing circles");
        return;
    }
    pos = rect->anchoredPosition();
    Place();
}

void AniHintPoint::Update() {
    if (!rect) return;
    time += platform::Time::deltaTime() * speed;
    Place();
}

void AniHintPoint::Place() {
    // With the default fields, angle 0 gives (30, -30) from the centre.
    rect->anchoredPosition(pos + platform::Vector2(std::cos(time) * radiusX + offsetX, std::sin(time) * radiusY + offsetY));
}

}  // namespace investigation
