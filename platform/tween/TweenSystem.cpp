// Sections: generations and the busy guard; creating and finding tweens (Allocate, CreateTweener,
// CreateSequence, Find); the frame (Frame, Advance, RunPending); completing, restarting, killing a
// record and flushing the dead; building sequences (Insert, Append, Join, Prepend, intervals,
// callbacks); control by id; control by target (KillTarget, SetPlayingTarget, CompleteTarget,
// IsTweening, KillAll).
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/tween/Timeline.h"

namespace platform {
namespace {

// A shortcut past the engine's own lookup. The newest system takes it over in its constructor, so
// with several engines alive it may belong to another one, and it counts only while its engine_ is
// the running engine.
TweenSystem* current = nullptr;
// Shared by every engine of the process, so an id never outlives its tween by matching a new one.
uint32_t nextGeneration = 1;

uint32_t NewGeneration() {
    // Generation 0 belongs to a record that was never allocated, so the counter skips it on wrap:
    // after 4294967295 the increment gives 0, and the next call returns 1.
    if (nextGeneration == 0) nextGeneration = 1;
    return nextGeneration++;
}

}  // namespace

// While busy, killed slots stay allocated and new tweens wait outside the frame's list; the last
// scope to end tidies up.
struct TweenSystem::BusyScope {
    explicit BusyScope(TweenSystem& s) : system(s) { ++system.busy_; }
    ~BusyScope() {
        // Scopes nest: a Kill called from a callback inside Frame takes busy_ from 1 to 2 and
        // back, and only the return to 0 flushes. References to records held further up the stack
        // therefore keep their tween.
        if (--system.busy_ == 0) system.Flush();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    TweenSystem& system;
};

TweenSystem::TweenSystem() : engine_(Engine::TryCurrent()) { current = this; }

TweenSystem::~TweenSystem() {
    // A system created later may already have taken the shortcut, and that one must stay.
    if (current == this) current = nullptr;
}

TweenSystem* TweenSystem::Current() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    if (current && current->engine_ == e) return current;
    return &e->GetSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Existing() {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    if (current && current->engine_ == e) return current;
    return e->FindSystem<TweenSystem>();
}

// Hands out a slot, the last freed one first. Reused records need no clearing here because Flush
// has already reset them to defaults. The fresh generation keeps handles to the slot's earlier
// tween from matching this one.
uint32_t TweenSystem::Allocate() {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[slot];
    r.slot = slot;
    r.generation = NewGeneration();
    r.state = TweenRecord::State::Live;
    ++liveCount_;
    (busy_ > 0 ? pendingActive_ : active_).push_back(slot);
    return slot;
}

TweenId TweenSystem::CreateTweener(std::unique_ptr<TweenDriver> driver, float duration, Object* target, Ease ease) {
    uint32_t slot = Allocate();
    TweenRecord& r = records_[slot];
    r.kind = TweenRecord::Kind::Tweener;
    r.driver = std::move(driver);
    // Rounding to the microsecond removes float noise (0.1f becomes exactly the double 0.1), and a
    // negative duration becomes 0.
    r.duration = std::max(0.0, TweenSeconds(duration));
    r.ease = ease;
    if (target) {
        r.target = target;
        // The token is what targetAlive() asks, so a dead target is noticed without touching the
        // target pointer. A tween without a target has no token and always reads as alive.
        r.targetToken = target->Token();
    }
    return {slot, r.generation};
}

TweenId TweenSystem::CreateSequence() {
    uint32_t slot = Allocate();
    TweenRecord& r = records_[slot];
    r.kind = TweenRecord::Kind::Sequence;
    // The ease of a sequence bends the timeline its children run on, so it starts out linear and
    // the children keep their own pace.
    r.ease = Ease::Linear;
    return {slot, r.generation};
}

TweenRecord* TweenSystem::Find(TweenId id) {
    if (!id.valid() || id.slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[id.slot];
    return r.live() && r.generation == id.generation ? &r : nullptr;
}

const TweenRecord* TweenSystem::Find(TweenId id) const { return const_cast<TweenSystem*>(this)->Find(id); }

void TweenSystem::Frame() {
    // Takes in tweens created since the last flush, and whatever was queued while that flush
    // released records, before the pass fixes its list.
    Flush();
    const double dt = static_cast<double>(Time::State().deltaMicros) / 1e6;
    const double unscaledDt = static_cast<double>(Time::State().unscaledDeltaMicros) / 1e6;
    BusyScope busy(*this);
    // Tweens created during the pass wait in pendingActive_, so n stays the frame's own list.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = records_[active_[i]];
        // A tween killed or moved into a sequence earlier in this pass is still listed in active_,
        // which is compacted only by a flush.
        if (!r.live() || r.nested) continue;
        if (r.complete || !r.playing) {
            // Nothing advances a finished or paused tween, so its target's death is seen here.
            if (!r.targetAlive()) KillRecord(r);
            continue;
        }
        Advance(r, (r.unscaled ? unscaledDt : dt) * r.timeScale);
    }
}

// Moves one top-level tween by dt seconds, already scaled, so timeScale stretches the delay too.
// Time left over when the delay ends goes to the head: with delayLeft 0.01 and dt 0.016, the tween
// starts and moves 0.006 in the same frame.
void TweenSystem::Advance(TweenRecord& r, double dt) {
    if (!r.targetAlive()) {
        KillRecord(r);
        return;
    }
    if (r.delayLeft > 0) {
        if (dt < r.delayLeft) {
            r.delayLeft -= dt;
            return;
        }
        dt -= r.delayLeft;
        r.delayLeft = 0;
    }
    Timeline timeline(*this);
    if (!r.started && !timeline.Start(r)) return;
    uint32_t generation = r.generation;
    // Callbacks run inside the move and may kill the tween, so nothing below may touch the record
    // unless it is still the same live one.
    if (!timeline.MoveTo(r, r.head() + dt) || r.generation != generation) return;
    // A request made by a callback wins over the automatic kill, so a tween restarted from its own
    // OnComplete lives on.
    if (r.pending != TweenRecord::Pending::None) {
        RunPending(r);
    } else if (r.complete && r.autoKill) {
        KillRecord(r);
    }
}

void TweenSystem::RunPending(TweenRecord& r) {
    TweenRecord::Pending p = r.pending;
    // Cleared before the request runs, because the callbacks it fires may store a new one.
    r.pending = TweenRecord::Pending::None;
    switch (p) {
        case TweenRecord::Pending::Complete:
            CompleteRecord(r);
            break;
        case TweenRecord::Pending::Restart:
            RestartRecord(r, true, true);
            break;
        case TweenRecord::Pending::Rewind:
            RestartRecord(r, true, false);
            break;
        case TweenRecord::Pending::None:
            break;
    }
}

// Runs the rest of the timeline in one move, starting the tween first if needed and dropping any
// delay left. While the head is already moving, the request is only stored, since a second move
// inside the first would change the head under it.
void TweenSystem::CompleteRecord(TweenRecord& r) {
    if (r.moving) {
        r.pending = TweenRecord::Pending::Complete;
        return;
    }
    uint32_t generation = r.generation;
    Timeline timeline(*this);
    r.delayLeft = 0;
    if (!r.started && !timeline.Start(r)) return;
    // An endless tween has an infinite span, so it ends with its current loop: with duration 2 and
    // loop 3 the head goes to 8.
    double end = r.loops < 0 ? static_cast<double>(r.loop + 1) * r.duration : r.span();
    r.moving = true;
    bool ok = timeline.MoveTo(r, end);
    r.moving = false;
    if (!ok || r.generation != generation) return;
    // Reaching a loop's end does not by itself finish an endless tween, so it is marked here. The
    // check also keeps OnComplete from being called again for a tween that is already complete.
    if (!r.complete) {
        r.complete = true;
        if (r.onComplete && !timeline.Fire(r, &TweenRecord::onComplete)) return;
    }
    if (r.pending != TweenRecord::Pending::None) {
        RunPending(r);
    } else if (r.autoKill) {
        KillRecord(r);
    }
}

// Serves both Restart and Rewind, which differ in play. The started flag is left alone, so the
// next Advance goes straight to moving the head without another Start.
void TweenSystem::RestartRecord(TweenRecord& r, bool includeDelay, bool play) {
    if (r.moving) {
        r.pending = play ? TweenRecord::Pending::Restart : TweenRecord::Pending::Rewind;
        return;
    }
    // Writes the start values while the record still holds its old position; the counters are
    // reset afterwards, and only if the tween survived the writing.
    Timeline(*this).Snap(r, false);
    if (!r.live()) return;
    r.loop = 0;
    r.pos = 0;
    r.inner = 0;
    r.fresh = true;
    r.complete = false;
    r.delayLeft = includeDelay ? r.delay : 0;
    r.playing = play;
}

// Marks the record dead and queues its slot, then kills the children, then calls OnKill, so a
// sequence's children report before it does. Callers must hold a BusyScope: otherwise a callback
// that opens and closes its own would flush this slot while it is still in use.
void TweenSystem::KillRecord(TweenRecord& r) {
    if (!r.live()) return;
    // Set before any callback runs: a repeated kill then returns at once, and since Find no longer
    // returns the record, no building call can change items during the loop below.
    r.state = TweenRecord::State::Killed;
    --liveCount_;
    dead_.push_back(r.slot);
    for (const SequenceItem& it : r.items) {
        // A child killed on its own stays listed in items. Its id no longer matches, even if the
        // slot has been reused, so it is passed over.
        if (TweenRecord* c = Find(it.child)) KillRecord(*c);
    }
    if (r.onKill) {
        // Moved out first, so the callback runs from a local copy and the record no longer holds
        // it.
        std::function<void()> f = std::move(r.onKill);
        r.onKill = nullptr;
        Engine::Guard("tween OnKill", f);
    }
}

void TweenSystem::Flush() {
    if (busy_ > 0) return;
    // Counts as busy during the cleanup, so scopes opened by the destructors below cannot start a
    // second flush inside this one.
    ++busy_;
    active_.insert(active_.end(), pendingActive_.begin(), pendingActive_.end());
    pendingActive_.clear();
    if (!dead_.empty() || compact_) {
        std::erase_if(active_, [&](uint32_t slot) {
            const TweenRecord& r = records_[slot];
            return !r.live() || r.nested;
        });
        // Cleared before the release, so a tween that joins a sequence during it sets the flag
        // again for the next flush.
        compact_ = false;
        // Releasing may run destructors of captured state that kill or create tweens: they queue.
        std::vector<uint32_t> released;
        // Kills made during the release go into the emptied dead_, not into the list being walked.
        released.swap(dead_);
        for (uint32_t slot : released) {
            // The reset destroys the driver and the callbacks with all they captured. The slot
            // becomes free only afterwards, so a tween created by one of those destructors cannot
            // land in it.
            records_[slot] = TweenRecord{};
            records_[slot].slot = slot;
            free_.push_back(slot);
        }
    }
    --busy_;
}

TweenRecord* TweenSystem::SequenceForBuilding(TweenId id) {
    TweenRecord* s = Find(id);
    if (!s || s->kind != TweenRecord::Kind::Sequence) return nullptr;
    // A parent copies a nested sequence's length into its item on insertion, so later growth would
    // go unnoticed. Refusing nested sequences also rules out cycles: once A is inside B, B cannot
    // be inserted into A.
    if (s->started || s->nested) {
        Debug::LogWarning("tween: a sequence cannot change once it has started or joined another sequence");
        return nullptr;
    }
    return s;
}

TweenRecord* TweenSystem::ChildForInsert(const TweenRecord& sequence, TweenId child) {
    TweenRecord* c = Find(child);
    if (!c) return nullptr;
    if (c == &sequence || c->nested || c->started) {
        Debug::LogWarning("tween: a tween can join one sequence, and only before it starts");
        return nullptr;
    }
    return c;
}

bool TweenSystem::Insert(TweenId sequence, double at, TweenId child) {
    TweenRecord* s = SequenceForBuilding(sequence);
    if (!s) return false;
    TweenRecord* c = ChildForInsert(*s, child);
    if (!c) return false;
    // Endless loops are not possible inside a timeline that must end: the tween plays once.
    if (c->loops < 0) c->loops = 1;
    c->nested = true;
    // The delay becomes part of the item's start time below, so the child must not wait for it
    // again.
    c->delayLeft = 0;
    compact_ = true;
    double start = std::max(0.0, at) + c->delay;
    double span = c->duration * c->loops;
    // Traced example: a child with delay 0.5, duration 2 and 3 loops inserted at 1 gets start 1.5
    // and span 6, and the sequence lasts at least 7.5 seconds. Items are simply added at the end
    // here, whatever their time.
    s->items.push_back({start, span, child, {}});
    s->duration = std::max(s->duration, start + span);
    s->lastInsert = start;
    return true;
}

bool TweenSystem::Append(TweenId sequence, TweenId child) {
    TweenRecord* s = SequenceForBuilding(sequence);
    return s && Insert(sequence, s->duration, child);
}

bool TweenSystem::Join(TweenId sequence, TweenId child) {
    TweenRecord* s = SequenceForBuilding(sequence);
    // Starts with the last inserted tween, whose delay is already in lastInsert; the new child's
    // own delay is added on top. After a start at 2.5, a child with delay 0.2 begins at 2.7.
    return s && Insert(sequence, s->lastInsert, child);
}

bool TweenSystem::Prepend(TweenId sequence, TweenId child) {
    TweenRecord* s = SequenceForBuilding(sequence);
    if (!s) return false;
    // Checked before anything shifts, so a refused child leaves the sequence's times untouched.
    TweenRecord* c = ChildForInsert(*s, child);
    if (!c) return false;
    // Counts an endless child as one loop, as Insert will. With delay 0.5, duration 1 and 2 loops
    // the shift is 2.5: an item at 1 moves to 3.5, and the new child fills 0.5 to 2.5.
    double shift = c->delay + c->duration * (c->loops < 0 ? 1 : c->loops);
    for (SequenceItem& it : s->items) it.at += shift;
    s->duration += shift;
    if (!Insert(sequence, 0, child)) return false;
    s->lastInsert = 0;
    return true;
}

bool TweenSystem::AppendInterval(TweenId sequence, double seconds) {
    TweenRecord* s = SequenceForBuilding(sequence);
    if (!s) return false;
    // A Join after the interval starts where the interval starts: with a duration of 3 and an
    // interval of 2, at 3 and not at 5.
    s->lastInsert = s->duration;
    s->duration += std::max(0.0, seconds);
    return true;
}

bool TweenSystem::PrependInterval(TweenId sequence, double seconds) {
    TweenRecord* s = SequenceForBuilding(sequence);
    if (!s) return false;
    seconds = std::max(0.0, seconds);
    for (SequenceItem& it : s->items) it.at += seconds;
    s->duration += seconds;
    // Moves along with the items, so a later Join still lines up with the same tween.
    s->lastInsert += seconds;
    return true;
}

bool TweenSystem::InsertCallback(TweenId sequence, double at, std::function<void()> callback) {
    TweenRecord* s = SequenceForBuilding(sequence);
    if (!s) return false;
    at = std::max(0.0, at);
    s->items.push_back({at, 0, {}, std::move(callback)});
    // A callback past the end lengthens the sequence so that it is reached. lastInsert stays as it
    // is, so a Join after a callback still lines up with the tween or interval before it.
    s->duration = std::max(s->duration, at);
    return true;
}

bool TweenSystem::AppendCallback(TweenId sequence, std::function<void()> callback) {
    TweenRecord* s = SequenceForBuilding(sequence);
    return s && InsertCallback(sequence, s->duration, std::move(callback));
}

void TweenSystem::Complete(TweenId id) {
    BusyScope busy(*this);
    TweenRecord* r = Find(id);
    if (r && !r->nested) CompleteRecord(*r);
}

void TweenSystem::Restart(TweenId id, bool includeDelay) {
    BusyScope busy(*this);
    TweenRecord* r = Find(id);
    if (r && !r->nested) RestartRecord(*r, includeDelay, true);
}

void TweenSystem::Rewind(TweenId id) {
    BusyScope busy(*this);
    TweenRecord* r = Find(id);
    if (r && !r->nested) RestartRecord(*r, true, false);
}

void TweenSystem::Kill(TweenId id, bool complete) {
    BusyScope busy(*this);
    TweenRecord* r = Find(id);
    if (!r) return;
    if (complete) {
        if (r->nested || r->moving) {
            // Inside a running move (or a sequence) there is no room for callbacks: just the end values.
            Timeline(*this).Snap(*r, true);
        } else {
            // Makes CompleteRecord kill the tween itself, even one set to stay after completion.
            r->autoKill = true;
            CompleteRecord(*r);
        }
    }
    // Looked up again because completing has usually killed the tween already. One that is still
    // live, for instance because a callback restarted it, is killed here.
    if (TweenRecord* again = Find(id)) KillRecord(*again);
}

void TweenSystem::From(TweenId id) {
    BusyScope busy(*this);
    TweenRecord* r = Find(id);
    // Only a tweener with a driver that has not started can be turned around, and only once: a
    // second capture would take the value already jumped to as the end.
    if (!r || r->kind != TweenRecord::Kind::Tweener || !r->driver || r->started || r->fromCaptured) return;
    if (!r->targetAlive()) return;
    bool relative = r->relative;
    try {
        r->fromCaptured = r->driver->CaptureFrom(relative);
    } catch (const std::exception& e) {
        LogCallbackException("tween From", e.what());
        // A driver that throws may have captured only half its values, so the tween is not left to
        // run.
        KillRecord(*r);
    }
}

int TweenSystem::KillTarget(const Object& obj, bool complete) {
    BusyScope busy(*this);
    int n = 0;
    const size_t count = records_.size();
    // Walks by index because callbacks may create tweens: growing a deque invalidates its
    // iterators but not references to its records. The live check passes over children that went
    // with a sequence killed earlier in the loop.
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records_[i];
        if (!r.live() || r.target != &obj) continue;
        Kill({r.slot, r.generation}, complete);
        ++n;
    }
    return n;
}

// Counts only the tweens whose state changes. It runs no callbacks, so it needs no BusyScope and
// can iterate directly.
int TweenSystem::SetPlayingTarget(const Object& obj, bool playing) {
    int n = 0;
    for (TweenRecord& r : records_) {
        if (!r.live() || r.nested || r.target != &obj || r.playing == playing) continue;
        r.playing = playing;
        ++n;
    }
    return n;
}

int TweenSystem::CompleteTarget(const Object& obj) {
    BusyScope busy(*this);
    int n = 0;
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records_[i];
        if (!r.live() || r.nested || r.target != &obj) continue;
        CompleteRecord(r);
        ++n;
    }
    return n;
}

bool TweenSystem::IsTweening(const Object& obj) const {
    // Paused and nested tweens count; one that has completed and was kept for a restart does not.
    return std::any_of(records_.begin(), records_.end(),
                       [&](const TweenRecord& r) { return r.live() && r.target == &obj && !r.complete; });
}

int TweenSystem::KillAll(bool complete) {
    BusyScope busy(*this);
    int n = 0;
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& r = records_[i];
        // Nested tweens are left to their sequence, whose kill takes them along, so they are not
        // in the returned count.
        if (!r.live() || r.nested) continue;
        Kill({r.slot, r.generation}, complete);
        ++n;
    }
    return n;
}

}  // namespace platform
