/*
 * Enabling slides the actor to its marker and fades the hand in at the same time, 0.2 seconds
 * each; the end of the fade starts the circling. The rects are taken from the images in Awake, and
 * a missing actor, hand or marker leaves everything still.
 */
#include "investigation/play/BlackWhiteAni.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Tweens;

void BlackWhiteAni::Awake() {
    if (imageActor) rectActor = imageActor->rectTransform();
    if (imageHand) rectHand = imageHand->rectTransform();
}

void BlackWhiteAni::OnEnable() {
    if (!rectActor || !actorInPos || !imageHand || !handInPos) {
        platform::Debug::LogWarning("BlackWhiteAni on " + gameObject().name() +
                                    ": actor, hand or their markers not set, nothing plays");
        return;
    }
    Tweens::LocalMove(*rectActor, actorInPos->localPosition(), 0.2f);
    platform::Image& hand = *imageHand;
    // The callback holds a Ref and tests it, because this component may be gone when the fade
    // ends.
    platform::Ref<BlackWhiteAni> self(this);
    Tweens::Fade(
        hand, [&hand] { return hand.color(); }, [&hand](platform::Color c) { hand.color(c); }, 1, 0.2f)
        .OnComplete([self] {
            if (self) self->Circle();
        });
}

void BlackWhiteAni::Circle() {
    platform::Ref<BlackWhiteAni> self(this);
    // Clockwise from the top: sine on x, cosine on y.
    Tweens::Float(0, 1, 1,
                  [self](float v) {
                      if (!self || !self->handInPos) return;
                      // v runs from 0 to 1 in one second. At v = 0.25 the angle is a quarter turn
                      // and, with radius 4, the offset is (4, 0, 0).
                      const float a = 2 * platform::Mathf::PI * v;
                      self->transform().position(self->handInPos->localPosition() +
                                                 self->radius * platform::Vector3(std::sin(a), std::cos(a), 0));
                  })
        .SetLoops(5, platform::LoopType::Restart)
        .SetTarget(transform());
}

}  // namespace investigation
