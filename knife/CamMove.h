// CamMove: the finish camera move that leads into the celebration.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace knife {

class Effcts;

class CamMove : public platform::ComponentOf<CamMove> {
public:
    void FixedUpdate() override;
    // While the move runs, the camera turns toward `lookAt` as it goes.
    void LateUpdate() override;

    // Starts the finish sequence: the celebration for the level kind, then the move.
    void PlayEffect();
    // The move has ended: the celebration runs.
    void Complete();
    bool Moving() const { return move; }

    platform::Ref<platform::Transform> fruitsPosition;
    platform::Ref<Effcts> effects;
    // Where the move takes this object, in its parent's space, over kMoveSeconds.
    platform::Vector3 endPosition{-3.89f, 0, 0};
    // What the camera (this object's first child) faces at the end of the move; none keeps its aim.
    platform::Ref<platform::Transform> lookAt;

    static constexpr float kMoveSeconds = 2.0f;

private:
    bool move = false;
    platform::Tween tween;
    platform::Vector3 startPosition{0, 0, 0};
    platform::Quaternion startAim = platform::Quat::Identity();
};

}  // namespace knife
