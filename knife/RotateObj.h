// RotateObj: spins an object about its up axis, for the spinning parts of obstacles.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace knife {

class RotateObj : public platform::ComponentOf<RotateObj> {
public:
    void Start() override;
    void FixedUpdate() override;
    // Turns the spinning on or off and puts the object back at its start rotation.
    void ResetRotateObj(bool _ro);

    bool Spinning() const { return pause; }

    float speed = 90;

private:
    bool pause = true;
    platform::Quaternion rotate{1, 0, 0, 0};
};

}  // namespace knife
