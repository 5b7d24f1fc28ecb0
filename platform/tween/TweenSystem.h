// TweenSystem: owns every tween and sequence of an engine and advances them once per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Object;

// Obtained with Engine::Current().GetSystem<TweenSystem>() (the handles and Tweens do that).
// Frame() runs after routines and before LateUpdate. Tweens created or killed from a tween callback
// take effect safely: new tweens first advance in the next frame, killed slots are reused only
// after the frame's pass.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The running engine's system, created on first use; null when no engine runs.
    static TweenSystem* Current();
    // The running engine's system if it already exists.
    static TweenSystem* Existing();

    void Frame() override;

    TweenId CreateTweener(std::unique_ptr<TweenDriver> driver, float duration, Object* target, Ease ease);
    TweenId CreateSequence();

    // A live tween or sequence, or null.
    TweenRecord* Find(TweenId id);
    const TweenRecord* Find(TweenId id) const;

    // Sequence building; false (with a warning) when the sequence has started or is nested, or the
    // tween is dead, started, already nested or the sequence itself.
    bool Insert(TweenId sequence, double at, TweenId child);
    bool Append(TweenId sequence, TweenId child);
    bool Join(TweenId sequence, TweenId child);
    bool Prepend(TweenId sequence, TweenId child);
    bool AppendInterval(TweenId sequence, double seconds);
    bool PrependInterval(TweenId sequence, double seconds);
    bool InsertCallback(TweenId sequence, double at, std::function<void()> callback);
    bool AppendCallback(TweenId sequence, std::function<void()> callback);

    // Control of a top-level tween (nested tweens follow their sequence and ignore these).
    // Complete runs the rest of the timeline at once, firing every callback in order; an endless
    // tween completes at the end of its current loop.
    void Complete(TweenId id);
    void Restart(TweenId id, bool includeDelay);
    void Rewind(TweenId id);
    void Kill(TweenId id, bool complete);
    // From(): the target jumps to the given value now; the tween runs back to the current one.
    void From(TweenId id);

    // Every live tween whose target is obj, nested ones included. Returns how many.
    int KillTarget(const Object& obj, bool complete);
    int SetPlayingTarget(const Object& obj, bool playing);
    int CompleteTarget(const Object& obj);
    bool IsTweening(const Object& obj) const;
    int KillAll(bool complete);

    // Live tweens and sequences, nested ones included.
    size_t ActiveCount() const { return liveCount_; }

private:
    friend class Timeline;

    uint32_t Allocate();
    TweenRecord* SequenceForBuilding(TweenId id);
    TweenRecord* ChildForInsert(const TweenRecord& sequence, TweenId child);
    void Advance(TweenRecord& r, double dt);
    void RunPending(TweenRecord& r);
    void CompleteRecord(TweenRecord& r);
    void RestartRecord(TweenRecord& r, bool includeDelay, bool play);
    void KillRecord(TweenRecord& r);
    void Flush();

    struct BusyScope;

    Engine* engine_ = nullptr;
    std::deque<TweenRecord> records_;  // a deque: records keep their address while it grows
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dead_;    // killed, reusable after the next flush
    std::vector<uint32_t> active_;  // top-level tweens in creation order
    std::vector<uint32_t> pendingActive_;
    size_t liveCount_ = 0;
    int busy_ = 0;
    bool compact_ = false;  // active_ holds tweens that have joined a sequence
};

}  // namespace platform
