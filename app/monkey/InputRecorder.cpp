/*
 * Collects what is fed to the engine between frames and stamps it with the frame it precedes.
 * Callbacks on the input state and an engine hook, together with AdClosed and ClockSet, put events
 * into pending_; BeforeFrame adds size and step changes, then Flush moves them all into the
 * recording. BeforeFrame must be called once ahead of each frame, since it alone advances the
 * frame count, and Finish collects what came after the last one.
 */
#include "app/monkey/InputRecorder.h"

#include "platform/core/Engine.h"

namespace app {

InputRecorder::InputRecorder(platform::Engine& engine, InputRecording header,
                             std::function<void(const InputEvent&)> onEvent)
    : engine_(engine), recording_(std::move(header)), onEvent_(std::move(onEvent)),
      self_(std::make_shared<InputRecorder*>(this)) {
    // The header serves for its other fields only; events and frames start from nothing.
    recording_.events.clear();
    recording_.frames = 0;
    platform::InputState& input = engine_.input();
    // Captures this directly, which holds because the destructor clears both callbacks.
    input.pointerFed = [this](bool down, platform::Vector2 at) {
        InputEvent e;
        e.kind = InputEvent::Kind::Pointer;
        e.on = down;
        e.at = at;
        Add(std::move(e));
    };
    input.keyFed = [this](const std::string& key, bool down) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.on = down;
        e.key = key;
        Add(std::move(e));
    };
    // The hook is not taken back in the destructor, so it may outlive the recorder. It holds a
    // weak reference to a cell with the recorder's address and does nothing once the cell is gone
    // or null.
    std::weak_ptr<InputRecorder*> self = self_;
    engine_.AddHooks({nullptr,
                      [self](bool paused) {
                          std::shared_ptr<InputRecorder*> recorder = self.lock();
                          if (!recorder || !*recorder) return;
                          InputEvent e;
                          e.kind = InputEvent::Kind::Pause;
                          e.on = paused;
                          (*recorder)->Add(std::move(e));
                      },
                      nullptr});
}

InputRecorder::~InputRecorder() {
    *self_ = nullptr;
    engine_.input().pointerFed = nullptr;
    engine_.input().keyFed = nullptr;
}

void InputRecorder::Add(InputEvent e) {
    // Two pointer calls in a row with the same finger state between frames leave the engine as the
    // second alone does (the first only moved the finger): keep the second.
    if (e.kind == InputEvent::Kind::Pointer && !pending_.empty() && pending_.back().kind == InputEvent::Kind::Pointer &&
        pending_.back().on == e.on) {
        // Down at (10, 10) then down at (30, 10) leaves one event at (30, 10). A press and its
        // release differ in state and both stay, and a key in between also prevents merging, as
        // only the last pending event is compared.
        pending_.back().at = e.at;
        return;
    }
    pending_.push_back(std::move(e));
}

void InputRecorder::AdClosed() {
    InputEvent e;
    e.kind = InputEvent::Kind::AdClose;
    Add(std::move(e));
}

void InputRecorder::ClockSet(int64_t ticks) {
    InputEvent e;
    e.kind = InputEvent::Kind::Clock;
    e.value = ticks;
    Add(std::move(e));
}

void InputRecorder::Flush() {
    for (InputEvent& e : pending_) {
        e.frame = recording_.frames;
        // Must come before the move, which would leave the listener an emptied event.
        if (onEvent_) onEvent_(e);
        recording_.events.push_back(std::move(e));
    }
    pending_.clear();
}

void InputRecorder::BeforeFrame(int64_t stepMicros) {
    const platform::InputState& input = engine_.input();
    // Size is compared at each frame rather than reported by a callback, so several changes
    // between two frames leave one event with the last size.
    if (input.screenWidth != screenWidth_ || input.screenHeight != screenHeight_) {
        screenWidth_ = input.screenWidth;
        screenHeight_ = input.screenHeight;
        InputEvent e;
        e.kind = InputEvent::Kind::Screen;
        e.value = screenWidth_;
        e.value2 = screenHeight_;
        Add(std::move(e));
    }
    // Recorded only on a change: steps of 16000, 16000, 20000 give events for the first and third
    // frame, provided step_ started at another value.
    if (stepMicros != step_) {
        step_ = stepMicros;
        InputEvent e;
        e.kind = InputEvent::Kind::Step;
        e.value = stepMicros;
        Add(std::move(e));
    }
    Flush();
    // Raised after the flush, so events before the first frame carry 0 and those before the second
    // carry 1.
    ++recording_.frames;
}

const InputRecording& InputRecorder::Finish() {
    // Events fed after the last of 3 frames are stamped 3, one past the last frame that ran. The
    // returned reference is to a member and lasts only as long as the recorder.
    Flush();
    return recording_;
}

}  // namespace app
