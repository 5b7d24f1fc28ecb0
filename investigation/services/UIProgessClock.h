// UIProgessClock: a clock face showing a progress from 0 to 1 as a hand turning clockwise and a
// radially filled circle.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace investigation {

class UIProgessClock : public platform::ComponentOf<UIProgessClock> {
public:
    platform::Ref<platform::Transform> pointer;
    platform::Ref<platform::Image> imageCircle;
    // 0 to 1. May be written directly (a tween drives it); the face follows on the next frame.
    float progess = 0;

    // Stores the progress and shows it at once.
    void SetProgess(float value);

    void Update() override;

private:
    void Apply();
};

}  // namespace investigation
