// CamMove: the finish camera move that leads into the celebration.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

class CamMove : public platform::ComponentOf<CamMove> {
public:
    // Starts the finish sequence.
    void PlayEffect();
    bool Moving() const { return move; }

    platform::Ref<platform::Transform> fruitsPosition;

private:
    bool move = false;
};

}  // namespace knife
