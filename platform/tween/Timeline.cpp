// Sections: calling callbacks (Try, Fire) and easing; starting and moving a tween (Start, MoveTo,
// MoveInstant); passes and loops (BeginPass, Forward, Backward, MovePass, ApplyTweener); sequences
// and their children (MoveInner, StepForward, StepBackward, the next and previous events); Snap.
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace platform {
namespace {

// Stands for "no such event": NextEvent returns it and PrevEvent its negative, and the callers
// drop it with min, max or isfinite.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMaxReplayedPasses = 10000;

// User code that runs in the middle of a move may end the tween. Comparing the generation saved
// beforehand also rejects a record that is live again as a different tween, which live() alone
// would accept.
bool Same(const TweenRecord& r, uint32_t generation) { return r.live() && r.generation == generation; }

// Passes count from 0, so a yoyo runs pass 0 forwards, pass 1 in reverse, pass 2 forwards.
bool Backwards(const TweenRecord& r, int64_t loop) { return r.loopType == LoopType::Yoyo && loop % 2 != 0; }

// In such a sequence, pass time equals the children's time, which lets ChildNextEvent and
// ChildPrevEvent translate nested event times without inverting an ease.
bool LinearSequence(const TweenRecord& s) { return s.ease == Ease::Linear && !s.customEase; }

// Runs f; an exception is logged like any callback's and reported as false.
template <class F>
bool Try(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogCallbackException(what, e.what());
    } catch (...) {
        LogCallbackException(what, "unknown exception");
    }
    return false;
}

}  // namespace

// Returns false when the record did not survive its own callback; callers must then stop touching
// it and pass the false up.
bool Timeline::Fire(TweenRecord& r, std::function<void()> TweenRecord::*which) {
    uint32_t generation = r.generation;
    // Moved out while it runs, so a callback that replaces itself does not destroy the running one.
    std::function<void()> f = std::move(r.*which);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; the test
    // after the call can then tell whether the callback installed a replacement.
    r.*which = nullptr;
    Engine::Guard("tween callback", f);
    if (!(r.*which)) r.*which = std::move(f);
    return Same(r, generation);
}

float Timeline::Eased(const TweenRecord& r, double fraction) const {
    auto t = static_cast<float>(fraction);
    if (r.customEase) {
        float v = t;
        // A custom ease that throws counts as linear for this evaluation, and the tween goes on.
        if (!Try("tween ease", [&] { v = r.customEase(t); })) v = t;
        return v;
    }
    return EvaluateEase(r.ease, t, r.overshoot, r.period);
}

// Maps a position within a pass to a time on the children's timeline. With duration 2 and an
// out-quad ease, position 1 is fraction 0.5, eased to 0.75, so the children stand at 1.5.
double Timeline::SequenceInner(const TweenRecord& s, double passPos) const {
    if (LinearSequence(s) || !(s.duration > 0)) return passPos;
    return static_cast<double>(Eased(s, passPos / s.duration)) * s.duration;
}

