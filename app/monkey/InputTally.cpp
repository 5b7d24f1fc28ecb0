/*
 * Turns a stream of input events into gesture and input counts, then reports them with the watch's
 * findings as one line of JSON. A press is remembered from its first down event and classified
 * only on release, so events must arrive in frame order. A press still held when the report is
 * made is not counted.
 */
#include "app/monkey/InputTally.h"

#include <nlohmann/json.hpp>

#include "app/monkey/InvariantWatch.h"

namespace app {

void InputTally::Count(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Pointer:
            // Only the first down event starts a press; later ones are movement, and a release
            // without a press is ignored.
            if (e.on && !down_) {
                down_ = true;
                moved_ = false;
                downFrame_ = e.frame;
                downAt_ = e.at;
            } else if (e.on) {
                // Stays true once set, so a finger that returns to its starting point still makes
                // a drag.
                moved_ = moved_ || e.at != downAt_;
            } else if (down_) {
                down_ = false;
                moved_ = moved_ || e.at != downAt_;
                if (moved_) {
                    ++counts_.drags;
                } else if (e.frame - downFrame_ <= kTapFrames) {
                    ++counts_.taps;
                } else {
                    ++counts_.holds;
                }
            }
            break;
        case InputEvent::Kind::Key:
            if (e.on) ++counts_.keys;
            break;
        case InputEvent::Kind::Pause:
            if (e.on) ++counts_.focusLosses;
            break;
        case InputEvent::Kind::AdClose: ++counts_.adCloses; break;
        case InputEvent::Kind::Clock:
        case InputEvent::Kind::Screen:
        case InputEvent::Kind::Step: break;
    }
}

std::string InputTally::ReportJson(const std::string& mode, const std::string& game, int64_t micros, int64_t frames,
                                   const InvariantWatch& watch) const {
    // The ordered type keeps keys as inserted. The list can be shorter than "broken", because the
    // watch keeps text for only the first breaches.
    nlohmann::ordered_json broken = nlohmann::ordered_json::array();
    for (const InvariantWatch::Breach& b : watch.breaches()) {
        broken.push_back(nlohmann::ordered_json{{"frame", b.frame}, {"what", b.what}});
    }
    nlohmann::ordered_json line{{"mode", mode},
                                {"game", game},
                                {"seconds", static_cast<double>(micros) / 1e6},
                                {"frames", frames},
                                {"taps", counts_.taps},
                                {"holds", counts_.holds},
                                {"drags", counts_.drags},
                                {"keys", counts_.keys},
                                {"adCloses", counts_.adCloses},
                                {"focusLosses", counts_.focusLosses},
                                {"payouts", watch.payouts()},
                                {"broken", watch.broken()},
                                {"invariants", broken}};
    // Text from the log may hold any bytes; the line stays valid JSON.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
