// TweenDriver: what a tween animates, reading its start value and writing eased values.
#pragma once

#include <cstdint>

namespace platform {

// The system calls a driver only while the tween's target is alive.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value when the tween starts; a relative tween's end is start + given end.
    virtual void Capture(bool relative) = 0;
    // For From(): the current value becomes the end and the target jumps to the given value at
    // once. False when the driver has no meaningful "from" (shakes).
    virtual bool CaptureFrom(bool /*relative*/) { return false; }
    // Writes the value at eased fraction e. loopOffset counts the loops already run by an
    // incremental tween (each adds end - start); drivers that cannot add up ignore it.
    virtual void Apply(float e, int64_t loopOffset) = 0;
};

}  // namespace platform