bool Timeline::Start(TweenRecord& r) {
    if (r.started) return true;
    uint32_t generation = r.generation;
    // Set before the capture and onStart, so a call that comes back here from either of them
    // returns at once instead of starting twice.
    r.started = true;
    if (r.kind == TweenRecord::Kind::Sequence) {
        // StepForward, NextEvent and PrevEvent stop at the first item that lies too late, so they
        // depend on this order. The stable sort keeps items with equal times in the order they
        // were added.
        std::stable_sort(r.items.begin(), r.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    } else if (r.driver && !r.fromCaptured) {
        if (!r.targetAlive()) {
            system_.KillRecord(r);
            return false;
        }
        bool relative = r.relative;
        if (!Try("tween start value", [&] { r.driver->Capture(relative); })) {
            system_.KillRecord(r);
            return false;
        }
    }
    if (r.onStart) return Fire(r, &TweenRecord::onStart);
    return Same(r, generation);
}

// Moves to an absolute time counted across the loops. The result is false once the record is dead,
// whether a callback, a failed setter or a lost target ended it.
bool Timeline::MoveTo(TweenRecord& r, double target) {
    if (!r.live()) return false;
    // Restored rather than cleared at the end, so a nested call made from a callback does not drop
    // the flag while the outer move is still running.
    bool wasMoving = r.moving;
    r.moving = true;
    bool ok = true;
    if (!(r.duration > 0)) {
        ok = MoveInstant(r);
    } else {
        target = std::clamp(target, 0.0, r.span());
        double head = r.head();
        // A fresh record has not yet applied its current position, so even a move of zero length
        // must go through: it writes the start value and fires callbacks placed at time 0.
        if (target > head || (target == head && r.fresh)) {
            ok = Forward(r, target);
        } else if (target < head) {
            ok = Backward(r, target);
        }
    }
    r.moving = wasMoving;
    return ok && r.live();
}

// With no duration there is no position to interpolate: the target time and loop count are
// ignored, the end state is applied once and each callback fires at most once. Later calls stop at
// the complete flag.
bool Timeline::MoveInstant(TweenRecord& r) {
    if (r.complete) return true;
    uint32_t generation = r.generation;
    r.fresh = false;
    r.pos = 0;
    r.complete = true;
    if (r.kind == TweenRecord::Kind::Sequence) {
        if (!MoveInner(r, 0, true)) return false;
    } else if (!ApplyTweener(r, 1.0)) {
        return false;
    }
    if (r.onUpdate && !Fire(r, &TweenRecord::onUpdate)) return false;
    if (r.onStepComplete && !Fire(r, &TweenRecord::onStepComplete)) return false;
    if (r.onComplete && !Fire(r, &TweenRecord::onComplete)) return false;
    return Same(r, generation);
}

void Timeline::BeginPass(TweenRecord& r, int64_t loop, bool backwards) {
    r.loop = loop;
    // A yoyo pass turns round where the previous one ended, so its children stay put and it is not
    // fresh; a callback at the turning point therefore does not fire twice.
    bool jumps = r.loopType != LoopType::Yoyo;  // restart and incremental passes begin afresh
    r.pos = backwards ? r.duration : 0.0;
    r.fresh = jumps && !backwards;
    if (jumps && r.kind == TweenRecord::Kind::Sequence) {
        const size_t n = r.items.size();
        if (backwards) {
            for (size_t i = 0; i < n; ++i) {
                if (TweenRecord* c = system_.Find(r.items[i].child)) Snap(*c, true);
            }
            r.inner = SequenceInner(r, r.duration);
        } else {
            // Last to first, so when several children drive the same property, the start value of
            // the earliest is written last and stays. The backwards branch goes first to last, so
            // the latest child's end value stays.
            for (size_t i = n; i-- > 0;) {
                if (TweenRecord* c = system_.Find(r.items[i].child)) Snap(*c, false);
            }
            r.inner = 0;
        }
    }
}

bool Timeline::Forward(TweenRecord& r, double target) {
    uint32_t generation = r.generation;
    const double d = r.duration;
    int passes = 0;
    for (;;) {
        if (r.pos >= d) {
            if (!(target > r.head())) return true;
            if (r.loops >= 0 && r.loop + 1 >= r.loops) return true;
            // A sequence replays each pass with its callbacks, up to a bound that only a pass of a
            // few microseconds in a frame of seconds could reach; beyond it, it skips like a tweener.
            bool skip = r.kind == TweenRecord::Kind::Tweener || ++passes > kMaxReplayedPasses;
            if (skip) {
                // Whole loops in between change nothing but the loop count: skip them at once.
                double whole = std::floor((target - r.head()) / d);
                // Stopping at loops - 2 leaves the final pass to the normal path below, which
                // applies the end value and fires onComplete.
                int64_t last = r.loops < 0 ? std::numeric_limits<int64_t>::max() : r.loops - 2;
                int64_t skipTo = whole > 1 ? std::min<int64_t>(r.loop + static_cast<int64_t>(whole) - 1, last) : r.loop;
                if (r.onStepComplete && r.kind == TweenRecord::Kind::Tweener) {
                    while (r.loop < skipTo) {
                        ++r.loop;
                        if (!Fire(r, &TweenRecord::onStepComplete)) return false;
                    }
                }
                r.loop = std::max(r.loop, skipTo);
            }
            BeginPass(r, r.loop + 1, false);
            if (!Same(r, generation)) return false;
        }
        double remain = target - r.head();
        bool toEnd = remain >= d - r.pos;
        // Reaching the end assigns d itself instead of a sum, so rounding cannot leave the pass a
        // hair short of finished.
        double newPos = toEnd ? d : std::max(r.pos, r.pos + remain);
        if (newPos <= r.pos && !r.fresh) return true;
        if (!MovePass(r, newPos)) return false;
        if (!toEnd) return true;
        bool last = r.loops >= 0 && r.loop + 1 >= r.loops;
        // Set before the callbacks run, so they already see the tween as complete.
        if (last) r.complete = true;
        if (r.onStepComplete && !Fire(r, &TweenRecord::onStepComplete)) return false;
        if (last) return !r.onComplete || Fire(r, &TweenRecord::onComplete);
    }
}

// Rewinds pass by pass down to loop 0, position 0. Step and completion callbacks stay silent in
// this direction; onUpdate still fires for each pass moved.
bool Timeline::Backward(TweenRecord& r, double target) {
    r.complete = false;
    for (;;) {
        if (r.pos <= 0) {
            if (!(target < r.head()) || r.loop == 0) return true;
            BeginPass(r, r.loop - 1, true);
            if (!r.live()) return false;
        }
        double remain = r.head() - target;
        bool toStart = remain >= r.pos;
        double newPos = toStart ? 0.0 : r.pos - remain;
        if (!MovePass(r, newPos)) return false;
        if (!toStart) return true;
    }
}

bool Timeline::MovePass(TweenRecord& r, double newPos) {
    uint32_t generation = r.generation;
    // Read and cleared before user code runs, so the start instant counts as reached just once per
    // fresh pass.
    bool inclusive = r.fresh;
    r.fresh = false;
    r.pos = newPos;
    const double d = r.duration;
    // In a reversed pass with d = 2, newPos 0.5 becomes inner position 1.5.
    double innerPos = Backwards(r, r.loop) ? d - newPos : newPos;
    if (r.kind == TweenRecord::Kind::Tweener) {
        if (!ApplyTweener(r, innerPos / d)) return false;
    } else if (!MoveInner(r, SequenceInner(r, innerPos), inclusive)) {
        return false;
    }
    if (r.onUpdate) return Fire(r, &TweenRecord::onUpdate);
    return Same(r, generation);
}

bool Timeline::ApplyTweener(TweenRecord& r, double fraction) {
    if (!r.driver) return true;
    if (!r.targetAlive()) {
        system_.KillRecord(r);
        return false;
    }
    float e = Eased(r, fraction);
    int64_t offset = r.loopType == LoopType::Incremental ? r.loop : 0;
    // A setter that throws ends the tween, so the same failure is not repeated on every update.
    if (!Try("tween setter", [&] { r.driver->Apply(e, offset); })) {
        system_.KillRecord(r);
        return false;
    }
    return r.live();
}

// Walks from event to event instead of jumping, so children start, loop and finish in timeline
// order even in a long frame. With A on 0 to 1 and B on 1 to 2, a move from 0 to 1.5 steps to 1,
// where A finishes and B then captures its start value, and on to 1.5.
bool Timeline::MoveInner(TweenRecord& s, double to, bool inclusive) {
    double x = s.inner;
    if (to > x || (inclusive && to == x)) {
        bool first = inclusive;
        for (;;) {
            double e = std::max(x, std::min(to, NextEvent(s, x)));
            if (!StepForward(s, x, e, first)) return false;
            s.inner = e;
            first = false;
            if (e >= to) return true;
            x = e;
        }
    }
    while (to < x) {
        double e = std::min(x, std::max(to, PrevEvent(s, x)));
        if (!StepBackward(s, x, e)) return false;
        s.inner = e;
        if (e <= to) return true;
        x = e;
    }
    return true;
}

// Covers times after a up to and including b, plus a itself when inclusive. Neighbouring steps
// share an edge, so a callback at 1 fires in the step 0 to 1 and not again in 1 to 1.5.
bool Timeline::StepForward(TweenRecord& s, double a, double b, bool inclusive) {
    uint32_t generation = s.generation;
    const size_t n = s.items.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceItem& it = s.items[i];
        if (it.at > b) break;
        if (!it.child.valid()) {
            bool reached = it.at > a || (inclusive && it.at == a);
            if (reached && it.callback) {
                Engine::Guard("sequence callback", it.callback);
                if (!Same(s, generation)) return false;
            }
            continue;
        }
        TweenRecord* c = system_.Find(it.child);
        if (!c) continue;
        // Children start when the timeline reaches them, so they capture values that earlier items
        // have already changed. One that cannot start is skipped and the sequence goes on.
        if (!c->started && !Start(*c)) {
            if (!Same(s, generation)) return false;
            continue;
        }
        // The result is ignored on purpose: a child's death does not end the sequence, whose own
        // survival is checked next.
        MoveTo(*c, std::min(b - it.at, it.span));
        if (!Same(s, generation)) return false;
    }
    return true;
}

