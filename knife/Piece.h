// Piece: one ready-cut slice of a fruit (or one gold piece), kinematic until it is cut loose.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Rigidbody;
}

namespace knife {

class Piece : public platform::ComponentOf<Piece> {
public:
    void Start() override;

    // Thrown forward along the track, with a little spread.
    void GoForward();
    // Dropped where it is; gravity takes it.
    void GoMiddle();
    // Back to a kinematic, unrotated slice at unit scale, for a fruit taken from the pool.
    void Reset();
    // The slice's body. A slice cut in the frame it was created has not started yet; it gets its
    // start-up here so a cut never meets a slice without a body.
    platform::Rigidbody& Body();

    platform::Ref<platform::Rigidbody> rig;
    bool child = false;

private:
    void StartUp();

    platform::Quaternion rotate{1, 0, 0, 0};
    platform::Vector3 localPosition{0, 0, 0};
    bool startedUp = false;
};

}  // namespace knife
