// The routine scheduler: owns suspended coroutine frames and resumes them between frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace platform {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void Stop(const Component& owner, const std::string& name);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    // Resumes every routine whose wait is over. frame is the current frame number; routines that
    // suspended during this same frame wait at least until the next one.
    void ResumeReady(int64_t frame, int64_t timeMicros, int64_t unscaledMicros);

    size_t Count() const { return live_; }
    void Clear();

private:
    struct Slot {
        Routine::Handle handle = nullptr;
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        std::string name;
        uint32_t generation = 1;
        bool running = false;
        bool killed = false;
    };

    void Resume(uint32_t index);
    void Kill(uint32_t index);
    void Release(uint32_t index);
    static bool Ready(const Routine::promise_type& p, int64_t frame, int64_t timeMicros, int64_t unscaledMicros);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace platform
