// The small value types of the tween interface: ids, loop types and rotation modes.
#pragma once

#include <cstdint>

namespace platform {

// Names one tween or sequence of the running engine's TweenSystem. Generations are never reused,
// so the id of a killed tween (or of a tween of an earlier engine) matches nothing.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no tween

    bool valid() const { return generation != 0; }
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

enum class LoopType {
    Restart,      // every loop runs start to end again
    Yoyo,         // every other loop runs backwards, end to start
    Incremental,  // every loop continues from where the last ended (value tweens; others restart)
};

enum class RotateMode {
    Fast,           // to the end angles by the shortest way, never more than 180 degrees per axis
    FastBeyond360,  // the euler angles run from the start angles to the end angles as given
    WorldAxisAdd,   // adds the euler angles as a rotation about the world axes
    LocalAxisAdd,   // adds the euler angles as a rotation about the object's own axes
};

// Loop count that repeats forever.
inline constexpr int kInfiniteLoops = -1;

}  // namespace platform
