#include "platform/services/Haptics.h"

#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {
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

void RecordingHaptics::Play(HapticPulse pulse) {
    pulses_.push_back(pulse);
    if (log_) Debug::Log("haptic pulse: " + std::string(HapticPulseName(pulse)));
}

void Haptics::Play(HapticPulse pulse) {
    if (device) device->Play(pulse);
}

void Haptics::Use(HapticDevice* d) { device = d; }
HapticDevice* Haptics::Device() { return device; }

}  // namespace platform
