// InputRecorder: listens to what is fed to one engine (pointer, keys, focus) and what the front end
// does beside it (ad closes, clock jumps), and keeps it by frame in an InputRecording.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/monkey/InputRecording.h"

namespace platform {
class Engine;
}

namespace app {

class InputRecorder {
public:
    // Starts listening to `engine`; `header` holds the seed, options, clock and starting store.
    // `onEvent` hears each event as it goes into the recording (the tally).
    InputRecorder(platform::Engine& engine, InputRecording header, std::function<void(const InputEvent&)> onEvent);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The front end closed the running ad / set the local clock (call right after doing it).
    void AdClosed();
    void ClockSet(int64_t ticks);
    // Just before a frame of `stepMicros` runs: what was fed since the last frame becomes this
    // frame's events.
    void BeforeFrame(int64_t stepMicros);
    // After the last frame: what came after it, and the frame count.
    const InputRecording& Finish();

    int64_t frames() const { return recording_.frames; }
    const InputRecording& recording() const { return recording_; }

private:
    void Add(InputEvent event);
    void Flush();

    platform::Engine& engine_;
    InputRecording recording_;
    std::function<void(const InputEvent&)> onEvent_;
    // The engine's pause hook cannot be removed: it reaches this recorder through here, null once gone.
    std::shared_ptr<InputRecorder*> self_;
    std::vector<InputEvent> pending_;
    int64_t step_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace app
