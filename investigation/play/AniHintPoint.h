// AniHintPoint: a pointer that circles an ellipse below the place it had when it was enabled.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

class AniHintPoint : public platform::ComponentOf<AniHintPoint> {
public:
    // Radians per second.
    float speed = 2;
    float radiusX = 30;
    float radiusY = 20;
    float offsetX = 0;
    float offsetY = -30;

    // Takes the current anchored position as the centre and puts the pointer on its path at once.
    void OnEnable() override;
    void Update() override;

private:
    void Place();

    // Accumulated angle; never reset, so the pointer goes on where it was when enabled again.
    float time = 0;
    platform::Ref<platform::RectTransform> rect;
    platform::Vector2 pos{0, 0};
};

}  // namespace investigation