// Mirror of StepForward: items run last to first, and the step covers b up to but not including a.
// A callback that fired on arrival at a is thus not repeated when the direction turns there.
bool Timeline::StepBackward(TweenRecord& s, double a, double b) {
    uint32_t generation = s.generation;
    for (size_t i = s.items.size(); i-- > 0;) {
        SequenceItem& it = s.items[i];
        if (it.at >= a) continue;
        if (!it.child.valid()) {
            if (it.at >= b && it.callback) {
                Engine::Guard("sequence callback", it.callback);
                if (!Same(s, generation)) return false;
            }
            continue;
        }
        TweenRecord* c = system_.Find(it.child);
        // A child that never started has changed nothing, so there is nothing to rewind.
        if (!c || !c->started) continue;
        MoveTo(*c, std::clamp(b - it.at, 0.0, it.span));
        if (!Same(s, generation)) return false;
    }
    return true;
}

// Finds the earliest time after x at which an item starts or ends, or a started child has an event
// of its own.
double Timeline::NextEvent(const TweenRecord& s, double x) const {
    double best = kInf;
    for (const SequenceItem& it : s.items) {
        if (it.at > x) return std::min(best, it.at);  // sorted: later items start later still
        if (!it.child.valid() || !(it.span > 0)) continue;
        double end = it.at + it.span;
        if (x >= end) continue;
        const TweenRecord* c = system_.Find(it.child);
        double ev = c && c->started ? it.at + ChildNextEvent(*c, x - it.at) : end;
        // If rounding puts the child's event at or before x, its end is used instead; that lies
        // after x, so MoveInner keeps advancing.
        best = std::min(best, ev > x ? ev : end);
    }
    return best;
}

