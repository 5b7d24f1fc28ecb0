// FramePacer: the rhythm of a window's loop, kept apart from any one loop so every front end paces
// the same way. A frame is due at the game's rate; the loop ticks the engine on each (game time
// moves as it always does), draws the frame only when it changed, and sleeps until the next one is
// due, so a screen where nothing moves costs the ticks alone.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A frame begins at `now`: the real microseconds since the frame before, as the engine's tick
    // takes them. The first frame, and the first after Resume, count as one frame of
    // `frameMicros`: the time before them is not simulated.
    int64_t Begin(Clock::time_point now, int64_t frameMicros);
    // When the frame begun last is over and the next is due.
    Clock::time_point due() const { return due_; }
    // After a pause (the window in the background): the next frame starts afresh.
    void Resume() { started_ = false; }

    // Counts a frame that was drawn, or left on screen as it was.
    void Counted(bool drawn) { ++(drawn ? drawn_ : kept_); }
    int64_t framesDrawn() const { return drawn_; }
    int64_t framesKept() const { return kept_; }

private:
    Clock::time_point last_{};
    Clock::time_point due_{};
    bool started_ = false;
    int64_t drawn_ = 0;
    int64_t kept_ = 0;
};

}  // namespace platform
