#include "investigation/play/AniMove.h"

#include "platform/ui/RectTransform.h"

namespace investigation {

void AniMove::Awake() {
    // A UI piece's local position is only current once its layout has been brought up to date
    // (a copy just placed under a new parent may not have been laid out yet).
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&transform())) rect->SyncLayout();
    const platform::Vector3& p = transform().localPosition();
    start = {p.x, p.y};
}

}  // namespace investigation
