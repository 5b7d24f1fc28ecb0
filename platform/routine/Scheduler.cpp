/*
 * Runs routines in a table of reusable slots. Start takes over the coroutine frame and runs it at
 * once to its first wait; ResumeReady later continues the waiting ones whose condition holds;
 * Release destroys the frame and puts the slot on the free list. An id pairs slot and generation,
 * so it stops matching once its routine is released. Routines may start or stop others while they
 * run, so slots are reached by index and a running frame is only flagged for killing.
 */
#include "platform/routine/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace platform {

Scheduler::~Scheduler() { Clear(); }

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.owner = &owner;
    s.ownerToken = owner.Token();
    s.name = std::move(name);
    s.killed = false;
    ++owner.routineCount_;
    ++live_;
    // Taken before Resume: a routine that finishes in its first run raises the generation, and the
    // returned id then correctly reads as not running.
    RoutineId id{index, s.generation};
    Resume(index);
    return id;
}

void Scheduler::Resume(uint32_t index) {
    slots_[index].running = true;
    Routine::Handle h = slots_[index].handle;
    h.resume();
    // The vector may have grown while the routine ran.
    Slot& s = slots_[index];
    s.running = false;
    if (s.killed || h.done()) Release(index);
}

void Scheduler::Kill(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.handle) return;
    if (s.running) {
        // A frame is destroyed only while suspended: finish this one when it next suspends.
        s.killed = true;
        return;
    }
    Release(index);
}

void Scheduler::Release(uint32_t index) {
    Slot& s = slots_[index];
    Routine::Handle h = s.handle;
    s.handle = nullptr;
    // The token tells whether the owner still exists; its counter may be touched only then.
    if (s.ownerToken && s.ownerToken->alive) {
        --const_cast<Component*>(s.owner)->routineCount_;
    }
    s.owner = nullptr;
    s.ownerToken.reset();
    s.name.clear();
    s.killed = false;
    ++s.generation;
    // Generation 0 means no routine, so a wrap-around skips it.
    if (s.generation == 0) s.generation = 1;
    free_.push_back(index);
    --live_;
    // Comes last because it runs the destructors of the routine's locals, which may call back into
    // the scheduler; the slot is already consistent by then.
    h.destroy();
}

void Scheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Kill(id.slot);
}

// A routine killed while running counts as ended at once, although its frame lives until it
// suspends.
bool Scheduler::IsRunning(RoutineId id) const {
    return id.valid() && id.slot < slots_.size() && slots_[id.slot].generation == id.generation &&
           slots_[id.slot].handle && !slots_[id.slot].killed;
}

void Scheduler::Stop(const Component& owner, const std::string& name) {
    // The owner's count spares a scan of the slots when it has no routines.
    if (owner.routineCount_ == 0) return;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].handle && slots_[i].owner == &owner && slots_[i].name == name) Kill(i);
    }
}

void Scheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].handle && slots_[i].owner == &owner) Kill(i);
    }
}

bool Scheduler::Ready(const Routine::promise_type& p, int64_t frame, int64_t timeMicros, int64_t unscaledMicros) {
    // Holds back a routine that suspended in this same frame, such as one just started in a reused
    // slot. NextFrame needs no further test.
    if (frame <= p.suspendedFrame) return false;
    switch (p.wait) {
        case WaitKind::Seconds: return timeMicros >= p.untilMicros;
        case WaitKind::Realtime: return unscaledMicros >= p.untilMicros;
        case WaitKind::Until: return !p.predicate || p.predicate();
        case WaitKind::NextFrame:
        case WaitKind::None: return true;
    }
    return true;
}

void Scheduler::ResumeReady(int64_t frame, int64_t timeMicros, int64_t unscaledMicros) {
    // Slots appended while routines run in this pass lie beyond count and wait for the next pass.
    const uint32_t count = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < count; ++i) {
        Slot& s = slots_[i];
        if (!s.handle || s.running) continue;
        // The owner has gone, so its routine is dropped rather than resumed against a dead
        // component.
        if (!s.ownerToken || !s.ownerToken->alive) {
            Release(i);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(s.handle.promise(), frame, timeMicros, unscaledMicros);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("exception in a routine's wait condition: ") + e.what());
            // A throwing condition ends its routine, which could otherwise throw and log again on
            // later frames.
            Release(i);
            continue;
        }
        if (ready) Resume(i);
    }
}

void Scheduler::Clear() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].handle && !slots_[i].running) Release(i);
    }
}

}  // namespace platform
