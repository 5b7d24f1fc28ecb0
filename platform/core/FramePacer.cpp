/*
 * Measures real time between frame starts and sets each frame's due time.
 */
#include "platform/core/FramePacer.h"

namespace platform {

int64_t FramePacer::Begin(Clock::time_point now, int64_t frameMicros) {
    int64_t elapsed = frameMicros;
    if (started_) elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
    started_ = true;
    last_ = now;
    // Counted from now, not the old due time, so a late frame shifts later ones.
    due_ = now + std::chrono::microseconds(frameMicros);
    return elapsed;
}

}  // namespace platform
