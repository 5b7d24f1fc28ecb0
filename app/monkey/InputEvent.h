// InputEvent: one thing fed to the engine between two frames — a pointer, a key, focus, an ad close,
// a clock jump or a new screen size — as a recording keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace app {

struct InputEvent {
    enum class Kind { Pointer, Key, Pause, AdClose, Clock, Screen, Step };

    // Frames ticked before the event: it is fed before frame `frame` runs.
    int64_t frame = 0;
    Kind kind = Kind::Pointer;
    // Pointer: pressed; Key: down; Pause: paused.
    bool on = false;
    platform::Vector2 at{0, 0};
    std::string key;
    // Clock: local ticks set; Step: the time step of this and the following frames, microseconds;
    // Screen: width and height.
    int64_t value = 0;
    int64_t value2 = 0;
};

}  // namespace app
