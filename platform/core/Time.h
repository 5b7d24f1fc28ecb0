// Game time, counted in int64 microseconds and handed to game code as float seconds.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

struct TimeState {
    int64_t timeMicros = 0;          // scaled game time
    int64_t unscaledTimeMicros = 0;  // real time since start, pauses excluded
    int64_t deltaMicros = 0;
    int64_t unscaledDeltaMicros = 0;
    int64_t fixedTimeMicros = 0;
    int64_t fixedDeltaMicros = 20000;
    int64_t maximumDeltaMicros = 333333;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time();
    static float unscaledTime();
    // In a fixed step the fixed step is the frame time.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    static void timeScale(float scale);
    static int64_t frameCount();
    static float realtimeSinceStartup() { return unscaledTime(); }

    static int64_t timeMicros();
    static int64_t unscaledTimeMicros();
    static int64_t SecondsToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }
    static float MicrosToSeconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

    // The state the facade reads; owned by the engine.
    static TimeState& State();
    static void Bind(TimeState* state);
};

}  // namespace platform