double Timeline::PrevEvent(const TweenRecord& s, double x) const {
    double best = -kInf;
    for (const SequenceItem& it : s.items) {
        if (it.at >= x) break;
        double end = it.at + it.span;
        // A child that ended before x is re-entered at its end when moving backwards, so that end
        // is the event.
        if (!it.child.valid() || end < x) {
            best = std::max(best, end);
            continue;
        }
        const TweenRecord* c = system_.Find(it.child);
        double ev = c && c->started && it.span > 0 ? it.at + ChildPrevEvent(*c, x - it.at) : it.at;
        best = std::max(best, ev < x ? ev : it.at);
    }
    return best;
}

// Works in the child's own time across its loops. Example for a yoyo with d = 2 and x = 3: k = 1
// and the loop boundary is 4. That pass is reversed, so inner = 1 and the search runs backwards;
// an event at inner 0.5 maps to 2 + (2 - 0.5) = 3.5, which comes first.
double Timeline::ChildNextEvent(const TweenRecord& c, double x) const {
    const double d = c.duration;
    const double span = c.span();
    if (!(d > 0)) return span;
    double k = std::floor(x / d);
    double boundary = (k + 1) * d;
    if (boundary <= x) boundary += d;
    double best = std::min(boundary, span);
    if (c.kind == TweenRecord::Kind::Sequence && LinearSequence(c)) {
        double passStart = k * d;
        bool back = Backwards(c, static_cast<int64_t>(k));
        double inner = back ? d - (x - passStart) : x - passStart;
        double ev = back ? PrevEvent(c, inner) : NextEvent(c, inner);
        if (std::isfinite(ev)) {
            double candidate = passStart + (back ? d - ev : ev);
            if (candidate > x) best = std::min(best, candidate);
        }
    }
    return best;
}

