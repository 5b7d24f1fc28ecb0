// BlackWhiteAni: an actor slides in, then a hand fades in and circles a point five times.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

class BlackWhiteAni : public platform::ComponentOf<BlackWhiteAni> {
public:
    // Markers: where the actor comes in to, where it would leave to, what the hand circles.
    platform::Ref<platform::Transform> actorInPos;
    platform::Ref<platform::Transform> actorOutPos;
    platform::Ref<platform::Transform> handInPos;
    platform::Ref<platform::Image> imageActor;
    platform::Ref<platform::Image> imageHand;
    float radius = 4;

    void Awake() override;
    // Runs once per enabling; disabling does not stop it (destroying the object does).
    void OnEnable() override;

private:
    void Circle();

    platform::Ref<platform::RectTransform> rectActor;
    platform::Ref<platform::RectTransform> rectHand;
};

}  // namespace investigation
