// Tween: a handle to one running tween (a slot and a generation; inert once the tween is gone).
#pragma once

#include "platform/tween/TweenControls.h"

namespace platform {

class Tween : public TweenControls<Tween> {
public:
    using TweenControls::TweenControls;

    // Turns the tween around before it starts: the target jumps to the given end value now and
    // tweens back to the value it has now (SetRelative before From: the jump is relative).
    Tween From() const;
};

}  // namespace platform
