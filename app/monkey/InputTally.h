// InputTally: counts what a run's input did — taps, holds, drags, keys, ad closes, focus losses —
// from its input events alone, so a run and its replay count alike.
#pragma once

#include <cstdint>
#include <string>

#include "app/monkey/InputEvent.h"

namespace app {

class InvariantWatch;

class InputTally {
public:
    // A press released within this many frames without moving is a tap; a longer one a hold.
    static constexpr int64_t kTapFrames = 3;

    struct Counts {
        int taps = 0;
        int holds = 0;
        int drags = 0;
        int keys = 0;
        int adCloses = 0;
        int focusLosses = 0;
    };

    void Count(const InputEvent& event);
    const Counts& counts() const { return counts_; }

    // The one-line summary of a run: {"mode":...,"game":...,"seconds":...,"frames":...,"taps":...,
    // ...,"broken":N,"invariants":[{"frame":F,"what":"..."},...]}.
    std::string ReportJson(const std::string& mode, const std::string& game, int64_t micros, int64_t frames,
                           const InvariantWatch& watch) const;

private:
    Counts counts_;
    bool down_ = false;
    bool moved_ = false;
    int64_t downFrame_ = 0;
    platform::Vector2 downAt_{0, 0};
};

}  // namespace app
