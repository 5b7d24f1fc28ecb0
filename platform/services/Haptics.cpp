/*
 * Routes haptic pulses from game code to one process-wide device, and provides a device that
 * records them instead of vibrating. Haptics::Play forwards to the pointer last given to Use. The
 * recorder keeps recent pulses in a fixed ring for pulses(), while separate counters cover the
 * whole run for Summary().
 */
#include "platform/services/Haptics.h"

#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {
// Held without ownership: whoever installs a device must keep it alive until another one or
// nullptr replaces it.
HapticDevice* device = nullptr;
}

std::string_view HapticPulseName(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Success: return "success";
        case HapticPulse::Failure: return "failure";
        case HapticPulse::Selection: return "selection";
        case HapticPulse::LightImpact: return "light impact";
    }
    return "?";
}

// A history of 0 becomes 1, because Play takes the index modulo the ring size.
RecordingHaptics::RecordingHaptics(bool logPulses, std::size_t history)
    : ring_(history > 0 ? history : 1), log_(logPulses) {}

void RecordingHaptics::Play(HapticPulse pulse) {
    ring_[next_] = pulse;
    next_ = (next_ + 1) % ring_.size();
    ++total_;
    ++counts_[static_cast<std::size_t>(pulse)];
    if (log_) Debug::Log("haptic pulse: " + std::string(HapticPulseName(pulse)));
}

std::vector<HapticPulse> RecordingHaptics::pulses() const {
    // With a ring of 4 and 6 pulses played, next_ is 2, so the slots are read in the order 2, 3,
    // 0, 1.
    const std::size_t kept = total_ < ring_.size() ? static_cast<std::size_t>(total_) : ring_.size();
    std::vector<HapticPulse> out;
    out.reserve(kept);
    // Once the ring has wrapped, the oldest kept pulse sits where the next one will go.
    const std::size_t first = kept < ring_.size() ? 0 : next_;
    for (std::size_t i = 0; i < kept; ++i) out.push_back(ring_[(first + i) % ring_.size()]);
    return out;
}

std::string RecordingHaptics::Summary() const {
    std::string s = "haptics: " + std::to_string(total_) + " pulses (";
    for (std::size_t k = 0; k < kHapticPulseKinds; ++k) {
        if (k > 0) s += ", ";
        s += std::string(HapticPulseName(static_cast<HapticPulse>(k))) + " " + std::to_string(counts_[k]);
    }
    return s + ")";
}

void RecordingHaptics::Clear() {
    // The ring's old contents stay in place; with total_ at 0, pulses() reads none of them.
    next_ = 0;
    total_ = 0;
    counts_ = {};
}

void Haptics::Play(HapticPulse pulse) {
    if (device) device->Play(pulse);
}

void Haptics::Use(HapticDevice* d) { device = d; }
HapticDevice* Haptics::Device() { return device; }

}  // namespace platform
