// CamMove: the finish camera move that leads into the celebration.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace knife {

class Effcts;

class CamMove : public platform::ComponentOf<CamMove> {
public:
    void Start() override;
    void FixedUpdate() override;

    // Starts the finish sequence: the celebration for the level kind, then the move.
    void PlayEffect();
    // The move has ended: the celebration runs.
    void Complete();
    bool Moving() const { return move; }

    platform::Ref<platform::Transform> fruitsPosition;
    platform::Ref<Effcts> effects;

private:
    float x = -3.89f;
    bool move = false;
    platform::Tween tween;
};

}  // namespace knife
