// Timeline: moves a tween's play head and fires its callbacks, and its children's, in time order.
#pragma once

#include <functional>

#include "platform/tween/TweenRecord.h"

namespace platform {

class TweenSystem;

// However far a head moves in one call, every callback on the way fires once, in the order of the
// times it sits at (ties in the order the items were added), and every nested tween starts when
// the sequence reaches it, so it reads the values its predecessors left.
class Timeline {
public:
    explicit Timeline(TweenSystem& system) : system_(system) {}

    // Takes the start values and calls OnStart; false if the tween died on the way.
    bool Start(TweenRecord& r);
    // Moves r's head (clamped to 0..its span) forwards or backwards; false if r died on the way.
    bool MoveTo(TweenRecord& r, double head);
    // Puts r at the start of its first loop (or the end of its last) without callbacks, writing the
    // values there; children are put there too.
    void Snap(TweenRecord& r, bool toEnd);
    // Calls one of r's callbacks; false if r died in it.
    bool Fire(TweenRecord& r, std::function<void()> TweenRecord::*which);

private:
    bool MoveInstant(TweenRecord& r);
    bool Forward(TweenRecord& r, double target);
    bool Backward(TweenRecord& r, double target);
    void BeginPass(TweenRecord& r, int64_t loop, bool backwards);
    bool MovePass(TweenRecord& r, double newPos);
    bool ApplyTweener(TweenRecord& r, double innerPos);
    bool MoveInner(TweenRecord& s, double to, bool inclusive);
    bool StepForward(TweenRecord& s, double a, double b, bool inclusive);
    bool StepBackward(TweenRecord& s, double a, double b);
    double NextEvent(const TweenRecord& s, double x) const;
    double PrevEvent(const TweenRecord& s, double x) const;
    double ChildNextEvent(const TweenRecord& c, double x) const;
    double ChildPrevEvent(const TweenRecord& c, double x) const;
    float Eased(const TweenRecord& r, double fraction) const;
    double SequenceInner(const TweenRecord& s, double passPos) const;

    TweenSystem& system_;
};

}  // namespace platform
