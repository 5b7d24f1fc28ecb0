/*
 * Routine owns a coroutine frame until Release hands it on, and WaitAwaiter writes into the
 * promise what the coroutine is waiting for. Both the initial and the final suspend are taken, so
 * the body starts only when the handle is resumed, and a finished frame remains until its holder
 * destroys it.
 */
#include "platform/routine/Routine.h"

#include <atomic>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
std::atomic<int64_t> liveAwaiters{0};
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight to learn its type. It is logged and goes no further;
        // the coroutine then reaches its final suspend and counts as done.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("exception in a routine: ") + e.what());
    } catch (...) {
        Debug::LogError("exception in a routine");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Overwriting the handle without this would leak the frame held so far.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

WaitAwaiter::WaitAwaiter(WaitKind kind, float seconds, std::function<bool()> predicate)
    : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {
    ++liveAwaiters;
}

// A copy has to count as well, because its destructor subtracts one too.
WaitAwaiter::WaitAwaiter(const WaitAwaiter& o) : kind_(o.kind_), seconds_(o.seconds_), predicate_(o.predicate_) {
    ++liveAwaiters;
}

WaitAwaiter::~WaitAwaiter() { --liveAwaiters; }

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind_;
    p.seconds = seconds_;
    p.predicate = predicate_;
    // The scheduler resumes only on a later frame than this, so even a wait of zero seconds skips
    // the rest of the current one.
    p.suspendedFrame = Time::frameCount();
    if (kind_ == WaitKind::Seconds) {
        // A fixed deadline on the scaled clock: at 2000000 micros, Wait(0.5) is due at 2500000.
        p.untilMicros = Time::timeMicros() + Time::SecondsToMicros(seconds_);
    } else if (kind_ == WaitKind::Realtime) {
        p.untilMicros = Time::unscaledTimeMicros() + Time::SecondsToMicros(seconds_);
    }
}

WaitAwaiter Wait(float seconds) { return WaitAwaiter(WaitKind::Seconds, seconds, nullptr); }
WaitAwaiter WaitRealtime(float seconds) { return WaitAwaiter(WaitKind::Realtime, seconds, nullptr); }
WaitAwaiter NextFrame() { return WaitAwaiter(WaitKind::NextFrame, 0, nullptr); }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return WaitAwaiter(WaitKind::Until, 0, std::move(predicate));
}

int64_t LiveWaitAwaiters() { return liveAwaiters.load(); }

}  // namespace platform
