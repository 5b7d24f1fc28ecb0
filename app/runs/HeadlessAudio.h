// HeadlessAudio: sound for the runs without a window. It opens only when SDL_AUDIODRIVER names the
// disk driver, which writes the mix to SDL_DISKAUDIOFILE as it plays (raw 16-bit samples at the
// mixer's rate); frames are then kept to the clock, as in the window, so the recording follows the
// game's time instead of racing ahead of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/sdl/SdlAudio.h"

namespace app {

class HeadlessAudio {
public:
    HeadlessAudio();

    bool recording() const { return audio_.has_value(); }
    // After each engine tick: hands the frame's sound to the mixer, then sleeps out the rest of
    // the frame. Does nothing when not recording.
    void AfterFrame(int64_t frameMicros);

private:
    std::optional<platform::SdlAudio> audio_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace app
