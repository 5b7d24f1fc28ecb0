// Toast: a short line over everything near the bottom of the screen that goes away by itself ("Screenshot
// saved"). It takes no taps; a new toast replaces the one showing.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class Toast : public ComponentOf<Toast> {
public:
    static constexpr float kSeconds = 1.6f;
    static constexpr int kSortingOrder = 1000;

    // Shows text for `seconds` of real time (pauses and time scale do not hold it up) on a canvas of
    // its own; returns the toast, alive until it goes.
    static Toast& Show(const std::string& text, float seconds = kSeconds);
    // The toast on screen, or null.
    static Toast* Showing();
    // Takes the toast off the screen before this frame is drawn.
    static void Hide();

    const std::string& text() const { return text_; }
    void Update() override;

private:
    std::string text_;
    float endsAt_ = 0;
    bool gone_ = false;
};

}  // namespace platform
