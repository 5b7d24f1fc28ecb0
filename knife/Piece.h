// Piece: one ready-cut slice of a fruit, kinematic until the cut sequence releases it.
#pragma once

#include "platform/core/Component.h"

namespace knife {

class Piece : public platform::ComponentOf<Piece> {
public:
    // Thrown forward.
    void GoForward();
    // Dropped where it is.
    void GoMiddle();

    bool released = false;
    bool thrownForward = false;
};

}  // namespace knife
