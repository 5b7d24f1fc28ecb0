#include "app/runs/HeadlessAudio.h"

#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/core/Debug.h"

namespace app {

HeadlessAudio::HeadlessAudio() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string_view(driver) != "disk") return;
    audio_.emplace();
    if (!audio_->ok()) {
        audio_.reset();
        return;
    }
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    platform::Debug::Log(std::string("recording the sound to ") + (file ? file : "sdlaudio.raw") +
                         "; frames keep to the clock");
    next_ = std::chrono::steady_clock::now();
}

void HeadlessAudio::AfterFrame(int64_t frameMicros) {
    if (!audio_) return;
    audio_->Update();
    next_ += std::chrono::microseconds(frameMicros);
    const auto now = std::chrono::steady_clock::now();
    // After a stall (a long first frame, a slow machine) the clock is taken as it is rather than
    // caught up in a burst of frames with no sleep between them.
    if (next_ < now - std::chrono::milliseconds(250)) next_ = now;
    if (now < next_) std::this_thread::sleep_until(next_);
}

}  // namespace app
