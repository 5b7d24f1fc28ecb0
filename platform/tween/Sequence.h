// Sequence: a handle to a timeline of nested tweens, intervals and callbacks.
#pragma once

#include <functional>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenControls.h"

namespace platform {

// Built before it starts (at the next tween update after its creation, or after its delay):
// Tweens::Sequence().Append(a).Join(b).Insert(0.5f, c).AppendInterval(0.2f).AppendCallback(fn).
// A nested tween's own delay shifts its place; its endless loops become one loop; its playing
// state and time settings follow the sequence; a tween joins one sequence only. Sequences run
// linear unless given an ease.
class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls::TweenControls;

    // At the end of the timeline so far.
    Sequence Append(Tween tween) const;
    // Alongside the tween or interval added last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    // At the very start; everything else moves later by the tween's length.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

    // A sequence nests in another like any tween.
    operator Tween() const { return Tween(id_); }
};

}  // namespace platform
