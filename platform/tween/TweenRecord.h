// TweenRecord: the state of one tween or sequence inside the TweenSystem (not for game code).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

// Tween times are kept to the microsecond, the engine clock's unit, so 0.6f + 0.4f lands on 1.0
// and a callback "at 1 second of every loop" fires in the frame that reaches it.
inline double TweenSeconds(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double at = 0;    // start inside one pass of the sequence (a nested tween's delay included)
    double span = 0;  // the nested tween's duration times its loops; 0 for a callback
    TweenId child;    // invalid for a callback
    std::function<void()> callback;
};

struct TweenRecord {
    enum class Kind : uint8_t { Tweener, Sequence };
    enum class State : uint8_t { Free, Live, Killed };
    // Head moves asked for from inside the tween's own callbacks run once its move returns.
    enum class Pending : uint8_t { None, Complete, Restart, Rewind };

    uint32_t slot = 0;
    uint32_t generation = 0;
    State state = State::Free;
    Kind kind = Kind::Tweener;

    // Timing. The head is loop * duration + pos; pos runs 0..duration within every pass.
    double duration = 0;
    double delay = 0;
    double delayLeft = 0;
    double pos = 0;
    double inner = 0;  // a sequence's position on its children's timeline (after its own ease)
    int64_t loop = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;

    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    std::function<float(float)> customEase;

    bool started = false;  // start values taken, OnStart called
    bool complete = false;
    bool fresh = true;  // events at the start of the current pass have not fired yet
    bool playing = true;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool fromCaptured = false;
    bool nested = false;  // driven by a sequence, not by the frame
    bool moving = false;  // its head is being moved (callbacks may be running)
    Pending pending = Pending::None;

    Object* target = nullptr;
    std::shared_ptr<LifeToken> targetToken;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::unique_ptr<TweenDriver> driver;  // tweeners; none for a delayed call

    std::vector<SequenceItem> items;  // sequences, sorted by start when the sequence starts
    double lastInsert = 0;

    bool live() const { return state == State::Live; }
    bool targetAlive() const { return !targetToken || targetToken->alive; }
    double head() const { return static_cast<double>(loop) * duration + pos; }
    double span() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }
};

}  // namespace platform
