/*
 * Serves time queries from whichever TimeState is bound, turning its integer microseconds into
 * float seconds on the way out. Bind swaps that state; before the first call, or after a null,
 * reads and writes go to a file-local fallback, so the pointer is never null.
 */
#include "platform/core/Time.h"

namespace platform {
namespace {
TimeState fallbackState;
TimeState* bound = &fallbackState;
}  // namespace

TimeState& Time::State() { return *bound; }
void Time::Bind(TimeState* state) { bound = state ? state : &fallbackState; }

float Time::time() { return MicrosToSeconds(bound->inFixedStep ? bound->fixedTimeMicros : bound->timeMicros); }
float Time::unscaledTime() { return MicrosToSeconds(bound->unscaledTimeMicros); }
float Time::deltaTime() {
    return MicrosToSeconds(bound->inFixedStep ? bound->fixedDeltaMicros : bound->deltaMicros);
}
float Time::unscaledDeltaTime() { return MicrosToSeconds(bound->unscaledDeltaMicros); }
float Time::fixedDeltaTime() { return MicrosToSeconds(bound->fixedDeltaMicros); }
void Time::fixedDeltaTime(float seconds) {
    // Zero, negative and NaN fail this test and leave the old step in place; 0.02 is stored as
    // 20000.
    if (seconds > 0) bound->fixedDeltaMicros = SecondsToMicros(seconds);
}
float Time::fixedTime() { return MicrosToSeconds(bound->fixedTimeMicros); }
float Time::timeScale() { return bound->timeScale; }
void Time::timeScale(float scale) { bound->timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return bound->frameCount; }
int64_t Time::timeMicros() { return bound->timeMicros; }
int64_t Time::unscaledTimeMicros() { return bound->unscaledTimeMicros; }

}  // namespace platform