double Timeline::ChildPrevEvent(const TweenRecord& c, double x) const {
    const double d = c.duration;
    if (!(d > 0) || !(x > 0)) return -kInf;
    // An x exactly on a boundary belongs to the pass that ends there: with d = 2, x = 4 gives k =
    // 1 and boundary 2, not 4.
    double k = std::max(0.0, std::ceil(x / d) - 1);
    double boundary = k * d;
    if (boundary >= x) boundary -= d;
    double best = std::max(boundary, 0.0);
    if (c.kind == TweenRecord::Kind::Sequence && LinearSequence(c)) {
        double passStart = k * d;
        bool back = Backwards(c, static_cast<int64_t>(k));
        double inner = back ? d - (x - passStart) : x - passStart;
        double ev = back ? NextEvent(c, inner) : PrevEvent(c, inner);
        if (std::isfinite(ev)) {
            double candidate = passStart + (back ? d - ev : ev);
            if (candidate < x) best = std::max(best, candidate);
        }
    }
    return best;
}

// Jumps to the start or end state without firing tween or sequence callbacks. Unstarted records
// are left alone, since they may have no captured start value to write.
void Timeline::Snap(TweenRecord& r, bool toEnd) {
    if (!r.live() || !r.started) return;
    if (toEnd) {
        r.loop = r.loops < 0 ? r.loop : std::max(0, r.loops - 1);
        r.pos = r.duration;
    } else {
        r.loop = 0;
        r.pos = 0;
    }
    r.fresh = !toEnd;
    r.complete = toEnd;
    const double d = r.duration;
    // The end state of a yoyo may be its beginning: with 2 loops the last pass is 1, which is
    // reversed, so innerPos is 0 and the children are snapped to their starts.
    double innerPos = Backwards(r, r.loop) ? d - r.pos : r.pos;
    if (r.kind == TweenRecord::Kind::Tweener) {
        ApplyTweener(r, d > 0 ? innerPos / d : (toEnd ? 1.0 : 0.0));
        return;
    }
    bool atEnd = innerPos > 0 || !(d > 0);
    const size_t n = r.items.size();
    if (toEnd && atEnd) {
        for (size_t i = 0; i < n; ++i) {
            if (TweenRecord* c = system_.Find(r.items[i].child)) Snap(*c, true);
        }
    } else {
        for (size_t i = n; i-- > 0;) {
            if (TweenRecord* c = system_.Find(r.items[i].child)) Snap(*c, false);
        }
    }
    // Must match where the children now stand, because MoveInner takes its next step from here.
    r.inner = SequenceInner(r, innerPos);
}

}  // namespace platform
