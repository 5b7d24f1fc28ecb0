// Waiting routines: C++20 coroutines that components start and the engine resumes between frames.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 means "no routine"

    bool valid() const { return generation != 0; }
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t untilMicros = 0;  // for Seconds (scaled clock) and Realtime (unscaled clock)
        float seconds = 0;        // requested wait, turned into untilMicros when suspending
        std::function<bool()> predicate;
        int64_t suspendedFrame = -1;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame to the scheduler.
    Handle Release();

private:
    Handle handle_ = nullptr;
};

// What a routine awaits. Built only through the factory functions below.
class WaitAwaiter {
public:
    WaitAwaiter(WaitKind kind, float seconds, std::function<bool()> predicate);
    WaitAwaiter(const WaitAwaiter& o);
    ~WaitAwaiter();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    WaitKind kind_;
    float seconds_;
    std::function<bool()> predicate_;
};

// Resumes on the first frame at least `seconds` of scaled game time later.
WaitAwaiter Wait(float seconds);
// The same on the unscaled clock (screen transitions while time is stopped).
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter NextFrame();
// Resumes on the first later frame on which the predicate holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Counts live awaiters; tests check no awaiter is destroyed twice.
int64_t LiveWaitAwaiters();

}  // namespace platform
